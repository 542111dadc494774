// The list editor's grid ("Edit Types"): one row per line of a pattern list
// file, the description and the bitmap file name, written back on OK.
#pragma once

#include <string>
#include <string_view>

#include "core/base/grid.h"

namespace qx {

// Rows from the file's lines: the text before the first comma, and the
// text after it. An empty file gives one empty row.
Grid PatternEditorGrid(std::string_view file_bytes);

// Every row as description, comma, file name; a row with both cells empty
// is left out (it would come back as a lone comma).
std::string PatternEditorBytes(const Grid& grid);

}  // namespace qx
