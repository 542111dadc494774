/*
 * Keeps the lookup table editor's grid and turns it into a table file's bytes. Open fills the grid
 * and remembers, for each record, the texts shown and the pair stored. Collect later matches the
 * grid rows against those remembered rows, so unchanged rows keep their exact pair while any other
 * row is parsed again. The row commands, Import and the window's edits only change the grid, and
 * FirstBadRow and TableBytes both run Collect over it.
 */
#include "tables/table_editor.h"

#include <cmath>

#include "core/base/number_format.h"
#include "core/base/text_encoding.h"
#include "core/base/text_util.h"
#include "tables/lookup_tables.h"

namespace qx::tables {
namespace {

Grid EmptyEditorGrid() {
  Grid grid(2, 2);
  grid.SetCell(kInputCol, 0, "Input");
  grid.SetCell(kReturnCol, 0, "Return");
  return grid;
}

bool RowIsBlank(const Grid& grid, int row) {
  return TrimBlanks(grid.Cell(kInputCol, row)).empty() &&
         TrimBlanks(grid.Cell(kReturnCol, row)).empty();
}

}  // namespace

double StoredInput(double typed) {
  double hundredths = typed * 100;
  const double nearest = std::round(hundredths);
  // The tolerance is 1e-9 of the hundredths, and never less than 1e-9, so it grows with the value.
  if (std::fabs(hundredths - nearest) <= 1e-9 * std::fmax(1.0, std::fabs(nearest)))
    hundredths = nearest;
  // Truncation goes towards zero: -12.349 gives -1234.9 hundredths, then -1234, so -12.34.
  return std::trunc(hundredths) / 100;
}

std::string ReturnText(std::string_view file_name, double value) {
  // Collect compares the grid against texts made here, so Open's display and that match depend on
  // the same formatting.
  return FormatDecimals(value, file_name == kTemperatureCorrectionFile ? 7 : 3);
}

LookupTableEditor::LookupTableEditor() : grid_(EmptyEditorGrid()) {}

void LookupTableEditor::Open(std::string_view file_name, std::string_view title,
                             const std::optional<std::string>& bytes) {
  file_name_ = std::string(file_name);
  title_ = std::string(title);
  // The previous grid and the remembered rows are dropped first, so an unreadable file leaves the
  // heading row and one empty row.
  grid_ = EmptyEditorGrid();
  opened_.clear();
  if (!bytes) return;
  const LookupTable table = ReadLookupTable(*bytes);
  // One data row per record; a file with no whole record leaves just the heading row.
  grid_.SetRowCount(static_cast<int>(table.size()) + 1);
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Collect matches these texts, not the numbers, to tell an untouched row.
    OpenedRow opened{FormatGeneral(table[i].input), ReturnText(file_name_, table[i].ret), table[i]};
    const int row = static_cast<int>(i) + 1;
    grid_.SetCell(kInputCol, row, opened.input_text);
    grid_.SetCell(kReturnCol, row, opened.return_text);
    opened_.push_back(std::move(opened));
  }
}

int LookupTableEditor::InsertRow(int row) {
  return InsertGridRow(grid_, row);
}

void LookupTableEditor::DeleteRow(int row) {
  DeleteGridRow(grid_, row);
}

void LookupTableEditor::ClearAll() {
  grid_ = EmptyEditorGrid();
}

void LookupTableEditor::AppendRow() {
  grid_.InsertRow(grid_.RowCount());
}

void LookupTableEditor::Import(std::string_view text) {
  // Trailing blank rows are cut, so the imported rows follow the last row with content; row 0, the
  // heading, is never cut.
  int last = grid_.LastRow();
  while (last >= 1 && RowIsBlank(grid_, last))
    --last;
  grid_.SetRowCount(last + 1);
  for (const std::string& line : SplitLines(Cp1252ToUtf8(text))) {
    if (TrimBlanks(line).empty()) continue;
    // Only the first space splits a line, and a tab does not; a line without a space gives an
    // empty Input and the whole line as Return.
    const std::size_t blank = line.find(' ');
    const std::string_view whole(line);
    const std::string_view input = blank == std::string::npos ? "" : whole.substr(0, blank);
    const std::string_view ret = blank == std::string::npos ? whole : whole.substr(blank);
    const int row = grid_.RowCount();
    grid_.InsertRow(row);
    grid_.SetCell(kInputCol, row, std::string(TrimBlanks(input)));
    grid_.SetCell(kReturnCol, row, std::string(TrimBlanks(ret)));
  }
  // When nothing was imported and every row was blank, one empty data row is kept below the
  // heading.
  if (grid_.RowCount() < 2) grid_.SetRowCount(2);
}

LookupTableEditor::Collected LookupTableEditor::Collect() const {
  // Each opened row vouches for one grid row that still shows its texts, in
  // order, wherever rows were inserted or deleted; that row keeps its stored
  // pair, even one the editor cannot show as numbers.
  std::vector<bool> used(opened_.size(), false);
  Collected collected;
  // The scan stops at the first row that cannot be stored, so bad_row is always the earliest one.
  for (int row = 1; row <= grid_.LastRow(); ++row) {
    const std::string& input = grid_.Cell(kInputCol, row);
    const std::string& ret = grid_.Cell(kReturnCol, row);
    std::optional<LookupRow> stored;
    // The first unused opened row with both texts equal is taken, so two identical rows use up two
    // opened rows in order.
    for (std::size_t i = 0; i < opened_.size() && !stored; ++i) {
      if (!used[i] && opened_[i].input_text == input && opened_[i].return_text == ret) {
        used[i] = true;
        stored = opened_[i].stored;
      }
    }
    if (!stored) {
      // A blank row is dropped only after it failed to match an opened row.
      if (RowIsBlank(grid_, row)) continue;
      const auto typed_input = ParseNumber(input);
      const auto typed_return = ParseNumber(ret);
      if (!typed_input || !typed_return) {
        collected.bad_row = row;
        return collected;
      }
      // The typed Return is stored as parsed; only the Input is cut to hundredths.
      stored = LookupRow{StoredInput(*typed_input), *typed_return};
    }
    collected.table.push_back(*stored);
  }
  return collected;
}

std::optional<int> LookupTableEditor::FirstBadRow() const {
  return Collect().bad_row;
}

Result<std::string> LookupTableEditor::TableBytes() const {
  const Collected collected = Collect();
  // Example: a bad third data row gives "error on row 3".
  if (collected.bad_row)
    return Error{std::string(kBadRowMessage) + std::to_string(*collected.bad_row)};
  return WriteLookupTable(collected.table);
}

}  // namespace qx::tables
