/*
 * Builds the Densities page: a GridEditor over the page's data grid, a toolbar of row and display
 * commands, and a panel for the correction method, calculated precision and print range. An edit
 * recalculates the editor's current row through its callback and marks the document modified;
 * leaving a cell asks the page to accept it, and a refusal puts the cursor back. Most changes end
 * in ShowGrid, which refreshes the editor and then reapplies column visibility, widths, the
 * computed set and the columns menu from the page's layout. The refreshing_ flag is held while
 * widgets are filled from the page, so that their change signals do not write back into it.
 */
#include "ui/densities/densities_data_page.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "kinds/densities/density_rows.h"
#include "ui/densities/density_layout_window.h"
#include "ui/dialogs.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/grid/grid_view.h"
#include "ui/qt_text.h"

namespace qx::ui {
namespace {

using densities::CorrectionMethod;
using densities::kColumnCount;

constexpr char kHelpText[] =
    "The proctor density and/or the optimum moisture can be specified once on the headings "
    "page, or you can specify different values for each row. Values in the per-row columns "
    "prevail over the headings values; when a per-row column is hidden, the headings value is "
    "used for every row with an ID.\n\n"
    "Dates may be typed in several forms (15/2/11, 15-Feb-11, 15 February 2011); they are "
    "shown as dd-mmm-yy.";

// The columns whose cells read as numbers.
GridColumns NumericColumns(const densities::ColumnRoles& roles) {
  // Each role's column index must lie below kColumnCount, since it indexes this vector directly.
  std::vector<bool> numeric(kColumnCount, false);
  for (int col : {roles.optmoisture, roles.maxdry, roles.wetdensity, roles.moisture,
                  roles.drydensity, roles.percentover, roles.specificgravity}) {
    numeric[static_cast<std::size_t>(col)] = true;
  }
  return GridColumns(std::move(numeric));
}

// The cells the user cannot type in: the computed columns, and the dry
// density while the wet density is shown (it is computed from it then).
std::set<int> ComputedColumns(const densities::DensitiesPage& page) {
  const densities::ColumnRoles& roles = page.roles();
  std::set<int> columns = {roles.cordensity, roles.cormax, roles.coropt, densities::kPercentCol};
  // While the wet density column is visible, the dry density is computed and locked; while it is
  // hidden, dry density can be typed.
  if (page.layout()[roles.wetdensity].Visible()) columns.insert(roles.drydensity);
  return columns;
}

}  // namespace

DensitiesDataPage::DensitiesDataPage(densities::DensitiesPage& page, Session& session,
                                     Dialogs& dialogs, QWidget* parent)
    : DataPage(parent), session_(session), dialogs_(dialogs), page_(page) {
  setObjectName("Densities");
  GridEditor::Options options;
  options.columns = NumericColumns(page_.roles());
  options.computed_columns = ComputedColumns(page_);
  options.row_buttons = false;
  editor_ = new GridEditor(
      page_.data().grid, std::move(options),
      [this] { page_.RecalculateRow(editor_->CurrentGridRow()); }, this);
  GridView* view = editor_->view();
  // Appending goes through AppendRow, so the new row is recalculated, shown and made current, not
  // only added by the view.
  view->set_append_row([this] { AppendRow(); });
  view->horizontalHeader()->setSectionsClickable(true);
  connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this, &DensitiesDataPage::SortBy);
  connect(view->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int col, int, int width) {
            // ShowColumns sets widths while refreshing_ is true, so only widths changed by the
            // user are stored in the page.
            if (!refreshing_) page_.SetColumnWidth(col, width);
          });
  connect(editor_, &GridEditor::edited, this, &DensitiesDataPage::Edited);
  // currentChanged passes the cell just left as its second argument, which CellLeft checks.
  connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &DensitiesDataPage::CellLeft);

  columns_menu_ = new QMenu(this);
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu's contents are rebuilt by ShowColumns on each grid refresh; a right click only pops
  // it up at the click point.
  connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
    columns_menu_->popup(view->viewport()->mapToGlobal(at));
  });

  layout_ = new QVBoxLayout(this);
  toolbar_ = BuildToolbar();
  layout_->addWidget(editor_, 1);
  layout_->addWidget(toolbar_);
  layout_->addWidget(BuildOptions());
  Refresh();
}

