/*
 * A non-modal dialog that edits one section's sieve report options: check-box switches, a ranges
 * grid, axis labels, precision spin boxes and a list of fineness modulus sieves. Open records the
 * section and the after-apply callback, then LoadControls fills every control from the stored
 * form. Apply gathers the form with FormFromControls, stores it with StoreSieveOptions, and runs
 * the callback. The two grids are members edited in place through table models, which is why the
 * destructor deletes the views first. The switch and precision controls follow the kSieveSwitches
 * and kSievePrecisions tables, index for index.
 */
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

#include "kinds/sieve/options_grids.h"
#include "ui/dialogs.h"
#include "ui/grid/live_cell_delegate.h"
#include "ui/qt_text.h"
#include "ui/sieve/ranges_table_model.h"

namespace qx::ui {
namespace {

using sieve::SieveReportOptions;

// These strings fill the ranges grid only until the first Open loads the stored boundaries.
std::array<std::string, 3> ProposedBoundaries() {
  const auto& texts = sieve::kProposedBoundaryTexts;
  return {std::string(texts[0]), std::string(texts[1]), std::string(texts[2])};
}

// The table's size with every row and column showing.
void FitTableToContents(QTableView* view) {
  // The sum is two frames, the row header and every column. For example, a frame of 1, a row
  // header of 30 and three columns of 80 give 2 + 30 + 240 = 272.
  int width = 2 * view->frameWidth() + view->verticalHeader()->sizeHint().width();
  for (int column = 0; column < view->model()->columnCount(); ++column) {
    width += view->columnWidth(column);
  }
  int height = 2 * view->frameWidth() + view->horizontalHeader()->sizeHint().height();
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    height += view->rowHeight(row);
  }
  // With both scroll bars off, this fixed size is what keeps every cell in view. It is computed
  // once here and not again in LoadControls.
  view->setFixedSize(width, height);
}

}  // namespace

