// The six report fonts, their file records, loading with the q3.fnt fallback,
// saving, and the "<" / ">" text size step.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/base/text_util.h"
#include "core/report/font_file.h"
#include "core/report/report_fonts.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

using testing::TempFolder;

// A set unlike the defaults in every field of every role.
ReportFonts UnusualFonts() {
  // Every role gets its own face, size (7 + i) and style bits, so a load that mixes up roles or
  // drops a field fails the equality checks.
  ReportFonts fonts;
  int i = 0;
  for (FontRole role : kAllFontRoles) {
    RoleFont font = MakeRoleFont("Face " + std::to_string(i), 7 + i, i % 2 == 0);
    font.font.italic = i % 3 == 0;
    font.font.underline = i == 2;
    font.font.strike_out = i == 5;
    font.font.color = 0x00102030u + static_cast<ReportColor>(i);
    font.pitch = static_cast<FontPitch>(i % 3);
    fonts.SetRole(role, font);
    ++i;
  }
  return fonts;
}

// By default, every role is black Arial with the height HeightForSize gives for its size.
TEST(ReportFonts, Defaults) {
  struct Case {
    FontRole role;
    double size;
    bool bold;
  };
  const Case cases[] = {{FontRole::kName, 18, true},       {FontRole::kAddress, 8, false},
                        {FontRole::kSystemText, 10, true}, {FontRole::kUserText, 10, false},
                        {FontRole::kDisclaimer, 8, false}, {FontRole::kTitle, 18, true}};
  const ReportFonts fonts;
  for (const Case& c : cases) {
    const RoleFont& font = fonts.role(c.role);
    EXPECT_EQ(font.font.name, "Arial") << FontRoleName(c.role);
    EXPECT_EQ(font.font.size, c.size) << FontRoleName(c.role);
    EXPECT_EQ(font.font.bold, c.bold) << FontRoleName(c.role);
    EXPECT_EQ(font.font.color, kBlack);
    EXPECT_EQ(font.height, HeightForSize(c.size));
  }
}

// Record offsets: colour little-endian from 0, a length byte at 4 followed by the name, size at
// 85, style bits at 89 (bold 1, underline 4, so 0b101), and height at 90 to 93. A height of -16
// stores 0xF0 followed by three 0xFF bytes. Pitch is at 94.
TEST(FontFile, RecordLayout) {
  RoleFont font = MakeRoleFont("Arial", 12, true);
  font.font.underline = true;
  font.font.color = 0x00A0B0C0;
  font.pitch = FontPitch::kFixed;
  const std::string record = EncodeFontRecord(font);
  ASSERT_EQ(record.size(), kFontRecordSize);
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(record[i]); };
  EXPECT_EQ(byte(0), 0xC0);  // colour, little-endian
  EXPECT_EQ(byte(2), 0xA0);
  EXPECT_EQ(byte(4), 5);  // length of "Arial"
  EXPECT_EQ(record.substr(5, 5), "Arial");
  EXPECT_EQ(byte(85), 12);        // size
  EXPECT_EQ(byte(89), 0b101);     // bold, underline
  EXPECT_EQ(byte(90), 256 - 16);  // height -16 ...
  EXPECT_EQ(byte(93), 0xFF);      // ... as a signed 32-bit number
  EXPECT_EQ(byte(94), 2);         // fixed pitch
}

// A negative height is a character height in pixels, read at 0.75 pt each: 13 px gives 9.75 pt,
// rounded to 10. A positive height is a cell height: 23 px gives 17.25 pt, and 17.25 / 1.15 = 15.
// When both are 0, the 10 the font already has stays.
TEST(FontFile, HeightWinsOverSizeWhenGiven) {
  struct Case {
    std::int32_t size;
    std::int32_t height;
    double expected_size;
  };
  const Case cases[] = {
      {12, -13, 10},               // character height 13 px = 9.75 pt, whole points
      {12, -16, 12}, {12, 0, 12},  // no height: the size stands
      {12, 23, 15},                // cell height 23 px = 17.25 pt, over 1.15
      {0, 0, 10},                  // neither: the current size stays
  };
  for (const Case& c : cases) {
    RoleFont stored = MakeRoleFont("Arial", 1, false);
    std::string record = EncodeFontRecord(stored);
    for (int i = 0; i < 4; ++i) {
      // These writes overwrite the encoded size and height with the case's values, lowest byte
      // first.
      record[85 + static_cast<std::size_t>(i)] = static_cast<char>((c.size >> (8 * i)) & 0xFF);
      record[90 + static_cast<std::size_t>(i)] = static_cast<char>((c.height >> (8 * i)) & 0xFF);
    }
    const RoleFont applied = ApplyFontRecord(MakeRoleFont("Arial", 10, false), record);
    EXPECT_EQ(applied.font.size, c.expected_size) << c.size << " / " << c.height;
  }
}

