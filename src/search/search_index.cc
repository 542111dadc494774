/*
 * Lists the matching files of a folder and turns them into search rows. ListFiles walks the folder
 * once and gives each file at most one kind. Rebuild then reads each listed file's header into a
 * row, checking the cancel flag before each file and reporting progress in steps. Errors are
 * collected rather than ending the run, except for a folder that cannot be read.
 */
#include "search/search_index.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "search/header_readers.h"

namespace qx::search {
namespace {

// Progress is reported in steps, so that a window is not flooded.
constexpr int kProgressStep = 256;

}  // namespace

std::filesystem::path FilePath(const std::string& folder, const std::string& file_name) {
  return std::filesystem::path(folder) / file_name;
}

Result<std::vector<ListedFile>> ListFiles(const SearchCriteria& criteria) {
  std::vector<ListedFile> files;
  std::error_code error;
  // An empty folder setting means the current directory; the error_code overloads report a failing
  // folder instead of throwing.
  std::filesystem::directory_iterator entries(
      criteria.folder.empty() ? std::filesystem::path(".") : std::filesystem::path(criteria.folder),
      error);
  if (error) return Error{"cannot read the folder " + criteria.folder + ": " + error.message()};
  // increment with an error code leaves a read failure in `error`, and the check at the top of the
  // loop returns it.
  for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    if (error) return Error{"cannot read the folder " + criteria.folder + ": " + error.message()};
    const std::string name = entries->path().filename().string();
    // The first ticked kind whose pattern matches takes the file. Every way out of the inner loop
    // breaks, so a file is listed at most once, and a non-regular or too-old file is not tried
    // against later kinds.
    for (int kind = 0; kind < kSearchKindCount; ++kind) {
      if (!criteria.kinds[kind] ||
          !MatchesFileName(name, criteria.job_prefix, kSearchKinds[kind])) {
        continue;
      }
      std::error_code entry_error;
      if (!entries->is_regular_file(entry_error)) break;
      const auto written = entries->last_write_time(entry_error);
      if (entry_error) break;
      // The file clock is converted to system time before it is reduced to a calendar day.
      const Date modified = DateOf(std::chrono::file_clock::to_sys(written));
      // A file modified on the day itself is listed.
      if (criteria.since && modified < *criteria.since) break;
      files.push_back({name, kind, modified});
      break;
    }
  }
  // Sorts by kind index, then by name in byte order, so the list follows the check list.
  std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
    return a.kind != b.kind ? a.kind < b.kind : a.name < b.name;
  });
  return files;
}

RebuildResult Rebuild(const SearchCriteria& criteria, const std::atomic<bool>* cancel,
                      const ProgressCallback& progress) {
  RebuildResult result;
  Result<std::vector<ListedFile>> files = ListFiles(criteria);
  if (!files) {
    result.errors.push_back(files.error());
    return result;
  }
  const int total = static_cast<int>(files->size());
  if (progress) progress(0, total);
  result.rows.reserve(files->size());
  for (int i = 0; i < total; ++i) {
    // Checked before each file; the rows built so far are returned with the result.
    if (cancel && cancel->load(std::memory_order_relaxed)) {
      result.cancelled = true;
      return result;
    }
    const ListedFile& file = (*files)[i];
    SearchRow& row = result.rows.emplace_back();
    row.kind = file.kind;
    row.cells[kFileNameColumn] = file.name;
    row.cells[kFileDateColumn] = FormatDisplayDate(file.modified);
    row.cells[kFileTypeColumn] = kSearchKinds[file.kind].name;
    const std::filesystem::path path = FilePath(criteria.folder, file.name);
    // A failed header read still keeps the row with its name, date and type.
    if (!ReadHeader(path, kSearchKinds[file.kind], row)) {
      result.errors.push_back(Error{"error loading file type " + path.string()});
    }
    // Reports after every 256th file. The final call below covers any remainder, so 600 files give
    // the calls 0, 256, 512 and 600.
    if (progress && (i + 1) % kProgressStep == 0) progress(i + 1, total);
  }
  if (progress) progress(total, total);
  return result;
}

void RemoveKindRows(std::vector<SearchRow>& rows, int kind) {
  std::erase_if(rows, [kind](const SearchRow& row) { return row.kind == kind; });
}

}  // namespace qx::search