// The grids are built in the initializer list, before the Build functions make models that hold
// pointers to them.
SieveOptionsWindow::SieveOptionsWindow(Session& session, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      session_(session),
      dialogs_(dialogs),
      ranges_grid_(sieve::MakeRangesGrid(ProposedBoundaries())),
      fm_grid_(sieve::MakeFmGrid({})) {
  // Not modal, so the data page can still be used while the window is open.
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
  // An auto-default button would take Enter from a grid and act as if clicked.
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
  for (std::size_t i = 0; i < sieve::kSieveSwitches.size(); ++i) {
    check_boxes_[i] = new QCheckBox(ToQString(sieve::kSieveSwitches[i].caption), panel);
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
  // The delegate is parented to the view and goes with it. Each typed character reaches the model
  // at once, which runs MirrorRanges.
  ranges_view_->setItemDelegate(new LiveCellDelegate(ranges_view_));
  ranges_model_ = new RangesTableModel(
      &ranges_grid_,
      [this](int /*col*/, int /*row*/) {
        // Each boundary is also the maximum of the next smaller range.
        sieve::MirrorRanges(ranges_grid_);
      },
      this);
  ranges_view_->setModel(ranges_model_);
  ranges_view_->setSelectionMode(QAbstractItemView::SingleSelection);
  ranges_view_->verticalHeader()->setHighlightSections(false);
  ranges_view_->horizontalHeader()->setHighlightSections(false);
  // Set before the fit, since FitTableToContents adds up the current column widths.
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
  for (std::size_t i = 0; i < sieve::kSievePrecisions.size(); ++i) {
    precision_spins_[i] = new QSpinBox(precision_group);
    // Values loaded outside 0 to kMaxPrecisionDecimals are clamped by the spin box.
    precision_spins_[i]->setRange(0, sieve::kMaxPrecisionDecimals);
    precision_layout->addRow(ToQString(sieve::kSievePrecisions[i].caption), precision_spins_[i]);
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
  // With the column titles hidden, the last column stretches to the view's width.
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
  // Cancel is enabled again on each open. Apply disables it because Cancel only hides the window
  // and cannot undo what is already stored.
  cancel_button_->setEnabled(true);
  show();
  // Brings an already open window to the front.
  raise();
  activateWindow();
}

void SieveOptionsWindow::LoadControls() {
  const sieve::SieveOptionsForm form = sieve::LoadSieveOptionsForm(session_, section_);
  const SieveReportOptions& options = form.options;
  for (std::size_t i = 0; i < sieve::kSieveSwitches.size(); ++i) {
    // Each switch reads its bool through the table's pointer to member, in table order.
    check_boxes_[i]->setChecked(options.*sieve::kSieveSwitches[i].field);
  }
  ranges_grid_ = sieve::MakeRangesGrid(form.boundary_texts);
  // The grid was replaced by assignment, so the model must re-read it.
  ranges_model_->Refresh();
  x_label_edit_->setText(ToQString(options.x_label));
  y_label_edit_->setText(ToQString(options.y_label));
  for (std::size_t i = 0; i < sieve::kSievePrecisions.size(); ++i) {
    precision_spins_[i]->setValue(options.*sieve::kSievePrecisions[i].field);
  }
  fm_grid_ = sieve::MakeFmGrid(options.fm_sieves);
  // Row 1 makes the first FM sieve current.
  ShowFmGrid(1);
}

sieve::SieveOptionsForm SieveOptionsWindow::FormFromControls() const {
  sieve::SieveOptionsForm form;
  SieveReportOptions& options = form.options;
  for (std::size_t i = 0; i < sieve::kSieveSwitches.size(); ++i) {
    options.*sieve::kSieveSwitches[i].field = check_boxes_[i]->isChecked();
  }
  // The boundaries are read back from the grid after MirrorRanges has kept it consistent.
  form.boundary_texts = sieve::RangeBoundaries(ranges_grid_);
  options.x_label = ToStdString(x_label_edit_->text());
  options.y_label = ToStdString(y_label_edit_->text());
  for (std::size_t i = 0; i < sieve::kSievePrecisions.size(); ++i) {
    options.*sieve::kSievePrecisions[i].field = precision_spins_[i]->value();
  }
  options.fm_sieves = sieve::FmSizes(fm_grid_);
  return form;
}

SieveReportOptions SieveOptionsWindow::OptionsFromControls() const {
  return FormFromControls().Resolved();
}

bool SieveOptionsWindow::Apply(bool from_ok) {
  // The controls are read again on every apply, so a check-box click stores the text boxes'
  // current contents too.
  const Status saved = sieve::StoreSieveOptions(session_, section_, FormFromControls());
  if (!saved) {
    dialogs_.ShowError(saved.error().message);
    return false;
  }
  // Runs for Apply and Ok alike; only the refresh signal below is skipped for Ok.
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
  // Only hides. Edits not yet applied stay in the controls until the next Open reloads them.
  hide();
}

void SieveOptionsWindow::reject() {
  // Escape and the close box take the same path as "Cancel".
  CancelClick();
}

void SieveOptionsWindow::ShowFmGrid(int current_row) {
  fm_model_->Refresh();
  const int rows = fm_model_->rowCount();
  if (rows == 0) return;
  // current_row counts from 1 and is clamped to the rows that exist. For example, with 4 rows a
  // request for 7 selects model row 3, and a request for 0 selects model row 0.
  const int row = std::clamp(current_row, 1, rows) - 1;
  fm_view_->setCurrentIndex(fm_model_->index(row, 0));
}

void SieveOptionsWindow::InsertFmRowClick() {
  const QModelIndex current = fm_view_->currentIndex();
  // With no current cell, row 0 is passed, and the grid's last row is then made current. A false
  // return from InsertFmRow leaves the selection as it is.
  const int row = current.isValid() ? fm_model_->GridRow(current) : 0;
  if (!sieve::InsertFmRow(fm_grid_, row)) return;
  ShowFmGrid(row > 0 ? row : fm_grid_.LastRow());
}

void SieveOptionsWindow::DeleteFmRowClick() {
  const QModelIndex current = fm_view_->currentIndex();
  if (!current.isValid()) return;
  const int row = fm_model_->GridRow(current);
  sieve::DeleteFmRow(fm_grid_, row);
  // The same row number is asked for again, so after a delete the next row becomes current, or the
  // new last row once the end is reached.
  ShowFmGrid(row);
}

}  // namespace qx::ui