QWidget* DensitiesDataPage::BuildToolbar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  const auto add = [&](const char* text, const char* hint) {
    auto* button = new QPushButton(text, bar);
    button->setToolTip(hint);
    row->addWidget(button);
    return button;
  };
  QPushButton* insert = add("+", "Insert a blank row.");
  QPushButton* remove = add("-", "Delete the current row.");
  renumber_button_ = add("Renumber", "You can regenerate all the ID numbers.");
  repeat_button_ = add("&Repeat",
                       "When you start a new row, certain values can be repeated to increase data "
                       "entry speed. ");
  larger_button_ = add(">", "Font Size");
  smaller_button_ = add("<", "Font Size");
  top_box_ = new QCheckBox("Top", bar);
  top_box_->setToolTip("Move this toolbar to the top.");
  row->addWidget(top_box_);
  QPushButton* help = add("?", "Help");
  row->addStretch(1);
  connect(insert, &QPushButton::clicked, editor_, &GridEditor::InsertRowClick);
  connect(remove, &QPushButton::clicked, editor_, &GridEditor::DeleteRowClick);
  connect(renumber_button_, &QPushButton::clicked, this, &DensitiesDataPage::Renumber);
  connect(repeat_button_, &QPushButton::clicked, this, &DensitiesDataPage::ShowRepeatMenu);
  connect(larger_button_, &QPushButton::clicked, this, [this] { StepFontSize(true); });
  connect(smaller_button_, &QPushButton::clicked, this, [this] { StepFontSize(false); });
  connect(help, &QPushButton::clicked, this, &DensitiesDataPage::ShowHelp);
  connect(top_box_, &QCheckBox::toggled, this, [this](bool top) {
    layout_->removeWidget(toolbar_);
    // With the toolbar removed, the grid is at index 0, so index 1 puts the toolbar back between
    // the grid and the options panel, and index 0 puts it above the grid.
    layout_->insertWidget(top ? 0 : 1, toolbar_);
  });
  return bar;
}

QWidget* DensitiesDataPage::BuildOptions() {
  auto* panel = new QWidget(this);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);

  auto* method_group = new QGroupBox("Correction Method", panel);
  auto* method_layout = new QVBoxLayout(method_group);
  method_box_ = new QComboBox(method_group);
  for (const char* name : densities::kCorrectionMethodNames)
    method_box_->addItem(name);
  method_box_->setToolTip("Select the correction method for oversize aggregate.");
  method_layout->addWidget(method_box_);
  row->addWidget(method_group);
  connect(method_box_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // A negative index means the combo box has no current item; it is ignored like changes made
    // during Refresh.
    if (refreshing_ || index < 0) return;
    // The combo index is cast straight to CorrectionMethod, so the entries must be added in the
    // enum's order.
    page_.SetMethod(static_cast<CorrectionMethod>(index));
    ShowGrid();
    session_.document().MarkModified();
  });

  auto* precision_group = new QGroupBox("Precision (calculated)", panel);
  auto* precision_layout = new QHBoxLayout(precision_group);
  const char* labels[] = {"%Proctor", "Moisture", "Density"};
  // The three boxes are filled in the order percent, moisture, density, which is the order the
  // DensityPrecision fields take below.
  for (int i = 0; i < 3; ++i) {
    precision_layout->addWidget(new QLabel(labels[i], precision_group));
    precision_boxes_[i] = new QSpinBox(precision_group);
    precision_boxes_[i]->setRange(0, 5);
    precision_layout->addWidget(precision_boxes_[i]);
    connect(precision_boxes_[i], &QSpinBox::valueChanged, this, [this] {
      if (refreshing_) return;
      const densities::DensityPrecision precision{
          precision_boxes_[0]->value(), precision_boxes_[1]->value(), precision_boxes_[2]->value()};
      // The grid is redrawn whether or not the page accepts the precision; a refusal's message is
      // shown after it.
      const Status stored = page_.SetPrecision(precision);
      ShowGrid();
      if (!stored) dialogs_.ShowError(stored.error().message);
    });
  }
  row->addWidget(precision_group);

  auto* print_group = new QGroupBox("Print Range", panel);
  auto* print_layout = new QHBoxLayout(print_group);
  first_row_edit_ = new QLineEdit(print_group);
  first_row_edit_->setToolTip("First Row");
  last_row_edit_ = new QLineEdit(print_group);
  last_row_edit_->setToolTip("Last Row");
  for (QLineEdit* edit : {first_row_edit_, last_row_edit_}) {
    edit->setMaximumWidth(50);
    print_layout->addWidget(edit);
  }
  connect(first_row_edit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { page_.data().first_row = ToStdString(text); });
  connect(last_row_edit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { page_.data().last_row = ToStdString(text); });
  row_numbers_box_ = new QCheckBox("Row Numbers", print_group);
  double_space_box_ = new QCheckBox("Double Space", print_group);
  print_layout->addWidget(row_numbers_box_);
  print_layout->addWidget(double_space_box_);
  connect(row_numbers_box_, &QCheckBox::toggled, this,
          [this](bool on) { page_.data().row_numbers = on; });
  connect(double_space_box_, &QCheckBox::toggled, this,
          [this](bool on) { page_.data().double_space = on; });
  row->addWidget(print_group);
  row->addStretch(1);
  return panel;
}

