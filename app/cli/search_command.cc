/*
 * Runs `quarnix-cli search`: turns the parsed request into search criteria, rebuilds the folder's
 * rows, sorts them when a column was chosen, and prints them as a JSON array of objects keyed by
 * column title. Errors collected during the rebuild are written after the JSON and set exit status
 * 1, while the rows are still printed.
 */
#include "cli/search_command.h"

#include <nlohmann/json.hpp>

#include "search/search_index.h"
#include "search/search_sort.h"

namespace qx::cli {

int RunSearch(const SearchRequest& request, std::ostream& out, std::ostream& errors) {
  search::SearchCriteria criteria;
  criteria.folder = request.folder;
  criteria.job_prefix = request.job_prefix;
  // A --since that does not parse is a usage error (exit 2) reported here, since ParseSearch
  // stores the value unchecked.
  const Result<std::optional<Date>> since = search::ParseSinceDate(request.since);
  if (!since) {
    errors << "quarnix-cli search: --since: " << since.error().message << '\n';
    return kExitUsage;
  }
  criteria.since = *since;
  // No --kinds means every kind; otherwise only the listed indexes are set.
  if (request.kinds.empty()) criteria.kinds.fill(true);
  for (int kind : request.kinds)
    criteria.kinds[kind] = true;

  search::RebuildResult result = search::Rebuild(criteria);
  if (request.sort_column) {
    search::SortRows(result.rows,
                     {*request.sort_column, request.descending ? search::SortOrder::kDescending
                                                               : search::SortOrder::kAscending});
  }
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const search::SearchRow& row : result.rows) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (int column = 0; column < search::kColumnCount; ++column)
      object[std::string(search::kColumnTitles[column])] = row.cells[column];
    rows.push_back(std::move(object));
  }
  out << rows.dump(2) << '\n';
  for (const Error& error : result.errors)
    errors << "quarnix-cli: " << error.message << '\n';
  return result.errors.empty() ? kExitSuccess : kExitFailure;
}

}  // namespace qx::cli
