// The three header readers of the search: each fills the Job Number, Report,
// Report Date, Client and Description of a row from the first bytes of a data
// file, through the same text, record and value-stream readers that open the
// files, so the list shows the headers as the files hold them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/result.h"
#include "search/search_kinds.h"
#include "search/search_row.h"

namespace qx::search {

// Bytes a header needs in almost every file; a longer header is read again
// whole (see ReadHeader).
inline constexpr std::size_t kHeaderPrefixBytes = 4096;

enum class HeaderParse {
  kComplete,   // every header field was found in the bytes given
  kNeedsMore,  // the bytes ran out before the header did
};

// Each reads the header from `bytes` (the start of a file) into columns 3-7.
// `more_follows` says the file goes on past `bytes`. The bytes are handed
// over, not copied: a rebuild reads thousands of them.
HeaderParse ReadTextHeader(std::string bytes, bool more_follows, bool asphalt, SearchRow& row);
HeaderParse ReadRecordHeader(std::string bytes, bool more_follows, SearchRow& row);
HeaderParse ReadConcreteHeader(std::string bytes, bool more_follows, SearchRow& row);

// Reads the header of the file at `path` of kind `kind` into `row`, reading
// only its first kHeaderPrefixBytes unless the header goes on past them. A
// file that cannot be opened or read is an Error naming it; the row's header
// columns then stay empty.
Status ReadHeader(const std::filesystem::path& path, const SearchKind& kind, SearchRow& row);

// Up to `limit` bytes from the start of a file, and whether the file holds
// more: the plain read the header readers build on.
struct FilePrefix {
  std::string bytes;
  bool more_follows = false;
};
Result<FilePrefix> ReadFilePrefix(const std::filesystem::path& path, std::size_t limit);

}  // namespace qx::search