// The first four bytes are replaced by the value the comment calls window text. The result is
// black, not the red the font held before.
TEST(FontFile, SystemColoursPrintBlack) {
  RoleFont font = MakeRoleFont("Arial", 10, false);
  std::string record = EncodeFontRecord(font);
  record.replace(0, 4, std::string("\x08\x00\x00\xFF", 4));  // "window text"
  font.font.color = kRed;
  EXPECT_EQ(ApplyFontRecord(font, record).font.color, kBlack);
}

// The saved file holds exactly six fixed-size records. Loading reports the kind's own file and six
// records.
TEST(FontFile, SaveAndReloadKeepsAllSixRoles) {
  const TempFolder folder;
  const ReportFonts saved = UnusualFonts();
  ASSERT_TRUE(SaveReportFonts(saved, folder.path(), "SieveQ3.fnt").ok());
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "SieveQ3.fnt"), 6 * kFontRecordSize);

  ReportFonts loaded;
  const FontLoadOutcome outcome = LoadReportFonts(loaded, folder.path(), "SieveQ3.fnt");
  EXPECT_EQ(outcome.source, FontFileSource::kKindFile);
  EXPECT_EQ(outcome.records, 6);
  EXPECT_EQ(loaded, saved);
}

// The 82-character name is cut to 80 characters, with é counted as one. Roles left at their
// defaults keep Arial.
TEST(FontFile, FaceNameIsCutToEightyCharacters) {
  const TempFolder folder;
  ReportFonts fonts;
  RoleFont title = fonts.role(FontRole::kTitle);
  title.font.name = std::string(79, 'x') + "éyz";  // é is one character in the file
  fonts.SetRole(FontRole::kTitle, title);
  ASSERT_TRUE(SaveReportFonts(fonts, folder.path(), "a.fnt").ok());

  ReportFonts loaded;
  LoadReportFonts(loaded, folder.path(), "a.fnt");
  EXPECT_EQ(loaded.TitleFont().name, std::string(79, 'x') + "é");
  EXPECT_EQ(loaded.NameFont().name, "Arial");
}

// When the kind has no file of its own, q3.fnt in the same folder is used. When that is gone too,
// the source is kNone and the fonts are left as they were.
TEST(FontFile, KindWithoutItsOwnFileUsesQ3ThenKeepsTheFonts) {
  const TempFolder folder;
  const ReportFonts fallback = UnusualFonts();
  ASSERT_TRUE(SaveReportFonts(fallback, folder.path(), "q3.fnt").ok());

  ReportFonts fonts;
  FontLoadOutcome outcome = LoadReportFonts(fonts, folder.path(), "LogQ3.fnt");
  EXPECT_EQ(outcome.source, FontFileSource::kFallbackFile);
  EXPECT_EQ(fonts, fallback);

  std::filesystem::remove(folder.path() / "q3.fnt");
  fonts = ReportFonts();
  outcome = LoadReportFonts(fonts, folder.path(), "LogQ3.fnt");
  EXPECT_EQ(outcome.source, FontFileSource::kNone);
  EXPECT_EQ(fonts, ReportFonts());
}

// Only whole records are applied, in role order, so Name and Address load. The 40 bytes of the
// third record are ignored.
TEST(FontFile, ShortFileAppliesTheRecordsPresent) {
  const TempFolder folder;
  const ReportFonts unusual = UnusualFonts();
  // Two whole records and part of a third.
  const std::string bytes = EncodeFontFile(unusual).substr(0, 2 * kFontRecordSize + 40);
  folder.Write("short.fnt", bytes);

  ReportFonts fonts;
  const FontLoadOutcome outcome = LoadReportFonts(fonts, folder.path(), "short.fnt");
  EXPECT_EQ(outcome.records, 2);
  EXPECT_EQ(fonts.role(FontRole::kName), unusual.role(FontRole::kName));
  EXPECT_EQ(fonts.role(FontRole::kAddress), unusual.role(FontRole::kAddress));
  EXPECT_EQ(fonts.role(FontRole::kSystemText), ReportFonts().role(FontRole::kSystemText));
  EXPECT_EQ(fonts.role(FontRole::kTitle), ReportFonts().role(FontRole::kTitle));
}

