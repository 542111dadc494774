// Finding the letterhead logo.
#include "core/workspace/letterhead.h"

#include <filesystem>
#include <system_error>

#include "core/workspace/file_io.h"

namespace qx {

// Builds the logo's path through the workspace paths and marks it found only if a regular file is
// there; a filesystem error counts as not found.
Letterhead FindLetterhead(const WorkspacePaths& paths) {
  Letterhead letterhead;
  letterhead.path = paths.File(kLetterheadFileName);
  std::error_code error;
  letterhead.found = std::filesystem::is_regular_file(PathFromUtf8(letterhead.path), error);
  return letterhead;
}

}  // namespace qx