void DensitiesDataPage::Refresh() {
  refreshing_ = true;
  const densities::DensityData& data = page_.data();
  ShowGrid();
  method_box_->setCurrentIndex(static_cast<int>(data.method));
  const densities::DensityPrecision& precision = page_.precision();
  precision_boxes_[0]->setValue(precision.percent);
  precision_boxes_[1]->setValue(precision.moisture);
  precision_boxes_[2]->setValue(precision.density);
  first_row_edit_->setText(ToQString(data.first_row));
  last_row_edit_->setText(ToQString(data.last_row));
  row_numbers_box_->setChecked(data.row_numbers);
  double_space_box_->setChecked(data.double_space);
  refreshing_ = false;
  // Config problems are reported after the flag is cleared, once every widget shows the page's
  // values.
  ShowConfigProblems();
}

void DensitiesDataPage::ShowGrid() {
  // A reset model may forget hidden columns and widths: they are set again.
  editor_->Refresh();
  ShowColumns();
}

void DensitiesDataPage::ShowColumns() {
  // The previous value is restored rather than cleared, so a call made inside Refresh leaves
  // refreshing_ true for the rest of Refresh.
  const bool was_refreshing = refreshing_;
  refreshing_ = true;
  GridView* view = editor_->view();
  editor_->SetComputedColumns(ComputedColumns(page_));
  // The menu is cleared and refilled so that its check marks match the layout; each action toggles
  // its own column.
  columns_menu_->clear();
  for (int col = 0; col < kColumnCount; ++col) {
    const densities::ColumnLayout& column = page_.layout()[col];
    view->setColumnHidden(col, !column.Visible());
    if (column.Visible()) view->setColumnWidth(col, column.grid_width);
    QAction* action = columns_menu_->addAction(ToQString(column.grid_title));
    action->setCheckable(true);
    action->setChecked(column.Visible());
    connect(action, &QAction::triggered, this, [this, col] { ToggleColumn(col); });
  }
  refreshing_ = was_refreshing;
}

void DensitiesDataPage::ToggleColumn(int col) {
  page_.ToggleColumn(col);
  ShowGrid();
}

void DensitiesDataPage::CellLeft(const QModelIndex& /*now*/, const QModelIndex& before) {
  // leaving_ stops the move back to the rejected cell from being checked again as a cell left.
  if (refreshing_ || leaving_ || !before.isValid()) return;
  GridTableModel* model = editor_->model();
  const int row = model->GridRow(before);
  // A false answer from the page is reported as an invalid date, and the cursor returns to that
  // cell.
  if (!page_.LeaveCell(before.column(), row)) {
    leaving_ = true;
    editor_->view()->setCurrentIndex(before);
    leaving_ = false;
    dialogs_.ShowError("Invalid Date");
    return;
  }
  // An accepted cell may change other cells, so the model redraws them all.
  model->CellsChanged();
}

