// How a grid cell, which may hold several lines, is kept on one value line of
// a text data file: each line break is stored as "~".
#pragma once

#include <string>
#include <string_view>

namespace qx {

// Every line break of the cell (CR LF, a lone CR, a lone LF) becomes one "~".
// A result that is exactly "||" is written as "|| " so that it cannot end its
// block early.
std::string EscapeCell(std::string_view cell);

// Every "~" becomes the program's line break CR LF (so a tilde the user typed
// also comes back as a line break).
std::string UnescapeCell(std::string_view line);

}  // namespace qx
