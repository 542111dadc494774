// The lookup table editor's model: a two-column grid ("Input", "Return") over
// one table file, with the editor's row commands, Import and the bytes OK
// saves. The window only shows the grid and passes the commands on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/grid.h"
#include "core/base/result.h"
#include "tables/lookup_table.h"

namespace qx::tables {

inline constexpr int kInputCol = 0;
inline constexpr int kReturnCol = 1;

inline constexpr std::string_view kImportFileName = "import.txt";
inline constexpr std::string_view kImportMissingMessage =
    "Looking for a text file with 2 columns of numbers separated by spaces, called import.txt - "
    "No Such File Found!";
inline constexpr std::string_view kBadRowMessage = "error on row ";

// How a typed Input is stored: truncated towards zero to two decimals. The
// value is first snapped to the nearest hundredth when it lies within
// rounding noise of it, so 0.29 (28.999999999999996 hundredths) stays 0.29
// while 12.349 becomes 12.34.
double StoredInput(double typed);

// The Return as the editor shows it: 7 decimals for the temperature
// correction table, 3 for the others.
std::string ReturnText(std::string_view file_name, double value);

class LookupTableEditor {
 public:
  LookupTableEditor();

  // Shows the table file's rows, one per record. `bytes` is nullopt when the
  // file could not be opened; the grid then keeps one empty row to type in.
  void Open(std::string_view file_name, std::string_view title,
            const std::optional<std::string>& bytes);

  const std::string& file_name() const { return file_name_; }
  const std::string& title() const { return title_; }
  // Row 0 holds the headings; data rows from 1. The window edits the cells
  // in place.
  Grid& grid() { return grid_; }
  const Grid& grid() const { return grid_; }

  // "Insert Row", "Delete Row" (by the shared grid row rules), "Clear All",
  // and Arrow Down on the last row.
  int InsertRow(int row);
  void DeleteRow(int row);
  void ClearAll();
  void AppendRow();

  // "Import": each non-blank line of import.txt's text becomes a row after
  // the last row that holds anything; its Input is the text before the first
  // blank, its Return the rest, both trimmed.
  void Import(std::string_view text);

  // The first data row OK cannot store (a number that does not parse in a
  // row that is not blank), or nothing when every row can be stored.
  std::optional<int> FirstBadRow() const;
  // The file OK writes, a record per row. A row left as it was opened keeps
  // its stored pair exactly; an edited row stores StoredInput of its Input
  // and its Return as typed; blank rows are skipped. A row that cannot be
  // stored gives the Error "error on row N" and no bytes.
  Result<std::string> TableBytes() const;

 private:
  // A row as the file gave it, with the texts it was shown with.
  struct OpenedRow {
    std::string input_text;
    std::string return_text;
    LookupRow stored;
  };

  struct Collected {
    LookupTable table;
    std::optional<int> bad_row;
  };
  Collected Collect() const;

  std::string file_name_;
  std::string title_;
  Grid grid_;
  std::vector<OpenedRow> opened_;
};

}  // namespace qx::tables
