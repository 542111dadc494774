// Paper sizes and page macros of recorded reports.
#include "report/recorded_report.h"

#include <utility>

namespace qx {

// A4 is given in millimetres, 210 by 297, and divided by 25.4 into about 8.27 by 11.69 inches;
// Letter in landscape becomes 11 by 8.5.
PageSizeInches PaperInches(PaperSize paper, PageOrientation orientation) {
  PageSizeInches size =
      paper == PaperSize::kA4 ? PageSizeInches{210 / 25.4, 297 / 25.4} : PageSizeInches{8.5, 11};
  if (orientation == PageOrientation::kLandscape) std::swap(size.width, size.height);
  return size;
}

bool HasPageMacros(std::string_view text) {
  return text.find(kCurrentPageMacro) != std::string_view::npos ||
         text.find(kTotalPagesMacro) != std::string_view::npos;
}

// Scans left to right and tries the current-page macro first at each position; numbers written in
// are not scanned again, and every other byte is copied as it is, so UTF-8 passes through
// unchanged.
std::string FillPageMacros(std::string_view text, int page_number, int page_count) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    if (text.starts_with(kCurrentPageMacro)) {
      result += std::to_string(page_number);
      text.remove_prefix(kCurrentPageMacro.size());
    } else if (text.starts_with(kTotalPagesMacro)) {
      result += std::to_string(page_count);
      text.remove_prefix(kTotalPagesMacro.size());
    } else {
      result += text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace qx
