/*
 * Checks the typed search criteria and matches file names against them; a failing check returns an
 * Error worded for the user.
 */
#include "search/search_criteria.h"

#include "core/base/text_util.h"

namespace qx::search {

Status CheckJobPrefix(std::string_view prefix) {
  if (prefix.find_first_of("\\/:*?") != std::string_view::npos) {
    return Error{"A Job Number may not hold \\ / : * or ?"};
  }
  return Status::Ok();
}

Result<std::optional<Date>> ParseSinceDate(std::string_view text) {
  // Blank or all-blank text means no earliest date, not an error.
  if (TrimBlanks(text).empty()) return std::optional<Date>();
  const std::optional<Date> date = ParseDate(text);
  if (!date) {
    std::string message = "\"";  // appended: GCC 12 -O3 misreads "\"" + string
    message += text;
    message += "\" is not a date";
    return Error{message};
  }
  return std::optional<Date>(*date);
}

bool MatchesFileName(std::string_view file_name, std::string_view job_prefix,
                     const SearchKind& kind) {
  // A name too short for both parts cannot match: "12.cnc" against prefix "123" and ".cnc" is 6
  // characters, fewer than 7.
  if (file_name.size() < job_prefix.size() + kind.extension.size()) return false;
  return EqualsIgnoreCase(file_name.substr(0, job_prefix.size()), job_prefix) &&
         HasKindExtension(file_name, kind);
}

}  // namespace qx::search
