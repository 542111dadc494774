// Deleting a file from the search list. Only a regular file that the list
// holds is deleted: a row without a file name (the list's empty row) or a name
// that reaches out of the folder would otherwise remove the folder itself or
// files the list never showed.
#pragma once

#include <string>
#include <vector>

#include "core/base/result.h"
#include "search/search_row.h"

namespace qx::search {

// Deletes the file of row `row` in `folder`. On failure the Error is the
// message for the user ("can't delete " and the path); a row that names no
// file is refused the same way without touching the disk.
Status DeleteListedFile(const std::string& folder, const std::vector<SearchRow>& rows, int row);

// Whether a row can be deleted at all (a listed file name is there).
bool RowNamesFile(const std::vector<SearchRow>& rows, int row);

}  // namespace qx::search
