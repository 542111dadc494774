// The one way a data file reaches the disk. The new bytes go to a temporary
// file beside the target, are flushed to the device, and only then replace the
// target in one rename, so a save that fails midway (disk full, folder gone,
// permission refused) leaves the previous file exactly as it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace qx {

// Replaces (or creates) `target` with `bytes`. The temporary file is created in
// the target's folder, written in full, fsync'ed, given the permission bits of
// the existing target (a new file gets the usual 0666 less the umask) and
// renamed over the target. A target that exists but is not writable is left
// alone: the user protected it. On failure the temporary file is removed and
// the Error names the file and the system's own error text.
Status SaveFileSafely(const std::filesystem::path& target, std::string_view bytes);

// The whole content of a file; the Error names the file and the system's text.
Result<std::string> ReadFileBytes(const std::filesystem::path& path);

// Tests only: every following save writes this many bytes of its temporary
// file and then fails as a full disk does; std::nullopt writes normally again.
void SetSaveFailureAfterBytesForTesting(std::optional<std::size_t> byte_count);

}  // namespace qx
