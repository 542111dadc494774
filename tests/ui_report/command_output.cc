// Running the poppler tools on the files the tests write.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "report_page_fixture.h"

namespace qx::ui::testing {

// Runs the command through the shell with its standard error dropped and returns all it printed. A
// pipe that fails to open, or a command that exits non-zero or not normally, yields an empty
// string.
std::string CommandOutput(const std::string& command) {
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

}  // namespace qx::ui::testing
