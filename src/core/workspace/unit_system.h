// The program-wide unit system, metric or imperial, kept per workspace in
// configs/measure.opt: one line holding "1" (metric) or "0" (imperial).
#pragma once

#include <optional>
#include <string_view>

#include "core/base/result.h"
#include "core/workspace/workspace_paths.h"

namespace qx {

enum class UnitSystem { kMetric, kImperial };

inline constexpr std::string_view kMeasureFileName = "configs/measure.opt";

// The system named by the first word of measure.opt's bytes: 1 metric, 0
// imperial. Anything else (no word, a word that is not a whole number,
// another number) names none.
std::optional<UnitSystem> ParseMeasureFile(std::string_view bytes);

// The workspace's stored system; nullopt when measure.opt is missing, cannot
// be read or names no system, so that the current choice stays.
std::optional<UnitSystem> LoadUnitSystem(const WorkspacePaths& paths);

// Rewrites measure.opt with "1" or "0" and CR LF.
Status SaveUnitSystem(const WorkspacePaths& paths, UnitSystem system);

// Option > Metric or Option > Imperial. Clicking the system already in use
// writes nothing and gives false; otherwise measure.opt is rewritten first
// and `current` changes only when that succeeded, giving true (the report is
// then drawn again if it is showing).
Result<bool> SwitchUnitSystem(UnitSystem& current, UnitSystem clicked, const WorkspacePaths& paths);

}  // namespace qx