// A damaged record (a size or height no font dialog gives) is not applied:
// its role keeps its font, and the records around it still load.
TEST(FontFile, DamagedRecordsKeepTheirRoleFont) {
  struct Case {
    std::int32_t size;
    std::int32_t height;
    bool applied;
  };
  const Case cases[] = {
      {0x60000000, 0, false},  // its pixel height would overflow
      {1639, 0, false},        // one point past the largest
      {12, INT32_MIN, false},  // no magnitude at all
      {12, -2185, false},      // one pixel past the largest
      {12, 2185, false},       // the same as a cell height
      {INT32_MAX, INT32_MAX, false},
      {1638, 0, true},    // the largest a font dialog gives
      {12, -2184, true},  // its character height
      {-5, 23, true},     // a size below 1 only leaves the size to the height
  };
  const ReportFonts unusual = UnusualFonts();
  for (const Case& c : cases) {
    std::string bytes = EncodeFontFile(unusual);
    // The damage goes into the third record, System Text.
    const std::size_t record = 2 * kFontRecordSize;
    for (int i = 0; i < 4; ++i) {
      const auto at = static_cast<std::size_t>(i);
      bytes[record + 85 + at] =
          static_cast<char>((static_cast<std::uint32_t>(c.size) >> (8 * i)) & 0xFF);
      bytes[record + 90 + at] =
          static_cast<char>((static_cast<std::uint32_t>(c.height) >> (8 * i)) & 0xFF);
    }
    ReportFonts fonts;
    EXPECT_EQ(ApplyFontFile(fonts, bytes), c.applied ? 6 : 5) << c.size << " / " << c.height;
    EXPECT_EQ(fonts.role(FontRole::kSystemText) == ReportFonts().role(FontRole::kSystemText),
              !c.applied)
        << c.size << " / " << c.height;
    EXPECT_EQ(fonts.role(FontRole::kName), unusual.role(FontRole::kName));
    EXPECT_EQ(fonts.role(FontRole::kTitle), unusual.role(FontRole::kTitle));
    EXPECT_LE(fonts.SystemTextFont().size, kLargestFontSize);
  }
}

// Without a lookup, "proctorq3.fnt" does not find the saved "ProctorQ3.fnt". The case-blind lookup
// does.
TEST(FontFile, LookupFindsAndReplacesAFileSpeltDifferently) {
  const TempFolder folder;
  ASSERT_TRUE(SaveReportFonts(UnusualFonts(), folder.path(), "ProctorQ3.fnt").ok());
  const FileLookup any_case = [](const std::filesystem::path& dir,
                                 std::string_view name) -> std::optional<std::filesystem::path> {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (EqualsIgnoreCase(entry.path().filename().string(), name)) return entry.path();
    }
    return std::nullopt;
  };

  ReportFonts fonts;
  EXPECT_EQ(LoadReportFonts(fonts, folder.path(), "proctorq3.fnt").source, FontFileSource::kNone);
  EXPECT_EQ(LoadReportFonts(fonts, folder.path(), "proctorq3.fnt", any_case).source,
            FontFileSource::kKindFile);

  // Saving through the lookup overwrites the existing "ProctorQ3.fnt" rather than adding a second
  // file, which the reload of the defaults shows.
  ASSERT_TRUE(SaveReportFonts(ReportFonts(), folder.path(), "proctorq3.fnt", any_case).ok());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "proctorq3.fnt"));
  ReportFonts reloaded = UnusualFonts();
  LoadReportFonts(reloaded, folder.path(), "ProctorQ3.fnt");
  EXPECT_EQ(reloaded, ReportFonts());
}

// A save into a folder that does not exist fails, and the message names the file.
TEST(FontFile, SavingIntoAMissingFolderFailsWithItsName) {
  const TempFolder folder;
  const auto saved = SaveReportFonts(ReportFonts(), folder.path() / "fonts", "SieveQ3.fnt");
  ASSERT_FALSE(saved.ok());
  EXPECT_NE(saved.error().message.find("SieveQ3.fnt"), std::string::npos);
}

// StepTextSize sets System and User Text both to the System Text size plus the step, and returns
// the new size. A step past 6 or 14 returns nullopt and changes nothing, so User Text keeps its 9.
TEST(ReportFonts, TextSizeStepStaysWithinSixToFourteen) {
  struct Case {
    double size;
    int step;
    std::optional<double> result;
  };
  const Case cases[] = {{10, +1, 11},          {10, -1, 9},  {14, +1, std::nullopt},
                        {6, -1, std::nullopt}, {13, +1, 14}, {7, -1, 6}};
  for (const Case& c : cases) {
    ReportFonts fonts;
    fonts.SetSize(FontRole::kSystemText, c.size);
    fonts.SetSize(FontRole::kUserText, 9);
    EXPECT_EQ(fonts.StepTextSize(c.step), c.result) << c.size << " " << c.step;
    const double expected = c.result.value_or(c.size);
    EXPECT_EQ(fonts.SystemTextFont().size, expected);
    EXPECT_EQ(fonts.UserTextFont().size, c.result ? expected : 9);
    EXPECT_EQ(fonts.role(FontRole::kSystemText).height, HeightForSize(expected));
  }
  EXPECT_EQ(FontSizeToolTip(11), "Font Size 11");
}

// The default 10 stepped up to 11 is written to the file and read back as User Text's size.
TEST(ReportFonts, SteppedSizeSurvivesSaveAndReload) {
  const TempFolder folder;
  ReportFonts fonts;
  ASSERT_TRUE(fonts.StepTextSize(+1));
  ASSERT_TRUE(SaveReportFonts(fonts, folder.path(), "q3.fnt").ok());
  ReportFonts loaded;
  LoadReportFonts(loaded, folder.path(), "q3.fnt");
  EXPECT_EQ(loaded.UserTextFont().size, 11);
}

}  // namespace
}  // namespace qx
