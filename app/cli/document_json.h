// The open document as JSON, for `quarnix-cli show`:
// {"kind", "file", "headings": {slot: text}, "fields": {name: text},
//  "grids": {name: {"titles": [...], "rows": [[cell, ...], ...]}}}
#pragma once

#include <nlohmann/json.hpp>

#include "core/document/document.h"

namespace qx {

nlohmann::ordered_json DocumentJson(const Document& document);

}  // namespace qx
