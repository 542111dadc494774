// The Hydrometer readings grid as its file stores it: a grid block of rows
// from row 1, each row as its cells from column 0 (the elapsed time in
// minutes) to the last, closed by the end line "||".
#pragma once

#include "core/base/date.h"
#include "core/base/grid.h"
#include "core/files/text_file_reader.h"

namespace qx {

// Empties the grid down to its title row and reads rows up to the end line or
// the end of the file; a last row left all empty is removed.
//
// In a file last modified before 15 February 2011 the table also ends after
// the row whose elapsed time is the whole number 720, as those files expect. Every row is kept
// whole and in file order, also a row whose elapsed time is smaller than the one before it or not a
// number. Cells come back through UnescapeCell, as the grid block writer stored them.
void ReadTimedTable(TextFileReader& reader, Grid& grid, const Date& file_modified);

}  // namespace qx
