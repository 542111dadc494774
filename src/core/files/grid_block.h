// Grid blocks of a text data file: a data grid written cell by cell, one value
// line per cell, each cell through EscapeCell.
//
// Grid block: rows from 1 (the title row 0 is never written), each row as its
// cells from column 0 to the last; either every row or only the rows with
// content, and either closed by the end line "||" or not.
// Label grid block: rows from 0, each row as its cells from column 1 to the
// last (column 0 holds fixed row labels), no end line.
#pragma once

#include <functional>
#include <string>

#include "core/base/grid.h"
#include "core/files/text_file_reader.h"
#include "core/files/text_file_writer.h"

namespace qx {

// The prefix of the line that Coring and Asphalt files put after a block; it
// ends a grid block that has no end line.
inline constexpr std::string_view kReportingOptionPrefix = "ReportingOption=";

// True when any cell of the row is non-empty (a cell of blanks counts).
bool RowHasContent(const Grid& grid, int row);

// Rows without content are left out altogether when `all_rows` is false, so a
// reader packs the written rows together from row 1.
void WriteGridBlock(TextFileWriter& writer, const Grid& grid, bool all_rows, bool end_line);

void WriteLabelGridBlock(TextFileWriter& writer, const Grid& grid);

// Sees every line read for a cell before the reader does and gives the line to
// use in its place; it may read further lines and change the grid's row count
// (the Asphalt extraction grid carries method markers this way).
using CellLineFilter = std::function<std::string(std::string line, TextFileReader& reader)>;

struct GridBlockEnd {
  // The last line read: "||", a reporting option line, the last cell of the
  // block, or "" at the end of the file.
  std::string last_line;
};

// Fills the grid from the next grid block (first_column 0, from row 1) or
// label grid block (first_column 1, from row 0).
//
// A row ends early at "||" or at a line starting with "ReportingOption=", and
// the block ends after such a row or at the end of the file. A grid block
// longer than the grid grows the grid, by one row per row of lines actually
// read, so garbage cannot make it larger than the file. A label grid block
// stops after the grid's last row; with `stop_at_row_count` a grid block does
// too. Cells outside the rows and columns read keep their text.
GridBlockEnd ReadGridBlock(TextFileReader& reader, Grid& grid, int first_column,
                           bool stop_at_row_count, const CellLineFilter& filter = nullptr);

}  // namespace qx
