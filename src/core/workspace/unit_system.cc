// Loading, storing and switching the unit system.
#include "core/workspace/unit_system.h"

#include <string>

#include "core/base/number_format.h"
#include "core/base/text_util.h"
#include "core/workspace/file_io.h"

namespace qx {
namespace {

// Reads and writes the workspace's measure.opt. ParseMeasureFile skips leading blanks, tabs and
// line ends, takes the run up to the next such character as the first word, and maps it through
// ParseInteger: 1 is metric, 0 is imperial. For example, "\r\n 1 x" gives metric. SaveUnitSystem
// writes the digit and kLineBreak through SaveFileSafely. SwitchUnitSystem calls it before
// changing `current`, so a failed write leaves the choice unchanged.
bool IsWordBreak(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::optional<UnitSystem> ParseMeasureFile(std::string_view bytes) {
  std::size_t start = 0;
  while (start < bytes.size() && IsWordBreak(bytes[start]))
    ++start;
  std::size_t end = start;
  while (end < bytes.size() && !IsWordBreak(bytes[end]))
    ++end;
  const std::optional<long long> number = ParseInteger(bytes.substr(start, end - start));
  if (number == 1) return UnitSystem::kMetric;
  if (number == 0) return UnitSystem::kImperial;
  return std::nullopt;
}

std::optional<UnitSystem> LoadUnitSystem(const WorkspacePaths& paths) {
  const auto bytes = ReadFileBytes(PathFromUtf8(paths.File(kMeasureFileName)));
  if (!bytes) return std::nullopt;
  return ParseMeasureFile(*bytes);
}

Status SaveUnitSystem(const WorkspacePaths& paths, UnitSystem system) {
  std::string line = system == UnitSystem::kMetric ? "1" : "0";
  line += kLineBreak;
  return SaveFileSafely(PathFromUtf8(paths.File(kMeasureFileName)), line);
}

Result<bool> SwitchUnitSystem(UnitSystem& current, UnitSystem clicked,
                              const WorkspacePaths& paths) {
  if (clicked == current) return false;
  if (Status saved = SaveUnitSystem(paths, clicked); !saved) return saved.error();
  current = clicked;
  return true;
}

}  // namespace qx
