/*
 * Converts between role fonts and 95-byte little-endian records, one per role in kAllFontRoles
 * order, and loads or saves whole font files. A record is applied only after IsSaneFontRecord
 * accepts it. Loading takes the first readable file of the kind's name and the fallback name;
 * saving replaces whichever file the lookup finds.
 */
#include "core/report/font_file.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/base/safe_save.h"
#include "core/base/text_encoding.h"

namespace qx {
namespace {

// Offsets in a record: the face name takes its length byte plus 80 characters, so 4 + 81 puts the
// size at 85.
constexpr std::size_t kColorOffset = 0;
constexpr std::size_t kNameOffset = 4;
constexpr std::size_t kSizeOffset = 85;
constexpr std::size_t kStyleOffset = 89;
constexpr std::size_t kHeightOffset = 90;
constexpr std::size_t kPitchOffset = 94;

constexpr std::uint8_t kBoldBit = 1;
constexpr std::uint8_t kItalicBit = 2;
constexpr std::uint8_t kUnderlineBit = 4;
constexpr std::uint8_t kStrikeOutBit = 8;

// Lowest byte first; the record must already hold offset + 4 bytes. 0x00123456 becomes 56 34 12
// 00.
void PutU32(std::string& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t GetU32(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    // Through unsigned char so a byte of 0x80 or more does not sign-extend into the upper bits.
    value |= static_cast<std::uint32_t>(
                 static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]))
             << (8 * i);
  }
  return value;
}

std::uint8_t GetU8(std::string_view bytes, std::size_t offset) {
  return static_cast<std::uint8_t>(bytes[offset]);
}

ReportColor ColorFromFile(std::uint32_t stored) {
  if ((stored >> 24) == 0xFF) return kBlack;  // a system colour: text on paper is black
  // Any other high byte is dropped: 0x01123456 reads as 0x123456.
  return stored & 0x00FFFFFF;
}

FontPitch PitchFromFile(std::uint8_t stored) {
  switch (stored) {
    case 1:
      return FontPitch::kVariable;
    case 2:
      return FontPitch::kFixed;
    default:
      return FontPitch::kDefault;
  }
}

}  // namespace

std::string EncodeFontRecord(const RoleFont& role) {
  // Zero-filled, so the bytes past the face name and the unused style bits stay 0.
  std::string record(kFontRecordSize, '\0');
  const ReportFont& font = role.font;
  PutU32(record, kColorOffset, font.color);

  std::string name = Utf8ToCp1252(font.name);
  if (name.size() > kFaceNameMaxLength) name.resize(kFaceNameMaxLength);
  record[kNameOffset] = static_cast<char>(name.size());
  std::copy(name.begin(), name.end(), record.begin() + kNameOffset + 1);

  // Rounded to the nearest point, halves away from zero: 10.5 is stored as 11.
  PutU32(record, kSizeOffset,
         static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(font.size))));
  std::uint8_t style = 0;
  if (font.bold) style |= kBoldBit;
  if (font.italic) style |= kItalicBit;
  if (font.underline) style |= kUnderlineBit;
  if (font.strike_out) style |= kStrikeOutBit;
  record[kStyleOffset] = static_cast<char>(style);
  PutU32(record, kHeightOffset, static_cast<std::uint32_t>(role.height));
  record[kPitchOffset] = static_cast<char>(role.pitch);
  return record;
}

bool IsSaneFontRecord(std::string_view record) {
  assert(record.size() >= kFontRecordSize);
  // Read as signed, so only the size's upper limit applies; a stored size of -1 passes here and is
  // then ignored when applied.
  const auto size = static_cast<std::int32_t>(GetU32(record, kSizeOffset));
  const auto height = static_cast<std::int32_t>(GetU32(record, kHeightOffset));
  return size <= kLargestFontSize && height >= -kLargestFontHeight && height <= kLargestFontHeight;
}

