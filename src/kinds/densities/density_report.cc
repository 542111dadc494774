/*
 * Prints the density table for a report run: it works out the printed rows and the columns with a
 * share of the page, then draws the column headings and each row with its cells wrapped to the
 * column width. Before each row, apart from the first, it measures the row's height against the
 * room left above the foot. It breaks to a new page with a "continued" line and fresh headings
 * when needed. Fonts change often, so every step that measures or prints sets the font it needs
 * first.
 */
#include "kinds/densities/density_report.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/report/page_frame.h"
#include "core/report/text_wrap.h"
#include "kinds/densities/density_rows.h"

namespace qx::densities {
namespace {

// Inset on each side of a cell's text, in canvas units; the heading rule is also drawn this far
// above the first row.
constexpr double kCellPadding = 0.05;
// Headings are aligned to the bottom of this many lines, so short titles sit on the same baseline
// as long ones.
constexpr int kHeadingLines = 3;
// Lines kept free above the page bottom for the foot: its rule, a line of
// remarks, the signature line and the disclaimer.
constexpr int kFootReserveLines = 5;

// One layout column that is printed: its grid column index, its left edge and width on the page,
// and its heading text.
struct PrintedColumn {
  int col = 0;
  double left = 0;
  double width = 0;
  std::string title;
};

// Holds references to the run, canvas, data, layout and roles, so it lives only for the one Print
// call made by PrintDensityReportBody. Columns must run before the headings or rows, because both
// read columns_.
class DensityReport {
 public:
  DensityReport(ReportRun& run, const DensityData& data, const LayoutTable& layout,
                const ColumnRoles& roles)
      : run_(run), canvas_(run.canvas()), data_(data), layout_(layout), roles_(roles) {}

  void Print() {
    const Grid& grid = data_.grid;
    const RowRange range = PrintRange(data_.first_row, data_.last_row, grid.LastRow());
    Columns();
    ColumnHeadings();
    // A row's height is the most lines any of its cells wrapped to, at least 1 even when every
    // cell is empty. For example, cells of 1, 3 and 2 lines give 3.
    for (int row = range.first; row <= range.last; ++row) {
      const std::vector<std::vector<std::string>> cells = WrappedRow(row);
      std::size_t lines = 1;
      for (const auto& cell : cells)
        lines = std::max(lines, cell.size());
      if (NeedsNewPage(row, range, lines)) Continue();
      PrintRow(row, cells, lines);
    }
    // A table that ends below the foot top pushes the foot down to where the table ended, so the
    // two never overlap.
    if (canvas_.y() > run_.values().foot_top) run_.values().foot_top = canvas_.y();
  }

 private:
  double Left() const { return canvas_.MarginLeft(); }
  double Right() const { return canvas_.PageWidth() - canvas_.MarginRight(); }
  TextMeasure Measure() {
    return [this](std::string_view text) { return canvas_.TextWidth(text); };
  }
  // The lowest baseline a table line may take.
  double TableBottom() {
    canvas_.SetFont(run_.fonts().SystemTextFont());
    const double system_line = canvas_.LineHeight();
    canvas_.SetFont(run_.fonts().UserTextFont());
    return canvas_.PageHeight() - canvas_.MarginBottom() - kFootReserveLines * system_line;
  }

  void Columns() {
    const double width = canvas_.PageWidth() - canvas_.MarginLeft() - canvas_.MarginRight();
    const bool metric = !run_.inputs().imperial;
    double x = Left();
    for (int col = 0; col < kColumnCount; ++col) {
      const ColumnLayout& column = layout_[col];
      // Columns with no share of the report width are left out, and the next printed column starts
      // where the last one ended.
      if (column.report_fraction <= 0) continue;
      PrintedColumn printed{col, x, width * column.report_fraction, column.report_title};
      // Only density columns get a unit suffix, metric unless the run's inputs ask for imperial.
      if (roles_.IsDensity(col)) printed.title += metric ? " (kg/m³)" : " (lb./ft.³)";
      columns_.push_back(printed);
      x += printed.width;
    }
  }

  double CellWidth(const PrintedColumn& column) const {
    // Held above zero so wrapping always gets a positive width. For example, a 0.08 wide column
    // would leave -0.02 after padding and gets 0.01 instead.
    return std::max(0.01, column.width - 2 * kCellPadding);
  }

