/*
 * Builds the Sieve page from a grid editor on the left, which takes all spare width, and a
 * fixed-width side panel on the right. The side panel's text boxes write straight into
 * page_.data() on each edit and mark the document modified, and its buttons run the page object's
 * calculations and then show the results. Refresh reads everything back from page_, so it is what
 * shows new data after the document changes. The options window is made on the first "+" click and
 * reused after that.
 */
#include "ui/sieve/sieve_data_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "kinds/sieve/sieve_grid.h"
#include "ui/dialogs.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"
#include "ui/qt_text.h"
#include "ui/sieve/sieve_options_window.h"

namespace qx::ui {
namespace {

constexpr char kOptionsCaption[] = "Sieve Reporting Options";
// The side panel's width is fixed, so resizing the page changes only the grid's width.
constexpr int kSidePanelWidth = 380;
// Only while the grid is narrower than 600 pixels: round(width / columns) - 3.
constexpr GridView::ColumnFit kGridFit = {.enabled = true, .below_width = 600, .margin = 3};

// The mass check's message breaks its lines with a lone CR.
QString MessageText(const std::string& message) {
  // For example, "Sum OK\rLoss 0.2%" comes back as two lines.
  QString text = ToQString(message);
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// Boxes for computed values: the user cannot type in them, and they are right-aligned like the
// grid's numbers.
QLineEdit* MakeReadOnlyBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight);
  return box;
}

}  // namespace

SieveDataPage::SieveDataPage(sieve::SievePage& page, Session& session, Dialogs& dialogs,
                             QWidget* parent)
    : DataPage(parent), session_(session), dialogs_(dialogs), page_(page) {
  setObjectName("Sieve");
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(BuildGridPanel(), 1);
  layout->addWidget(BuildSidePanel(), 0);
  // Runs last because Refresh touches controls from both panels.
  Refresh();
}

QWidget* SieveDataPage::BuildGridPanel() {
  GridEditor::Options options;
  options.columns = sieve::SieveGridColumns();
  options.column_fit = kGridFit;
  // The grid is edited in place, and any callback from GridEditor runs page_.Recompute, so the
  // Sieve kind recomputes from the same grid.
  grid_editor_ = new GridEditor(
      page_.data().grid, std::move(options), [this] { page_.Recompute(); }, this);
  connect(grid_editor_, &GridEditor::edited, this, &SieveDataPage::MarkModified);

  // Parented to the grid editor and placed in its button row, beside the row buttons.
  configure_button_ = new QToolButton(grid_editor_);
  configure_button_->setText("+");
  configure_button_->setToolTip("Configure");
  grid_editor_->button_row()->addWidget(configure_button_);
  connect(configure_button_, &QToolButton::clicked, this, &SieveDataPage::ConfigureClick);
  return grid_editor_;
}

GridView* SieveDataPage::grid_view() const {
  return grid_editor_->view();
}

GridTableModel* SieveDataPage::grid_model() const {
  return grid_editor_->model();
}

QPushButton* SieveDataPage::insert_row_button() const {
  return grid_editor_->insert_row_button();
}

QPushButton* SieveDataPage::delete_row_button() const {
  return grid_editor_->delete_row_button();
}

QWidget* SieveDataPage::BuildSidePanel() {
  auto* panel = new QWidget(this);
  panel->setFixedWidth(kSidePanelWidth);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* check_group = new QGroupBox("Check Data", panel);
  auto* check_layout = new QGridLayout(check_group);
  dirty_dry_edit_ = new QLineEdit(check_group);
  clean_dry_edit_ = new QLineEdit(check_group);
  check_button_ = new QPushButton("Check", check_group);
  check_layout->addWidget(new QLabel("Dirty Dry", check_group), 0, 0);
  check_layout->addWidget(dirty_dry_edit_, 0, 1);
  check_layout->addWidget(new QLabel("Clean Dry", check_group), 1, 0);
  check_layout->addWidget(clean_dry_edit_, 1, 1);
  check_layout->addWidget(check_button_, 1, 2);
  layout->addWidget(check_group);

  auto* fm_group = new QGroupBox("Fineness Modulus", panel);
  auto* fm_layout = new QGridLayout(fm_group);
  fm_edit_ = new QLineEdit(fm_group);
  calculate_button_ = new QPushButton("Calculate", fm_group);
  fm_layout->addWidget(new QLabel("FM", fm_group), 0, 0);
  fm_layout->addWidget(fm_edit_, 0, 1);
  fm_layout->addWidget(calculate_button_, 0, 2);
  layout->addWidget(fm_group);

  auto* diameters_group = new QGroupBox(panel);
  auto* diameters_layout = new QGridLayout(diameters_group);
  compute_button_ = new QPushButton("Compute", diameters_group);
  diameters_layout->addWidget(compute_button_, 0, 0, 1, 2, Qt::AlignLeft);
  // Five labels for the five diameter_edits_, in the same order; the loop below indexes both
  // arrays with the same index.
  const char* const labels[] = {"D10", "D30", "D60", "Cu = (D60 / D10)",
                                "Cc = (D30 * D30) / (D10 * D60)"};
  for (int i = 0; i < static_cast<int>(diameter_edits_.size()); ++i) {
    diameter_edits_[i] = MakeReadOnlyBox(diameters_group);
    diameters_layout->addWidget(new QLabel(labels[i], diameters_group), i + 1, 0);
    diameters_layout->addWidget(diameter_edits_[i], i + 1, 1);
  }
  auto* rule = new QLabel("Linear Interpolation using the two nearest values.", diameters_group);
  rule->setWordWrap(true);
  // Rows 6 and 7 follow the Compute button on row 0 and the five diameter rows 1 to 5.
  diameters_layout->addWidget(rule, 6, 0, 1, 2);
  diameters_layout->addWidget(
      new QLabel("Dx = y1 + (y2 - y1) * (x - x1) / (x2-x1)", diameters_group), 7, 0, 1, 2);
  layout->addWidget(diameters_group);
  layout->addStretch(1);

  // textEdited fires only on user input, not on setText, so Refresh filling these boxes neither
  // writes the data back nor marks the document modified.
  connect(dirty_dry_edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    page_.data().dirty_dry = ToStdString(text);
    MarkModified();
  });
  connect(clean_dry_edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    page_.data().clean_dry = ToStdString(text);
    MarkModified();
  });
  connect(fm_edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    page_.data().fm = ToStdString(text);
    MarkModified();
  });
  connect(check_button_, &QPushButton::clicked, this, &SieveDataPage::CheckClick);
  connect(calculate_button_, &QPushButton::clicked, this, &SieveDataPage::CalculateFmClick);
  connect(compute_button_, &QPushButton::clicked, this, &SieveDataPage::ComputeClick);
  return panel;
}