RoleFont ApplyFontRecord(const RoleFont& current, std::string_view record) {
  assert(record.size() >= kFontRecordSize);
  if (!IsSaneFontRecord(record)) return current;
  RoleFont role = current;
  ReportFont& font = role.font;
  font.color = ColorFromFile(GetU32(record, kColorOffset));

  // A length byte above 80 reads 80 characters, never into the size field.
  const std::size_t length = std::min<std::size_t>(GetU8(record, kNameOffset), kFaceNameMaxLength);
  const std::string name = Cp1252ToUtf8(record.substr(kNameOffset + 1, length));
  if (!name.empty()) font.name = name;

  const auto size = static_cast<std::int32_t>(GetU32(record, kSizeOffset));
  // Order matters: the size sets the height first, and a nonzero height below then overrides both.
  if (size >= 1) {
    font.size = size;
    role.height = HeightForSize(size);
  }
  const std::uint8_t style = GetU8(record, kStyleOffset);
  // Every style bit is replaced, not merged: a style byte of 0 clears bold from the current font.
  font.bold = (style & kBoldBit) != 0;
  font.italic = (style & kItalicBit) != 0;
  font.underline = (style & kUnderlineBit) != 0;
  font.strike_out = (style & kStrikeOutBit) != 0;

  const auto height = static_cast<std::int32_t>(GetU32(record, kHeightOffset));
  if (height != 0 && SizeForHeight(height) >= 1) {
    role.height = height;
    font.size = SizeForHeight(height);
  }
  role.pitch = PitchFromFile(GetU8(record, kPitchOffset));
  return role;
}

std::string EncodeFontFile(const ReportFonts& fonts) {
  std::string bytes;
  for (FontRole role : kAllFontRoles)
    bytes += EncodeFontRecord(fonts.role(role));
  return bytes;
}

int ApplyFontFile(ReportFonts& fonts, std::string_view bytes) {
  int applied = 0;
  std::size_t offset = 0;
  for (FontRole role : kAllFontRoles) {
    // A tail shorter than 95 bytes stops the loop, so 200 bytes apply at most two records.
    if (bytes.size() < offset + kFontRecordSize) break;
    const std::string_view record = bytes.substr(offset, kFontRecordSize);
    // The offset moves before the check, so a skipped damaged record keeps later records aligned.
    offset += kFontRecordSize;
    if (!IsSaneFontRecord(record)) continue;
    fonts.SetRole(role, ApplyFontRecord(fonts.role(role), record));
    ++applied;
  }
  return applied;
}

FontLoadOutcome LoadReportFonts(ReportFonts& fonts, const std::filesystem::path& fonts_folder,
                                std::string_view file_name, const FileLookup& lookup) {
  const std::pair<std::string_view, FontFileSource> candidates[] = {
      {file_name, FontFileSource::kKindFile},
      {kFallbackFontFile, FontFileSource::kFallbackFile},
  };
  for (const auto& [name, source] : candidates) {
    // An empty kind name goes straight to the fallback file.
    if (name.empty()) continue;
    const auto path = lookup(fonts_folder, name);
    if (!path) continue;
    const auto bytes = ReadFileBytes(*path);
    if (!bytes) continue;
    // A file that was read ends the search even when it applies no record.
    return FontLoadOutcome{source, *path, ApplyFontFile(fonts, bytes.value())};
  }
  return FontLoadOutcome{};
}

Result<std::filesystem::path> SaveReportFonts(const ReportFonts& fonts,
                                              const std::filesystem::path& fonts_folder,
                                              std::string_view file_name,
                                              const FileLookup& lookup) {
  const auto existing = lookup(fonts_folder, file_name);
  // An existing file keeps the case of its name; otherwise the name is used as given.
  const std::filesystem::path target =
      existing
          ? *existing
          : fonts_folder / std::filesystem::path(std::u8string(file_name.begin(), file_name.end()));
  Status saved = SaveFileSafely(target, EncodeFontFile(fonts));
  if (!saved) return saved.error();
  return target;
}

}  // namespace qx
