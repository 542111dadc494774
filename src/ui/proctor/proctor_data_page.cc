/*
 * Builds the data page of a proctor test and keeps it in step with the proctor page's data: a
 * points grid with six numbered columns, a two-column details grid, and a side panel with specific
 * gravity, unit switches, precision spins and the plotting range. Each widget's handler writes
 * straight into the page's data, and the edits that are stored with the test mark the session's
 * document modified. Refresh copies the data back into every widget while refreshing_ is set and
 * most signals are blocked, so that loading a document counts as no edit. ShowRange recomputes the
 * results each time it runs, so the range fields follow the current data.
 */
#include "ui/proctor/proctor_data_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "kinds/proctor/proctor_grid.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"
#include "ui/qt_text.h"

namespace qx::ui {
namespace {

// The narrowest columns; wider where the interface font needs it, so that no
// row title or value is cut off.
constexpr int kTitleWidth = 160;
constexpr int kPointWidth = 60;
// The sample strings measured with the grid's font: the longest row title, and a value with the
// most digits a point cell shows.
constexpr char kWidestTitle[] = "Wt. of Wet + Mould (lbs.)";
constexpr char kWidestValue[] = "00000.000";
constexpr int kCellPadding = 14;
// Fixed widths of the details grid's two columns and of the side panel. Unlike the title and point
// widths, these are not raised to fit the font.
constexpr int kDetailLabelWidth = 170;
constexpr int kDetailValueWidth = 150;
constexpr int kSidePanelWidth = 260;

// Labels for the six range edits, in the order of range_fields. The first three go in the left
// pair of columns and the last three in the right pair.
constexpr std::array<const char*, 6> kRangeTitles = {"X 1", "X 2", "X Intervals",
                                                     "Y 1", "Y 2", "Y Intervals"};

// A spin box for decimal places, from 0 to kMaxProctorDecimals.
QSpinBox* MakePrecisionSpin(QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(0, kMaxProctorDecimals);
  spin->setMaximumWidth(60);
  return spin;
}

// Fits a grid view to its rows and columns, with no scroll bars.
void FitViewToGrid(GridView* view, int header_width, int columns_width, int rows) {
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The width is header plus columns plus both frame edges, and the height is header height plus
  // rows times the default row height plus both frame edges. For example, a 160-pixel title, five
  // 60-pixel columns and a 1-pixel frame give a width of 462.
  view->setFixedSize(header_width + columns_width + 2 * view->frameWidth(),
                     view->horizontalHeader()->sizeHint().height() +
                         rows * view->verticalHeader()->defaultSectionSize() +
                         2 * view->frameWidth());
}

}  // namespace

// Refresh runs last, once every widget it writes exists, so the page first appears with the test's
// data.
ProctorDataPage::ProctorDataPage(proctor::ProctorPage& page, Session& session, Dialogs& /*dialogs*/,
                                 QWidget* parent)
    : DataPage(parent), session_(session), page_(page) {
  setObjectName("Proctor");
  auto* grids = new QVBoxLayout;
  points_editor_ = BuildPointsGrid();
  details_editor_ = BuildDetailsGrid();
  grids->addWidget(points_editor_);
  grids->addWidget(details_editor_);
  grids->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(grids, 0);
  layout->addWidget(BuildSidePanel(), 0);
  layout->addStretch(1);
  Refresh();
}

GridEditor* ProctorDataPage::BuildPointsGrid() {
  using namespace proctor;
  GridEditor::Options options;
  options.label_column = true;
  options.columns = PointsGridColumns();
  options.row_buttons = false;
  options.append_rows = false;
  // Rows the page computes are marked as computed, and skip_computed_rows has the editor pass over
  // them.
  options.computed_rows = std::set<int>(kComputedRows.begin(), kComputedRows.end());
  options.skip_computed_rows = true;
  options.column_headers = {"1", "2", "3", "4", "5", "6"};
  // Every change the user makes recalculates the column it was made in.
  auto* editor = new GridEditor(
      page_.data().points, std::move(options),
      [this] { page_.RecalculatePoint(points_editor_->edited_column()); }, this);
  GridView* view = editor->view();
  view->verticalHeader()->show();
  view->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const QFontMetrics metrics = view->fontMetrics();
  // The larger of the minimum and the measured text wins. For example, a title measuring 180
  // pixels gives 194, which is above 160.
  const int title_width =
      std::max(kTitleWidth, metrics.horizontalAdvance(kWidestTitle) + kCellPadding);
  const int point_width =
      std::max(kPointWidth, metrics.horizontalAdvance(kWidestValue) + kCellPadding);
  view->verticalHeader()->setFixedWidth(title_width);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->horizontalHeader()->setDefaultSectionSize(point_width);
  // One column fewer than kPointsCols is counted here, because the row titles sit in the
  // fixed-width vertical header.
  FitViewToGrid(view, title_width, point_width * (kPointsCols - 1), kPointsRows - 1);
  // After each points edit the results and range are computed again, and then the document is
  // marked modified.
  connect(editor, &GridEditor::edited, this, [this] {
    ShowRange();
    Modified();
  });
  // Moving the current cell by keyboard or mouse reports the entered point cell. The model first
  // maps the view index back to grid coordinates.
  connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this, editor](const QModelIndex& current) {
            if (!current.isValid()) return;
            PointCellEntered(editor->model()->GridCol(current), editor->model()->GridRow(current));
          });
  return editor;
}

