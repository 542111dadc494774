#include "ui/sieve/sieve_options_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "core/base/text_util.h"
#include "core/workspace/ini_file.h"
#include "ui/dialogs.h"
#include "ui/grid/live_cell_delegate.h"
#include "ui/qt_text.h"
#include "ui/sieve/options_grids.h"
#include "ui/sieve/ranges_table_model.h"

namespace qx::ui {
namespace {

using sieve::SieveReportOptions;

struct SwitchControl {
  const char* label;
  bool SieveReportOptions::*field;
};

// In key order: "checkbox1" ... "checkbox9".
constexpr std::array<SwitchControl, 9> kSwitches = {{
    {"Show Table of Values", &SieveReportOptions::show_table},
    {"Show Distribution", &SieveReportOptions::show_distribution},
    {"Show Percent Retained", &SieveReportOptions::show_percent_retained},
    {"Show Ranges", &SieveReportOptions::show_ranges},
    {"Print FM", &SieveReportOptions::print_fm},
    {"Show Specs", &SieveReportOptions::show_limits},
    {"Natural Logs", &SieveReportOptions::natural_logs},
    {"Red Spec Lines", &SieveReportOptions::red_limit_lines},
    {"Reverse", &SieveReportOptions::reverse},
}};

struct PrecisionControl {
  const char* label;
  int SieveReportOptions::*field;
};

// In key order: "spinedit1" ... "spinedit3".
constexpr std::array<PrecisionControl, 3> kPrecisions = {{
    {"Sieve Size", &SieveReportOptions::size_decimals},
    {"Percentage", &SieveReportOptions::percent_decimals},
    {"Weight", &SieveReportOptions::weight_decimals},
}};

std::array<std::string, 3> ProposedBoundaries() {
  const auto& texts = sieve::kProposedBoundaryTexts;
  return {std::string(texts[0]), std::string(texts[1]), std::string(texts[2])};
}

constexpr int kMaxPrecision = 6;

std::string Key(const char* stem, int number) {
  return stem + std::to_string(number);
}

// The table's size with every row and column showing.
void FitTableToContents(QTableView* view) {
  int width = 2 * view->frameWidth() + view->verticalHeader()->sizeHint().width();
  for (int column = 0; column < view->model()->columnCount(); ++column) {
    width += view->columnWidth(column);
  }
  int height = 2 * view->frameWidth() + view->horizontalHeader()->sizeHint().height();
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    height += view->rowHeight(row);
  }
  view->setFixedSize(width, height);
}

}  // namespace

SieveOptionsWindow::SieveOptionsWindow(Session& session, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      session_(session),
      dialogs_(dialogs),
      ranges_grid_(MakeRangesGrid(ProposedBoundaries())),
      fm_grid_(MakeFmGrid({})) {
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  columns->addWidget(BuildSwitches(), 0, Qt::AlignTop);
  columns->addWidget(BuildRangesAndLabels(), 0, Qt::AlignTop);
  columns->addWidget(BuildFmList(), 1);
  layout->addLayout(columns, 1);

  auto* buttons = new QHBoxLayout;
  apply_button_ = new QPushButton("Apply", this);
  ok_button_ = new QPushButton("Ok", this);
  cancel_button_ = new QPushButton("Cancel", this);
  buttons->addStretch(1);
  for (QPushButton* button : {apply_button_, ok_button_, cancel_button_}) {
    // Enter in a grid must not close the window.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);

  connect(apply_button_, &QPushButton::clicked, this, &SieveOptionsWindow::ApplyClick);
  connect(ok_button_, &QPushButton::clicked, this, &SieveOptionsWindow::OkClick);
  connect(cancel_button_, &QPushButton::clicked, this, &SieveOptionsWindow::CancelClick);
}

SieveOptionsWindow::~SieveOptionsWindow() {
  delete ranges_view_;
  delete fm_view_;
}

QWidget* SieveOptionsWindow::BuildSwitches() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    check_boxes_[i] = new QCheckBox(kSwitches[i].label, panel);
    layout->addWidget(check_boxes_[i]);
    // A click stores the options at once; loading the window sets the boxes
    // without a click.
    connect(check_boxes_[i], &QCheckBox::clicked, this, [this] {
      if (isVisible()) Apply(false);
    });
  }
  layout->addStretch(1);
  return panel;
}

