#include "core/base/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace qx {
namespace {

namespace fs = std::filesystem;

std::optional<std::size_t>& FailureAfterBytes() {
  static std::optional<std::size_t> byte_count;
  return byte_count;
}

std::string SystemText(int error_number) {
  return std::error_code(error_number, std::generic_category()).message();
}

Error SaveError(const fs::path& target, int error_number) {
  return Error{"Cannot save \"" + target.string() + "\": " + SystemText(error_number)};
}

// Writes every byte, going on after interrupted and partial writes. Returns 0
// or the errno of the failure.
int WriteAll(int fd, std::string_view bytes) {
  std::size_t limit = bytes.size();
  bool inject_failure = false;
  if (FailureAfterBytes() && *FailureAfterBytes() < bytes.size()) {
    limit = *FailureAfterBytes();
    inject_failure = true;
  }
  std::size_t done = 0;
  while (done < limit) {
    const ssize_t written = ::write(fd, bytes.data() + done, limit - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(written);
  }
  return inject_failure ? ENOSPC : 0;
}

// Creates a file in `folder` that no other file or save uses; the name starts
// with a dot and the target's name, so a leftover one is easy to recognise.
int CreateTemporary(const fs::path& folder, const std::string& target_name, fs::path& temporary) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder / ("." + target_name + ".qx" + std::to_string(::getpid()) + "-" +
                          std::to_string(++counter) + ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Makes the rename itself durable; a folder that cannot be synced (some file
// systems refuse) does not undo a save that has already replaced the file.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Status SaveFileSafely(const fs::path& target, std::string_view bytes) {
  if (!target.has_filename()) return SaveError(target, EISDIR);

  // A link is followed, so the file it names is replaced and the link stays.
  fs::path real_target = target;
  std::error_code link_error;
  if (fs::is_symlink(target, link_error)) {
    const fs::path resolved = fs::canonical(target, link_error);
    if (!link_error) real_target = resolved;
  }
  const fs::path folder = real_target.has_parent_path() ? real_target.parent_path() : fs::path(".");

  struct stat existing {};
  const bool target_exists = ::stat(real_target.c_str(), &existing) == 0;
  if (target_exists) {
    if (S_ISDIR(existing.st_mode)) return SaveError(target, EISDIR);
    if (::access(real_target.c_str(), W_OK) != 0) return SaveError(target, errno);
  }

  fs::path temporary;
  const int fd = CreateTemporary(folder, real_target.filename().string(), temporary);
  if (fd < 0) return SaveError(target, errno);

  const auto fail = [&](int error_number) -> Status {
    ::unlink(temporary.c_str());
    return SaveError(target, error_number);
  };

  if (const int error_number = WriteAll(fd, bytes); error_number != 0) {
    ::close(fd);
    return fail(error_number);
  }
  // Keeping the old permission bits is best effort: some file systems have none.
  if (target_exists) ::fchmod(fd, existing.st_mode & 07777);
  if (::fsync(fd) != 0) {
    const int error_number = errno;
    ::close(fd);
    return fail(error_number);
  }
  if (::close(fd) != 0) return fail(errno);
  if (::rename(temporary.c_str(), real_target.c_str()) != 0) return fail(errno);
  SyncFolder(folder);
  return Status::Ok();
}

Result<std::string> ReadFileBytes(const fs::path& path) {
  const auto read_error = [&](int error_number) {
    return Error{"Cannot read \"" + path.string() + "\": " + SystemText(error_number)};
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return read_error(errno);
  std::string bytes;
  char buffer[65536];
  while (true) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      const int error_number = errno;
      ::close(fd);
      return read_error(error_number);
    }
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  return bytes;
}

void SetSaveFailureAfterBytesForTesting(std::optional<std::size_t> byte_count) {
  FailureAfterBytes() = byte_count;
}

}  // namespace qx
