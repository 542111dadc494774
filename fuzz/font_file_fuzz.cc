// Report font files (fonts/<name>): six 95-byte records, any bytes.
#include <cmath>

#include "core/report/font_file.h"
#include "core/report/report_fonts.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  ReportFonts fonts;
  ApplyFontFile(fonts, fuzz::Bytes(data, size));
  for (FontRole role : kAllFontRoles) {
    const RoleFont& font = fonts.role(role);
    QX_FUZZ_CHECK(std::isfinite(font.font.size) && font.font.size >= 1);
    QX_FUZZ_CHECK(font.font.size <= kLargestFontSize);
    QX_FUZZ_CHECK(std::abs(font.height) <= kLargestFontHeight);
  }

  // Saved and loaded again, the fonts stay as loaded.
  ReportFonts reloaded;
  QX_FUZZ_CHECK(ApplyFontFile(reloaded, EncodeFontFile(fonts)) == kFontRoleCount);
  QX_FUZZ_CHECK(reloaded == fonts);
  return 0;
}
