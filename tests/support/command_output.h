// Running a command-line tool (the poppler tools pdfinfo, pdftotext, ...) on
// a file a test wrote, and reading what it prints.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace qx::testing {

// What a shell command writes to its standard output; "" when it fails.
inline std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer;
  std::size_t count;
  while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    output.append(buffer.data(), count);
  const int status = ::pclose(pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return output;
}

// The path as one shell word (test folders hold no quote marks).
inline std::string Quoted(const std::filesystem::path& path) {
  // Appended: GCC 12 at -O3 wrongly warns (-Wrestrict) about "'" + std::string.
  std::string word = "'";
  word += path.string();
  word += '\'';
  return word;
}

}  // namespace qx::testing