GridEditor* ProctorDataPage::BuildDetailsGrid() {
  using namespace proctor;
  GridEditor::Options options;
  options.columns = DetailsGridColumns();
  options.row_buttons = false;
  options.append_rows = false;
  // Both columns are typed: the last row's label is the user's own.
  options.column_headers = {"Detail", "Value"};
  // There is no recalculation callback here: detail edits only mark the document modified.
  auto* editor = new GridEditor(page_.data().details, std::move(options), nullptr, this);
  GridView* view = editor->view();
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->horizontalHeader()->resizeSection(0, kDetailLabelWidth);
  view->horizontalHeader()->resizeSection(1, kDetailValueWidth);
  // There is no vertical header here, so the width is just the two fixed columns.
  FitViewToGrid(view, 0, kDetailLabelWidth + kDetailValueWidth, kDetailsRows - 1);
  connect(editor, &GridEditor::edited, this, &ProctorDataPage::Modified);
  return editor;
}

QWidget* ProctorDataPage::BuildSidePanel() {
  auto* panel = new QWidget(this);
  panel->setFixedWidth(kSidePanelWidth);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* gravity_row = new QHBoxLayout;
  specific_gravity_edit_ = new QLineEdit(panel);
  specific_gravity_edit_->setMaximumWidth(70);
  gravity_row->addWidget(new QLabel("Specific Gravity", panel));
  gravity_row->addWidget(specific_gravity_edit_);
  gravity_row->addStretch(1);
  layout->addLayout(gravity_row);
  // textEdited fires only for typing, not for the setText in Refresh, so filling the field never
  // marks the document modified.
  connect(specific_gravity_edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    page_.data().specific_gravity = ToStdString(text);
    Modified();
  });

  input_metric_box_ = new QCheckBox("Input Values Are Metric", panel);
  output_metric_box_ = new QCheckBox("Output Density is Metric", panel);
  oversize_box_ = new QCheckBox("Show Oversize Values on Report", panel);
  oversize_box_->setToolTip("Rock Correction");
  for (QCheckBox* box : {input_metric_box_, output_metric_box_, oversize_box_})
    layout->addWidget(box);
  for (QCheckBox* box : {input_metric_box_, output_metric_box_}) {
    // The unit switches are stored with the test, so they pass true and count as an unsaved
    // change.
    connect(box, &QCheckBox::toggled, this, [this] { PrecisionChanged(true); });
  }
  // The oversize switch is not stored with the test: no unsaved change.
  connect(oversize_box_, &QCheckBox::toggled, this,
          [this](bool on) { page_.data().show_oversize = on; });

  layout->addWidget(BuildPrecisionGroup(panel));
  layout->addWidget(BuildRangeGroup(panel));
  layout->addStretch(1);
  return panel;
}

QWidget* ProctorDataPage::BuildPrecisionGroup(QWidget* parent) {
  auto* group = new QGroupBox("Precision", parent);
  group->setToolTip("Decimal Places");
  auto* form = new QFormLayout(group);
  mass_spin_ = MakePrecisionSpin(group);
  moisture_spin_ = MakePrecisionSpin(group);
  volume_spin_ = MakePrecisionSpin(group);
  density_spin_ = MakePrecisionSpin(group);
  form->addRow("Mass", mass_spin_);
  form->addRow("Moisture", moisture_spin_);
  form->addRow("Volume", volume_spin_);
  form->addRow(" Density", density_spin_);
  for (QSpinBox* spin : {mass_spin_, moisture_spin_, volume_spin_, density_spin_}) {
    // The precision spins pass false: the new precision is applied, but it is not counted as an
    // unsaved change.
    connect(spin, &QSpinBox::valueChanged, this, [this] { PrecisionChanged(false); });
  }
  return group;
}