void DensitiesDataPage::ShowConfigProblems() {
  const std::vector<std::string>& problems = page_.config_problems();
  // An empty list does not clear shown_problems_: problems A shown, then none, then A again shows
  // nothing the third time.
  if (problems.empty() || problems == shown_problems_) return;
  shown_problems_ = problems;
  std::string text;
  for (const std::string& problem : problems)
    text += (text.empty() ? "" : "\n") + problem;
  dialogs_.ShowMessage(text);
}

void DensitiesDataPage::Edited() {
  session_.document().MarkModified();
}

void DensitiesDataPage::AppendRow() {
  const int row = page_.AppendRow();
  page_.RecalculateRow(row);
  ShowGrid();
  GridView* view = editor_->view();
  // ModelRow turns the page's grid row into the model's row, and the new row's first cell becomes
  // current.
  view->setCurrentIndex(editor_->model()->index(editor_->model()->ModelRow(row), 0));
  session_.document().MarkModified();
}

void DensitiesDataPage::Renumber() {
  if (!dialogs_.AskYesNo("Do you want to renumber all the tests? All the numbers in the first "
                         "column will be adjusted to reflect the line number.")) {
    return;
  }
  densities::RenumberRows(page_.data().grid);
  ShowGrid();
  session_.document().MarkModified();
}

void DensitiesDataPage::ShowRepeatMenu() {
  auto* menu = new QMenu(this);
  // The menu deletes itself once closed, so a new one each time does not pile up.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (int col = 0; col < kColumnCount; ++col) {
    const densities::ColumnLayout& column = page_.layout()[col];
    if (!column.Visible()) continue;
    QAction* action = menu->addAction(ToQString(column.grid_title));
    action->setCheckable(true);
    action->setChecked(page_.repeat_flags()[static_cast<std::size_t>(col)]);
    connect(action, &QAction::triggered, this, [this, col] {
      const Status stored = page_.ToggleRepeat(col);
      if (!stored) dialogs_.ShowError(stored.error().message);
    });
  }
  // The menu opens above the button, raised by its own height.
  menu->popup(repeat_button_->mapToGlobal(QPoint(0, -menu->sizeHint().height())));
}

void DensitiesDataPage::SortBy(int col) {
  // Worked: the first click on column 3 sorts ascending, a second click on 3 descending, and a
  // click on any other column ascending again.
  sorted_descending_ = col == sorted_column_ && !sorted_descending_;
  sorted_column_ = col;
  densities::SortRows(
      page_.data().grid, col,
      sorted_descending_ ? densities::SortOrder::kDescending : densities::SortOrder::kAscending);
  ShowGrid();
  session_.document().MarkModified();
}

void DensitiesDataPage::ShowHelp() {
  dialogs_.ShowMessage(kHelpText);
}

void DensitiesDataPage::StepFontSize(bool larger) {
  page_.ScaleColumnWidths(larger);
  // Row height and font size each move by one point per click and never go below 1.
  row_height_ = std::max(1, row_height_ + (larger ? 1 : -1));
  font_size_ = std::max(1, font_size_ + (larger ? 1 : -1));
  ApplyFont();
  // ShowColumns applies the widths that ScaleColumnWidths just changed in the page.
  ShowColumns();
}

void DensitiesDataPage::ApplyFont() {
  QFont page_font = font();
  page_font.setPointSize(font_size_);
  setFont(page_font);
  editor_->view()->verticalHeader()->setDefaultSectionSize(row_height_);
}

void DensitiesDataPage::ApplyLocalSettings(const LocalSettings& settings) {
  font_size_ = settings.densities_font_size;
  row_height_ = settings.density_row_height;
  ApplyFont();
}

void DensitiesDataPage::StoreLocalSettings(LocalSettings& settings) const {
  settings.densities_font_size = font_size_;
  settings.density_row_height = row_height_;
}

void DensitiesDataPage::CloseWindows() {
  // The layout window is rejected rather than deleted, so OpenReportOptions can reuse it.
  if (layout_window_) layout_window_->reject();
}

void DensitiesDataPage::OpenReportOptions() {
  // The window is created on first use and kept; Load refills it from the page each time it opens.
  if (!layout_window_) layout_window_ = new DensityLayoutWindow(page_, dialogs_, this);
  layout_window_->Load();
  layout_window_->show();
  layout_window_->raise();
}

}  // namespace qx::ui