void SieveDataPage::ShowGridModes() {
  // With calculate on, % Passing is the computed column; with it off, the mass column is computed
  // and is also passed as the second argument.
  if (page_.modes().calculate) {
    grid_editor_->SetComputedColumns({sieve::kPassingCol});
  } else {
    grid_editor_->SetComputedColumns({sieve::kMassCol}, sieve::kMassCol);
  }
}

void SieveDataPage::Refresh() {
  // The modes are set before the grid refresh, so the grid redraws with the right computed column.
  ShowGridModes();
  grid_editor_->Refresh();
  const sieve::SieveData& data = page_.data();
  dirty_dry_edit_->setText(ToQString(data.dirty_dry));
  clean_dry_edit_->setText(ToQString(data.clean_dry));
  fm_edit_->setText(ToQString(data.fm));
  ShowDiameters();
}

void SieveDataPage::ShowDiameters() {
  const sieve::Diameters& d = page_.diameters();
  // These point into page_.diameters() and are listed in the diameter_edits_ order, from D10 to
  // Cc.
  const std::string* texts[] = {&d.d10, &d.d30, &d.d60, &d.cu, &d.cc};
  for (std::size_t i = 0; i < diameter_edits_.size(); ++i) {
    diameter_edits_[i]->setText(ToQString(*texts[i]));
    // A long number shows its leading digits.
    diameter_edits_[i]->setCursorPosition(0);
  }
}

void SieveDataPage::MarkModified() {
  session_.document().MarkModified();
}

void SieveDataPage::CheckClick() {
  // A copy taken before the check, so the document is marked modified only when the check actually
  // changed the grid.
  const Grid before = page_.data().grid;
  const std::string message = page_.CheckData();
  grid_editor_->Refresh();
  if (page_.data().grid != before) MarkModified();
  // Passes through QString only so that MessageText can replace the CR line breaks.
  dialogs_.ShowMessage(ToStdString(MessageText(message)));
}

void SieveDataPage::CalculateFmClick() {
  // As in CheckClick, only a changed value marks the document modified.
  const std::string before = page_.data().fm;
  page_.CalculateFm();
  fm_edit_->setText(ToQString(page_.data().fm));
  if (page_.data().fm != before) MarkModified();
}

void SieveDataPage::ComputeClick() {
  page_.ComputeDiameters();
  ShowDiameters();
  // A diameter left empty because a cell does not read says which cell.
  const std::vector<std::string>& problems = page_.diameters().problems;
  if (problems.empty()) return;
  std::string text;
  for (const std::string& problem : problems)
    text += (text.empty() ? "" : "\n") + problem;
  dialogs_.ShowMessage(text);
}

void SieveDataPage::ConfigureClick() {
  // Made once and parented to this page, so the signal is forwarded only once and later clicks
  // reopen the same window.
  if (options_window_ == nullptr) {
    options_window_ = new SieveOptionsWindow(session_, dialogs_, this);
    connect(options_window_, &SieveOptionsWindow::refreshViewsRequested, this,
            &SieveDataPage::refreshViewsRequested);
  }
  // This callback runs after each apply: the page reloads the stored options, recomputes, and
  // redraws its grid.
  options_window_->Open(std::string(kSieveOptionsSection), kOptionsCaption, [this] {
    page_.ReloadOptions();
    page_.Recompute();
    grid_editor_->Refresh();
  });
}

void SieveDataPage::CloseOptionsWindow() {
  // close() hides the dialog without deleting it, and options_window_ stays set for the next open.
  if (options_window_ != nullptr) options_window_->close();
}

}  // namespace qx::ui
