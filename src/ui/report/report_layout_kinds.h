// The kinds whose report layout has its own options window, opened by the
// Report page's "Layout" button.
#pragma once

#include <optional>

#include "core/document/test_kind.h"

namespace qx::ui {

// Densities, Sieve, Hydrometer, Concrete and Asphalt.
bool HasReportLayoutOptions(std::optional<TestKind> kind);

}  // namespace qx::ui
