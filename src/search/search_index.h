// Building the search list: the folder's data files of the ticked kinds with
// their headers. The rebuild runs without any window, so the window can run
// it off its own thread, follow its progress and cancel it.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/base/date.h"
#include "core/base/result.h"
#include "search/search_criteria.h"
#include "search/search_row.h"

namespace qx::search {

struct ListedFile {
  std::string name;  // without its folder
  int kind = 0;      // index into kSearchKinds
  Date modified;     // the day of the last modification
};

// The files of the folder that the criteria list, kind by kind in check-list
// order and by name within a kind. Only regular files are listed. A folder
// that cannot be read is an Error.
Result<std::vector<ListedFile>> ListFiles(const SearchCriteria& criteria);

// The path of a listed file name in the "Look In" folder.
std::filesystem::path FilePath(const std::string& folder, const std::string& file_name);

struct RebuildResult {
  std::vector<SearchRow> rows;
  // One per unreadable file ("error loading file type " and its path) or
  // unreadable folder, to be shown together at the end.
  std::vector<Error> errors;
  bool cancelled = false;
};

// Called now and then with the files done and the files listed.
using ProgressCallback = std::function<void(int done, int total)>;

// Lists the files and reads their headers. When `cancel` becomes true the
// rebuild stops soon and returns what it has, marked cancelled.
RebuildResult Rebuild(const SearchCriteria& criteria, const std::atomic<bool>* cancel = nullptr,
                      const ProgressCallback& progress = {});

// Unticking a kind: removes that kind's rows and keeps every other row.
void RemoveKindRows(std::vector<SearchRow>& rows, int kind);

}  // namespace qx::search