  void ColumnHeadings() {
    const ReportFonts& fonts = run_.fonts();
    canvas_.SetFont(fonts.SystemTextFont());
    canvas_.SetFontColor(fonts.TitleFont().color);
    canvas_.CrLf();
    canvas_.CrLf();
    const double top = canvas_.y();
    const double line = canvas_.LineHeight();
    double lowest = top;
    for (const PrintedColumn& column : columns_) {
      const auto lines = WrapText(column.title, CellWidth(column), Measure());
      // A one-line title shifts down 2 lines onto the third line. A title of three or more lines
      // shifts 0 and may reach lower, which is why lowest tracks the deepest title.
      const int shift = std::max(0, kHeadingLines - static_cast<int>(lines.size()));
      for (std::size_t i = 0; i < lines.size(); ++i) {
        canvas_.PrintXY(column.left + kCellPadding, top + (shift + static_cast<double>(i)) * line,
                        lines[i]);
      }
      lowest = std::max(lowest, top + (shift + static_cast<double>(lines.size())) * line);
    }
    canvas_.SetPen(fonts.TitleFont().color, run_.values().line_width);
    // The rule sits just above the deepest heading baseline. Then y moves to that baseline and one
    // line down, so the first row starts below the rule.
    canvas_.MoveTo(Left(), lowest - kCellPadding);
    canvas_.LineTo(Right(), lowest - kCellPadding);
    canvas_.set_y(lowest);
    canvas_.CrLf();
    canvas_.SetFont(fonts.UserTextFont());
  }

  std::vector<std::vector<std::string>> WrappedRow(int row) {
    canvas_.SetFont(run_.fonts().UserTextFont());
    std::vector<std::vector<std::string>> cells;
    for (const PrintedColumn& column : columns_)
      cells.push_back(WrapText(data_.grid.Cell(column.col, row), CellWidth(column), Measure()));
    return cells;
  }

  // Measured before the row is placed, so that no row runs into the foot.
  bool NeedsNewPage(int row, const RowRange& range, std::size_t lines) {
    // The first row of the range always prints here, since the headings were just drawn above it.
    if (row == range.first) return false;
    canvas_.SetFont(run_.fonts().UserTextFont());
    const double line = canvas_.LineHeight();
    // Baseline of the row's last line if it started at the current y. For example, y 9.0, a line
    // height of 0.2 and 3 lines give 9.4, which must not pass TableBottom.
    const double last_baseline = canvas_.y() + static_cast<double>(lines - 1) * line;
    if (last_baseline > TableBottom()) return true;
    if (canvas_.LinesLeft() < 3) return true;
    // When the row before the last already starts below the foot top, it breaks to a new page, so
    // the last two rows print together there.
    return row == range.last - 1 && canvas_.y() > run_.values().foot_top;
  }

  void Continue() {
    canvas_.SetFont(run_.fonts().SystemTextFont());
    // The continued text goes on the old page, centred, before the new page and its headings are
    // started.
    canvas_.PrintCenter(kContinuedText, canvas_.PageWidth() / 2);
    StartNextPage(run_);
    ColumnHeadings();
  }

  void PrintRow(int row, const std::vector<std::vector<std::string>>& cells, std::size_t lines) {
    canvas_.SetFont(run_.fonts().UserTextFont());
    const double top = canvas_.y();
    const double line = canvas_.LineHeight();
    if (data_.row_numbers) {
      canvas_.set_y(top);
      // The row number is centred in the left margin, at half its width.
      canvas_.PrintCenter(std::to_string(row), Left() / 2);
    }
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      for (std::size_t k = 0; k < cells[i].size(); ++k) {
        // Every cell's lines are placed from the same top, so cells in one row line up no matter
        // how many lines each has.
        canvas_.PrintXY(columns_[i].left + kCellPadding, top + static_cast<double>(k) * line,
                        cells[i][k]);
      }
    }
    // Moves to the row's last line before CrLf, so the next row starts one line below this row's
    // tallest cell, or two lines below with double spacing.
    canvas_.set_y(top + static_cast<double>(lines - 1) * line);
    canvas_.CrLf();
    if (data_.double_space) canvas_.CrLf();
  }

  ReportRun& run_;
  ReportCanvas& canvas_;
  const DensityData& data_;
  const LayoutTable& layout_;
  const ColumnRoles& roles_;
  std::vector<PrintedColumn> columns_;
};

}  // namespace

// Runs one report body with a fresh DensityReport, so column state never carries from one print to
// the next.
void PrintDensityReportBody(ReportRun& run, const DensityData& data, const LayoutTable& layout,
                            const ColumnRoles& roles) {
  DensityReport(run, data, layout, roles).Print();
}

}  // namespace qx::densities