QWidget* ProctorDataPage::BuildRangeGroup(QWidget* parent) {
  auto* group = new QGroupBox("Plotting Range", parent);
  group->setToolTip("Try automatic first to see what range the program uses.");
  auto* grid = new QGridLayout(group);
  automatic_button_ = new QRadioButton("Automatic", group);
  manual_button_ = new QRadioButton("Manual", group);
  auto* mode = new QButtonGroup(group);
  mode->addButton(automatic_button_);
  mode->addButton(manual_button_);
  grid->addWidget(automatic_button_, 0, 0, 1, 2);
  grid->addWidget(manual_button_, 0, 2, 1, 2);
  // The range is not stored with the test: no unsaved change.
  connect(manual_button_, &QRadioButton::toggled, this, [this](bool manual) {
    // The radio buttons are not among Refresh's signal blockers. refreshing_ keeps Refresh's own
    // check from being taken as the user's choice.
    if (refreshing_) return;
    page_.data().automatic_range = !manual;
    ShowRange();
  });
  for (std::size_t i = 0; i < range_edits_.size(); ++i) {
    auto* edit = new QLineEdit(group);
    edit->setMaximumWidth(60);
    edit->setValidator(new QIntValidator(edit));
    range_edits_[i] = edit;
    // Indices 0 to 2 go to rows 1 to 3 in columns 0 and 1, and indices 3 to 5 to rows 1 to 3 in
    // columns 2 and 3. For example, i = 4 lands on row 2, with its label in column 2 and its edit
    // in column 3.
    const int row = 1 + static_cast<int>(i % 3);
    const int col = i < 3 ? 0 : 2;
    grid->addWidget(new QLabel(kRangeTitles[i], group), row, col);
    grid->addWidget(edit, row, col + 1);
    connect(edit, &QLineEdit::textEdited, this,
            [this, i](const QString& text) { page_.data().range_fields[i] = ToStdString(text); });
  }
  return group;
}

void ProctorDataPage::Refresh() {
  // refreshing_ stays set until both editors are refreshed. That way current-cell moves caused by
  // the refresh are not taken as entered cells.
  refreshing_ = true;
  const proctor::ProctorData& data = page_.data();
  const ProctorPrecision& precision = page_.precision();
  {
    // The signals are blocked only in this scope, so setting values here does not run
    // PrecisionChanged or the oversize handler.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(input_metric_box_), QSignalBlocker(output_metric_box_),
        QSignalBlocker(oversize_box_),     QSignalBlocker(mass_spin_),
        QSignalBlocker(moisture_spin_),    QSignalBlocker(volume_spin_),
        QSignalBlocker(density_spin_)};
    specific_gravity_edit_->setText(ToQString(data.specific_gravity));
    input_metric_box_->setChecked(precision.input_metric);
    output_metric_box_->setChecked(precision.output_metric);
    oversize_box_->setChecked(data.show_oversize);
    mass_spin_->setValue(precision.mass_decimals);
    moisture_spin_->setValue(precision.moisture_decimals);
    volume_spin_->setValue(precision.volume_decimals);
    density_spin_->setValue(precision.density_decimals);
  }
  (data.automatic_range ? automatic_button_ : manual_button_)->setChecked(true);
  ShowRange();
  points_editor_->Refresh();
  details_editor_->Refresh();
  refreshing_ = false;
}

void ProctorDataPage::showEvent(QShowEvent* event) {
  DataPage::showEvent(event);
  // Each time the page appears, the range is shown again from results computed on the current
  // data.
  ShowRange();
}

void ProctorDataPage::ShowRange() {
  // The results are computed first, so that the range fields show the range as it now stands,
  // which the program chooses in automatic mode.
  page_.ComputeResults();
  const proctor::ProctorData& data = page_.data();
  for (std::size_t i = 0; i < range_edits_.size(); ++i) {
    range_edits_[i]->setText(ToQString(data.range_fields[i]));
    // The range edits take typing only in manual mode.
    range_edits_[i]->setEnabled(!data.automatic_range);
  }
}

void ProctorDataPage::PrecisionChanged(bool stored_with_test) {
  // A fresh precision is read from all six widgets, so each change sends the full set.
  ProctorPrecision precision;
  precision.mass_decimals = mass_spin_->value();
  precision.moisture_decimals = moisture_spin_->value();
  precision.volume_decimals = volume_spin_->value();
  precision.density_decimals = density_spin_->value();
  precision.input_metric = input_metric_box_->isChecked();
  precision.output_metric = output_metric_box_->isChecked();
  page_.SetPrecision(precision);
  // The row labels changed with the switches: the whole grid afresh.
  points_editor_->Refresh();
  ShowRange();
  // Only the unit switches mark the document modified here.
  if (stored_with_test) Modified();
}

void ProctorDataPage::PointCellEntered(int grid_col, int grid_row) {
  if (refreshing_) return;
  // EnterPointCell reports whether entering the cell changed anything. Only then are the cells
  // redrawn and the document marked modified.
  if (!page_.EnterPointCell(grid_col, grid_row)) return;
  points_editor_->model()->CellsChanged();
  Modified();
}

void ProctorDataPage::Modified() {
  // Every change stored with the test ends here, marking the session's document modified.
  session_.document().MarkModified();
}

}  // namespace qx::ui