QWidget* SieveOptionsWindow::BuildRangesAndLabels() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);

  ranges_view_ = new QTableView(panel);
  ranges_view_->setItemDelegate(new LiveCellDelegate(ranges_view_));
  ranges_model_ = new RangesTableModel(
      &ranges_grid_,
      [this](int /*col*/, int /*row*/) {
        // Each boundary is also the maximum of the next smaller range.
        MirrorRanges(ranges_grid_);
      },
      this);
  ranges_view_->setModel(ranges_model_);
  ranges_view_->setSelectionMode(QAbstractItemView::SingleSelection);
  ranges_view_->verticalHeader()->setHighlightSections(false);
  ranges_view_->horizontalHeader()->setHighlightSections(false);
  ranges_view_->horizontalHeader()->setDefaultSectionSize(80);
  ranges_view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ranges_view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FitTableToContents(ranges_view_);
  layout->addWidget(ranges_view_);

  auto* labels = new QFormLayout;
  x_label_edit_ = new QLineEdit(panel);
  y_label_edit_ = new QLineEdit(panel);
  labels->addRow("X-Axis Label", x_label_edit_);
  labels->addRow("Y-Axis Label", y_label_edit_);
  layout->addLayout(labels);

  auto* precision_group = new QGroupBox("Precision", panel);
  auto* precision_layout = new QFormLayout(precision_group);
  for (std::size_t i = 0; i < kPrecisions.size(); ++i) {
    precision_spins_[i] = new QSpinBox(precision_group);
    precision_spins_[i]->setRange(0, kMaxPrecision);
    precision_layout->addRow(kPrecisions[i].label, precision_spins_[i]);
  }
  layout->addWidget(precision_group);
  layout->addStretch(1);
  return panel;
}

QWidget* SieveOptionsWindow::BuildFmList() {
  auto* group = new QGroupBox("Fineness Modulus", this);
  auto* layout = new QVBoxLayout(group);
  fm_view_ = new QTableView(group);
  fm_view_->setItemDelegate(new LiveCellDelegate(fm_view_));
  fm_model_ = new GridTableModel(
      &fm_grid_, {.label_column = true, .computed_columns = {}, .columns = {}}, nullptr, this);
  fm_view_->setModel(fm_model_);
  fm_view_->setSelectionMode(QAbstractItemView::SingleSelection);
  fm_view_->verticalHeader()->setHighlightSections(false);
  fm_view_->horizontalHeader()->hide();
  fm_view_->horizontalHeader()->setStretchLastSection(true);
  fm_view_->setMinimumWidth(140);
  layout->addWidget(fm_view_, 1);

  auto* buttons = new QHBoxLayout;
  insert_row_button_ = new QPushButton("&Insert Row", group);
  delete_row_button_ = new QPushButton("&Delete Row", group);
  insert_row_button_->setAutoDefault(false);
  delete_row_button_->setAutoDefault(false);
  buttons->addWidget(insert_row_button_);
  buttons->addWidget(delete_row_button_);
  layout->addLayout(buttons);

  connect(insert_row_button_, &QPushButton::clicked, this, &SieveOptionsWindow::InsertFmRowClick);
  connect(delete_row_button_, &QPushButton::clicked, this, &SieveOptionsWindow::DeleteFmRowClick);
  return group;
}

GridTableModel* SieveOptionsWindow::ranges_model() const {
  return ranges_model_;
}

void SieveOptionsWindow::Open(const std::string& section, const QString& caption,
                              std::function<void()> after_apply) {
  section_ = section;
  after_apply_ = std::move(after_apply);
  setWindowTitle(caption);
  LoadControls();
  cancel_button_->setEnabled(true);
  show();
  raise();
  activateWindow();
}

