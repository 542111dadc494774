/*
 * Builds the Coring page's widgets around a GridEditor bound to the page's core grid, with the
 * computed columns marked and no row buttons or appended rows. Typing only marks the document
 * modified. The "Calculate" button and the menu action share one slot, which runs the page's
 * calculation, tells the grid model its cells changed and asks for the views to be redrawn. The
 * Reporting radio buttons switch the page between the two densities, mark the document modified
 * and refresh the headings page found in the same window. Refresh sets the grid and both radio
 * buttons from the page.
 */
#include "ui/coring/coring_data_page.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "kinds/coring/coring_grid.h"
#include "ui/grid/grid_editor.h"
#include "ui/grid/grid_table_model.h"
#include "ui/headings_page.h"

namespace qx::ui {
namespace {

// Pixels added to each measured text width so that a title or value has room inside the cell.
constexpr int kCellPadding = 12;

// The columns from kFirstComputedCol up to, but not including, kCoreCols; the grid treats these as
// computed and not typed in.
std::set<int> ComputedColumns() {
  std::set<int> columns;
  for (int col = coring::kFirstComputedCol; col < coring::kCoreCols; ++col)
    columns.insert(col);
  return columns;
}

// Each column as wide as its title or a typical value needs; the location,
// which may hold several lines, a little wider.
void FitColumns(GridView* view) {
  const QFontMetrics metrics = view->fontMetrics();
  // Worked: if "0000.00" measures 42 pixels, every value column gets at least 54 pixels.
  const int value_width = metrics.horizontalAdvance("0000.00") + kCellPadding;
  for (int col = 0; col < coring::kCoreCols; ++col) {
    const QString title = view->model()->headerData(col, Qt::Horizontal).toString();
    int width = std::max(value_width, metrics.horizontalAdvance(title) + kCellPadding);
    // The location column gets half again its width: 60 pixels becomes 90, using integer division.
    if (col == coring::kLocationCol) width = 3 * width / 2;
    // The ID column ignores its title and takes the width of seven digits plus padding, overriding
    // any width set above.
    if (col == coring::kIdCol) width = metrics.horizontalAdvance("0000000") + kCellPadding;
    view->horizontalHeader()->resizeSection(col, width);
  }
}

}  // namespace

CoringDataPage::CoringDataPage(coring::CoringPage& page, Session& session, Dialogs& /*dialogs*/,
                               QWidget* parent)
    : DataPage(parent), session_(session), page_(page) {
  setObjectName("Coring");
  GridEditor::Options options;
  options.columns = coring::CoreGridColumns();
  options.computed_columns = ComputedColumns();
  // The grid has its fixed 199 core rows.
  options.row_buttons = false;
  options.append_rows = false;
  // The third argument is the callback the editor runs after an edit; it is empty here, so
  // computed cells keep their values until "Calculate" runs.
  grid_editor_ = new GridEditor(
      page_.cores(), std::move(options), [] {}, this);
  connect(grid_editor_, &GridEditor::edited, this, [this] { session_.document().MarkModified(); });

  calculate_button_ = new QPushButton("Calculate", this);
  connect(calculate_button_, &QPushButton::clicked, this, &CoringDataPage::CalculateClick);
  calculate_action_ = new QAction("&Calculate", this);
  calculate_action_->setObjectName("Calculate1");
  connect(calculate_action_, &QAction::triggered, this, &CoringDataPage::CalculateClick);
  // FitColumns reads the titles from the view's model, so it runs only after the editor and its
  // model exist.
  FitColumns(grid_editor_->view());

  // The choice sits under the grid, so that the sixteen columns get the
  // page's whole width.
  auto* reporting = new QGroupBox("Reporting", this);
  auto* reporting_layout = new QHBoxLayout(reporting);
  marshall_button_ = new QRadioButton("Marshall Density", reporting);
  mtd_button_ = new QRadioButton("Maximum Theoretical Density", reporting);
  reporting_layout->addWidget(marshall_button_);
  reporting_layout->addWidget(mtd_button_);
  // `clicked` fires only on a user click and not on setChecked, so Refresh can set the buttons
  // without calling ReportingClick.
  connect(marshall_button_, &QRadioButton::clicked, this,
          [this] { ReportingClick(coring::Reporting::kMarshall); });
  connect(mtd_button_, &QRadioButton::clicked, this,
          [this] { ReportingClick(coring::Reporting::kMaximumTheoretical); });

  grid_editor_->button_row()->addWidget(calculate_button_);
  grid_editor_->button_row()->addWidget(reporting);
  grid_editor_->button_row()->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_editor_, 1);
  Refresh();
}

void CoringDataPage::Refresh() {
  grid_editor_->Refresh();
  // Any reporting other than kMarshall checks the maximum theoretical density button.
  const bool marshall = page_.reporting() == coring::Reporting::kMarshall;
  marshall_button_->setChecked(marshall);
  mtd_button_->setChecked(!marshall);
}

void CoringDataPage::CalculateClick() {
  page_.Calculate();
  // The model is told that its cells changed so the newly calculated results appear in the grid.
  grid_editor_->model()->CellsChanged();
  emit refreshViewsRequested();
}

void CoringDataPage::ReportingClick(coring::Reporting reporting) {
  // Clicking the choice already in force returns here, so the document is not marked modified.
  if (page_.reporting() == reporting) return;
  page_.SetReporting(reporting);
  session_.document().MarkModified();
  grid_editor_->Refresh();
  // The specified percentage field of the headings is relabelled with the choice.
  if (QWidget* top = window()) {
    // The headings page is looked for among the top-level window's descendants; when none is
    // found, nothing is relabelled.
    if (auto* headings = top->findChild<HeadingsPage*>()) headings->RefreshFromDocument();
  }
  emit refreshViewsRequested();
}

}  // namespace qx::ui
