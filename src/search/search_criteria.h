// What the search lists: the folder, the job number prefix, the earliest
// file date and the ticked kinds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/date.h"
#include "core/base/result.h"
#include "search/search_kinds.h"

namespace qx::search {

struct SearchCriteria {
  std::string folder;                          // the "Look In" folder
  std::string job_prefix;                      // file names begin with it
  std::optional<Date> since;                   // files last modified on or after this day
  std::array<bool, kSearchKindCount> kinds{};  // ticked, in check-list order
};

// The prefix is part of a file name pattern: a path separator, drive colon or
// wildcard would list (and let open and delete act on) files of other
// folders, so they are refused with a message for the user.
Status CheckJobPrefix(std::string_view prefix);

// The "Min. File Date" as typed: empty is no limit; anything else must be a
// date the program reads, or an Error for the user.
Result<std::optional<Date>> ParseSinceDate(std::string_view text);

// True when a file of this name belongs in the list for kind `kind`: it
// begins with the job prefix and ends with the kind's extension, both in any
// case, as the workstation's file name patterns match.
bool MatchesFileName(std::string_view file_name, std::string_view job_prefix,
                     const SearchKind& kind);

}  // namespace qx::search