void SieveOptionsWindow::LoadControls() {
  const IniFile settings = session_.MainSettings();
  const SieveReportOptions proposal = sieve::OptionsWindowProposal();
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    const bool proposed = proposal.*kSwitches[i].field;
    check_boxes_[i]->setChecked(
        settings.ReadBool(section_, Key("checkbox", static_cast<int>(i) + 1), proposed));
  }
  std::array<std::string, 3> boundaries;
  for (std::size_t i = 0; i < boundaries.size(); ++i) {
    boundaries[i] = settings.ReadString(section_, Key("range", static_cast<int>(i) + 1),
                                        sieve::kProposedBoundaryTexts[i]);
  }
  ranges_grid_ = MakeRangesGrid(boundaries);
  ranges_model_->Refresh();
  x_label_edit_->setText(ToQString(settings.ReadString(section_, "edit1", proposal.x_label)));
  y_label_edit_->setText(ToQString(settings.ReadString(section_, "edit2", proposal.y_label)));
  for (std::size_t i = 0; i < kPrecisions.size(); ++i) {
    const int proposed = proposal.*kPrecisions[i].field;
    precision_spins_[i]->setValue(
        settings.ReadInteger(section_, Key("spinedit", static_cast<int>(i) + 1), proposed));
  }
  // The list runs for as long as its keys are present, an empty size too.
  std::vector<std::string> sizes;
  for (int k = 1; k <= kMaxFmRows && settings.KeyExists(section_, Key("FM", k)); ++k) {
    sizes.push_back(settings.ReadString(section_, Key("FM", k), ""));
  }
  if (sizes.empty()) sizes = proposal.fm_sieves;
  fm_grid_ = MakeFmGrid(sizes);
  ShowFmGrid(1);
}

sieve::SieveOptionsForm SieveOptionsWindow::FormFromControls() const {
  sieve::SieveOptionsForm form;
  SieveReportOptions& options = form.options;
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    options.*kSwitches[i].field = check_boxes_[i]->isChecked();
  }
  form.boundary_texts = RangeBoundaries(ranges_grid_);
  options.x_label = ToStdString(x_label_edit_->text());
  options.y_label = ToStdString(y_label_edit_->text());
  for (std::size_t i = 0; i < kPrecisions.size(); ++i) {
    options.*kPrecisions[i].field = precision_spins_[i]->value();
  }
  options.fm_sieves = FmSizes(fm_grid_);
  return form;
}

SieveReportOptions SieveOptionsWindow::OptionsFromControls() const {
  return FormFromControls().Resolved();
}

bool SieveOptionsWindow::Apply(bool from_ok) {
  const std::string path = session_.paths().MainSettingsFile();
  Result<IniFile> loaded = IniFile::Load(path);
  if (!loaded) {
    dialogs_.ShowError(loaded.error().message);
    return false;
  }
  IniFile settings = std::move(loaded).value();
  sieve::SaveSieveOptions(settings, section_, FormFromControls());
  if (const Status saved = settings.Save(path); !saved) {
    dialogs_.ShowError(saved.error().message);
    return false;
  }
  if (after_apply_) after_apply_();
  cancel_button_->setEnabled(false);
  if (!from_ok) emit refreshViewsRequested();
  return true;
}

void SieveOptionsWindow::OkClick() {
  // The window stays open when the options could not be stored, so that
  // nothing typed is lost.
  if (Apply(true)) hide();
}

void SieveOptionsWindow::CancelClick() {
  hide();
}

void SieveOptionsWindow::reject() {
  CancelClick();
}

void SieveOptionsWindow::ShowFmGrid(int current_row) {
  fm_model_->Refresh();
  const int rows = fm_model_->rowCount();
  if (rows == 0) return;
  const int row = std::clamp(current_row, 1, rows) - 1;
  fm_view_->setCurrentIndex(fm_model_->index(row, 0));
}

void SieveOptionsWindow::InsertFmRowClick() {
  const QModelIndex current = fm_view_->currentIndex();
  const int row = current.isValid() ? fm_model_->GridRow(current) : 0;
  if (!InsertFmRow(fm_grid_, row)) return;
  ShowFmGrid(row > 0 ? row : fm_grid_.LastRow());
}

void SieveOptionsWindow::DeleteFmRowClick() {
  const QModelIndex current = fm_view_->currentIndex();
  if (!current.isValid()) return;
  const int row = fm_model_->GridRow(current);
  DeleteFmRow(fm_grid_, row);
  ShowFmGrid(row);
}

}  // namespace qx::ui
