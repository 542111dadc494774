// The report font file (fonts/<name>): six records of 95 bytes, one per font
// role in role order, no header, little-endian:
//   0  u32  colour (0x00BBGGRR)
//   4  81   face name: length byte and up to 80 Windows-1252 characters
//   85 i32  size in points
//   89 u8   style bits: 0 bold, 1 italic, 2 underline, 3 strike-out
//   90 i32  height in pixels (negative: character height)
//   94 u8   pitch: 0 default, 1 variable, 2 fixed
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/result.h"
#include "core/report/file_lookup.h"
#include "core/report/report_fonts.h"

namespace qx {

inline constexpr std::size_t kFontRecordSize = 95;
inline constexpr std::size_t kFaceNameMaxLength = 80;
inline constexpr std::string_view kFallbackFontFile = "q3.fnt";

// The largest font a font dialog offers, in points, and its character height
// in pixels. A record beyond them is damaged, not a font anyone chose.
inline constexpr int kLargestFontSize = 1638;
inline constexpr int kLargestFontHeight = 2184;

// One record built from a role font; the face name is cut to 80 characters.
std::string EncodeFontRecord(const RoleFont& font);

// A role font with one record applied over `current`: colour, face name,
// size, style, then the height, which wins over the size when it is given
// (not 0), then the pitch. An empty face name or a size below 1 keeps the
// current one. System colours (high byte set, such as the font dialog's
// "window text") print black. A damaged record (see IsSaneFontRecord) leaves
// `current` as it is.
RoleFont ApplyFontRecord(const RoleFont& current, std::string_view record);

// False for a damaged record: a size above kLargestFontSize, or a height
// beyond kLargestFontHeight either way. Such a record is not applied.
bool IsSaneFontRecord(std::string_view record);

std::string EncodeFontFile(const ReportFonts& fonts);
// Applies the whole records present, in role order, and gives the number
// applied; the roles after them, and the role of a damaged record, keep their
// fonts.
int ApplyFontFile(ReportFonts& fonts, std::string_view bytes);

enum class FontFileSource { kKindFile, kFallbackFile, kNone };
struct FontLoadOutcome {
  FontFileSource source = FontFileSource::kNone;
  std::filesystem::path path;  // the file read, if any
  int records = 0;             // records applied
};

// Loads the fonts from `file_name` in the fonts folder, else from "q3.fnt",
// else keeps the current fonts. Nothing is reported: a missing file is normal.
FontLoadOutcome LoadReportFonts(ReportFonts& fonts, const std::filesystem::path& fonts_folder,
                                std::string_view file_name,
                                const FileLookup& lookup = ExactFileLookup);

// Writes the six fonts to `file_name` in the fonts folder (replacing the file
// the lookup finds, whatever the case of its name) and gives the file written.
// The error names the file.
Result<std::filesystem::path> SaveReportFonts(const ReportFonts& fonts,
                                              const std::filesystem::path& fonts_folder,
                                              std::string_view file_name,
                                              const FileLookup& lookup = ExactFileLookup);

}  // namespace qx
