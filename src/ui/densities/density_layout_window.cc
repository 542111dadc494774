/*
 * Shows each density column's report title and width in a two-column table and writes the edited
 * values back to the page. The constructor builds one table row per column (kColumnCount rows) and
 * calls Load, which fills the table from the page's layout and turns each stored fraction into a
 * whole percentage. accept reads every row back, turns the percentages into fractions and passes
 * the whole list to SetReportColumns before closing.
 */
#include "ui/densities/density_layout_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/number_format.h"
#include "ui/dialogs.h"
#include "ui/qt_text.h"

namespace qx::ui {

using densities::kColumnCount;

DensityLayoutWindow::DensityLayoutWindow(densities::DensitiesPage& page, Dialogs& dialogs,
                                         QWidget* parent)
    : QDialog(parent), page_(page), dialogs_(dialogs) {
  setWindowTitle("Density Print Layout");
  setObjectName("DensityPrintLayout");
  auto* layout = new QVBoxLayout(this);
  auto* instruction = new QLabel(
      "Enter the column headings you wish to have on your printed reports. Also enter a the "
      "desired width for each column as a percentage of the total page width. Columns with a "
      "zero width will not appear on the report.",
      this);
  instruction->setWordWrap(true);
  layout->addWidget(instruction);
  table_ = new QTableWidget(kColumnCount, 2, this);
  table_->setHorizontalHeaderLabels({"Column Heading", "Width as %"});
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  layout->addWidget(table_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &DensityLayoutWindow::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &DensityLayoutWindow::reject);
  layout->addWidget(buttons);
  resize(420, 520);
  Load();
}

void DensityLayoutWindow::Load() {
  const densities::LayoutTable& columns = page_.layout();
  for (int col = 0; col < kColumnCount; ++col) {
    table_->setItem(col, 0, new QTableWidgetItem(ToQString(columns[col].report_title)));
    // Widths are stored as fractions of the page and shown as percentages with no decimals, so a
    // stored 0.25 appears as 25.
    table_->setItem(
        col, 1,
        new QTableWidgetItem(ToQString(FormatDecimals(columns[col].report_fraction * 100, 0))));
  }
}

void DensityLayoutWindow::accept() {
  std::vector<std::pair<std::string, double>> columns;
  for (int col = 0; col < kColumnCount; ++col) {
    const QTableWidgetItem* title = table_->item(col, 0);
    const QTableWidgetItem* width = table_->item(col, 1);
    const std::string width_text = width ? ToStdString(width->text()) : std::string();
    const auto percent = ParseNumber(width_text);
    // The first width that does not parse stops the accept: the message names the text, the window
    // stays open and nothing is stored, so the page never gets a partial set of columns.
    if (!percent) {
      dialogs_.ShowError("'" + width_text + "' is not a valid floating point value");
      return;
    }
    // The percentage is turned back into a fraction, so 25 is stored as 0.25, and a missing title
    // item gives an empty title.
    columns.emplace_back(title ? ToStdString(title->text()) : std::string(), *percent / 100);
  }
  page_.SetReportColumns(columns);
  QDialog::accept();
}

}  // namespace qx::ui
