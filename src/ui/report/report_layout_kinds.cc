/*
 * Tells the Report page whether a document's kind has its own report layout options window; no
 * kind at all gives false.
 */
#include "ui/report/report_layout_kinds.h"

namespace qx::ui {

bool HasReportLayoutOptions(std::optional<TestKind> kind) {
  if (!kind) return false;
  switch (*kind) {
    case TestKind::kAsphalt:
    case TestKind::kConcrete:
    case TestKind::kDensities:
    case TestKind::kHydrometer:
    case TestKind::kSieve:
      return true;
    case TestKind::kAtterberg:
    case TestKind::kCoring:
    case TestKind::kLog:
    case TestKind::kProctor:
      return false;
  }
  // Reached only for a value that matches none of the listed enumerators.
  return false;
}

}  // namespace qx::ui
