// Whole-file reads and replacing writes.
#include "core/workspace/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

namespace qx {
namespace {

std::string SystemText(int error_number) {
  return std::generic_category().message(error_number);
}

// A name no other writer uses at the same moment, even when two workstations
// write to a shared workspace folder.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
  // There is one generator per process, seeded once from random_device. Sixteen hex digits of its
  // output make the suffix.
  static std::mt19937_64 generator{std::random_device{}()};
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                static_cast<unsigned long long>(generator()));
  std::filesystem::path temporary = target;
  // The suffix is appended to the full file name, so the temporary file sits in the target's own
  // folder.
  temporary += suffix;
  return temporary;
}

std::FILE* OpenFile(const std::filesystem::path& path, bool for_writing) {
#ifdef _WIN32
  // On Windows path::c_str gives wide characters, which _wfopen takes, so the path is not
  // narrowed.
  return _wfopen(path.c_str(), for_writing ? L"wb" : L"rb");
#else
  return std::fopen(path.c_str(), for_writing ? "wb" : "rb");
#endif
}

}  // namespace

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  // The bytes are taken as UTF-8 through u8string rather than through the system's narrow
  // encoding.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::optional<std::string> ReadFileBytes(std::string_view path) {
  std::FILE* file = OpenFile(PathFromUtf8(path), false);
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[8192];
  std::size_t count = 0;
  // Reads in 8 KiB chunks until fread gives 0, which happens at end of file or on an error; ferror
  // then tells the two apart.
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.append(buffer, count);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  // A read error gives nullopt, the same as a file that cannot be opened.
  if (failed) return std::nullopt;
  return bytes;
}

Status WriteFileReplacing(std::string_view path, std::string_view bytes) {
  const std::filesystem::path target = PathFromUtf8(path);
  const std::filesystem::path temporary = TemporaryBeside(target);
  const std::string shown = "\"" + std::string(path) + "\"";

  std::FILE* file = OpenFile(temporary, true);
  if (file == nullptr) return Error{"Cannot create " + shown + ": " + SystemText(errno)};
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  // errno is saved before fclose, which may change it.
  const int write_error = errno;
  const bool closed = std::fclose(file) == 0;
  std::error_code ignored;
  if (!written || !closed) {
    std::filesystem::remove(temporary, ignored);
    // The message names the write's error when the write failed, otherwise the close's error.
    return Error{"Cannot write " + shown + ": " + SystemText(written ? errno : write_error)};
  }
  std::error_code error;
  // The bytes reach the target only by this rename of the finished temporary, so a failed write or
  // close returns before the target is touched.
  std::filesystem::rename(temporary, target, error);
  if (error) {
    // A failed rename also removes the temporary; errors from that removal are ignored.
    std::filesystem::remove(temporary, ignored);
    return Error{"Cannot replace " + shown + ": " + error.message()};
  }
  return Status::Ok();
}

}  // namespace qx
