// The ".ash" text data file: hand-computed byte images, the markers only
// where the layout puts them, and what an open recomputes and keeps.
#include "kinds/asphalt/asphalt_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "core/files/headings_section.h"
#include "core/files/text_file_writer.h"
#include "kinds/all_kinds.h"
#include "kinds/asphalt/asphalt_page.h"
#include "support/fake_kind_context.h"
#include "support/temp_folder.h"

namespace qx::asphalt {
namespace {

using Lines = std::vector<std::string>;

// Every line ends in CR LF, the last one included; an empty list gives an empty string.
std::string Bytes(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

// The expected headings section comes from WriteHeadings itself in the kSlots14And6 layout, so the
// byte-image tests check only what the asphalt file writes around it.
std::string HeadingsBytes(const HeadingTexts& headings) {
  TextFileWriter writer;
  WriteHeadings(writer, headings, HeadingsLayout::kSlots14And6);
  return writer.Bytes();
}

void Append(Lines& lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}
Lines Empty(int count) {
  return Lines(static_cast<std::size_t>(count), "");
}

// Everything after the headings section of a blank document, up to the
// extraction part.
Lines BlankFront() {
  Lines lines = Empty(7);  // the one gradation row
  lines.push_back("||");
  Append(lines, {"A", "B", "C", "D", "AVG", "Spec. MIN.", "Spec. MAX."});
  // Eleven rows of seven cells follow the seven titles, and the titles count as row 0 in the index
  // arithmetic of the tests below.
  Append(lines, Empty(11 * 7));
  Append(lines, {"Measured", "Specified MINimum", "Specified MAXimum"});
  Append(lines, Empty(7 * 3));
  return lines;
}

Lines BlankBack() {
  Lines lines = {"Calculated", "Specified MINimum", "Specified MAXimum"};
  Append(lines, Empty(7 * 3));
  Append(lines, Empty(4 + 4 + 2));
  lines.push_back("SUMMARY INFO");
  Append(lines, Empty(7));
  return lines;
}

class AsphaltFileTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

TEST_F(AsphaltFileTest, BlankIgnitionDocumentByteImage) {
  const HeadingTexts headings;
  Lines body = BlankFront();
  Append(body, Empty(2));  // no marker, two extraction lines
  Append(body, BlankBack());
  const std::string expected = Bytes({""}) + HeadingsBytes(headings) + Bytes(body);
  // A blank document is ignition with the MTD option on, which writes no marker at all: its first
  // line is empty and the two extraction lines follow directly.
  EXPECT_EQ(WriteAsphaltFile(headings, NewAsphaltData()).bytes, expected);
  // 8 + 84 + 24 + 2 + 24 + 4 + 4 + 2 + 1 + 7 lines after the headings.
  EXPECT_EQ(body.size(), 160u);
}

TEST_F(AsphaltFileTest, RefluxWithoutMtdWritesItsMarkersBeforeSixLines) {
  // Reflux with the MTD option off writes both markers, each on its own line, ahead of the six
  // extraction lines.
  AsphaltData data = NewAsphaltData(Method::kReflux, false);
  data.manual = true;
  for (int row = 0; row < 6; ++row)
    data.extraction.SetCell(kValueCol, row, std::to_string(row + 1));
  data.results.SetCell(kValueCol, kAirVoidsRow, "4.10");
  data.specimens.SetCell(kAverageCol, kDensityRow, "2350");
  data.dirty_dry = "1500";

  Lines body = BlankFront();
  body[8 + 11 * 7 + 4] = "2350";  // specimen row 11, column 5
  Append(body, {"reflux", "noMTD", "1", "2", "3", "4", "5", "6"});
  Lines back = BlankBack();
  back[2 * 3] = "4.10";    // results row 2, column 1
  // The 24 skips the results block of three titles and 21 cells; of the ten lines after it, Dirty
  // Dry is the ninth, and 24 + 10 is the SUMMARY INFO line, so summary lines start at 24 + 11.
  back[24 + 8] = "1500";   // Dirty Dry
  back[24 + 11] = "4.10";  // summary: air voids
  back[24 + 16] = "2350";  // summary: average density
  Append(body, back);
  // The first line is "manual" because data.manual is set; for the blank document it is empty.
  const std::string expected = Bytes({"manual"}) + HeadingsBytes({}) + Bytes(body);
  EXPECT_EQ(WriteAsphaltFile({}, data).bytes, expected);

  TextFileReader reader(expected);
  reader.ReadLine();
  HeadingTexts headings;
  ReadHeadings(reader, headings);
  // Starting from spin shows that the markers, not the starting value, set the method.
  AsphaltData read = NewAsphaltData(Method::kSpin);
  // ReadAsphaltFile gets the first line's text separately, because the reader has already passed
  // that line and the headings.
  ReadAsphaltFile("manual", reader, read);
  EXPECT_TRUE(read.manual);
  EXPECT_EQ(read.method, Method::kReflux);
  EXPECT_FALSE(read.mtd_air_voids);
  EXPECT_EQ(read.extraction, data.extraction);
  EXPECT_EQ(read.results, data.results);
  EXPECT_EQ(read.dirty_dry, "1500");
}

TEST_F(AsphaltFileTest, CellsThatLookLikeMarkersOrEndLinesStayCells) {
  AsphaltData data = NewAsphaltData(Method::kSpin);
  data.gradation.SetRowCount(4);  // trailing empty rows are kept
  data.gradation.SetCell(0, 1, "12.5");
  data.specimens.SetCell(1, kDryMassRow, "||");
  data.mix.SetCell(2, kBlowsRow, "ReportingOption=MTD");
  data.extraction.SetCell(kValueCol, 1, "noMTD");
  data.extraction.SetCell(kValueCol, 2, "reflux");
  data.results.SetCell(3, kVmaRow, "spin");
  data.moisture.SetCell(kValueCol, kTareRow, "100");
  data.clean_dry = "1400";

  // None of these cells sits where the layout puts a marker, so none of them may change the
  // method, the MTD flag or the row count.
  const std::string bytes = WriteAsphaltFile({}, data).bytes;
  TextFileReader reader(bytes);
  reader.ReadLine();
  HeadingTexts headings;
  ReadHeadings(reader, headings);
  AsphaltData read = NewAsphaltData();
  ReadAsphaltFile("", reader, read);
  EXPECT_EQ(read.gradation.RowCount(), 4);
  EXPECT_EQ(read.gradation.Cell(0, 1), "12.5");
  // This is the one cell that does not round-trip exactly: it comes back with a trailing space.
  EXPECT_EQ(read.specimens.Cell(1, kDryMassRow), "|| ");  // escaped for other readers
  EXPECT_EQ(read.mix, data.mix);
  EXPECT_EQ(read.method, Method::kSpin);
  EXPECT_TRUE(read.mtd_air_voids);
  EXPECT_EQ(read.extraction, data.extraction);
  EXPECT_EQ(read.results, data.results);
  EXPECT_EQ(read.moisture, data.moisture);
  EXPECT_EQ(read.clean_dry, "1400");
}

TEST_F(AsphaltFileTest, AFirstExtractionCellReadingLikeAMarkerGetsABlank) {
  for (const char* cell : {"reflux", "spin", "noMTD"}) {
    AsphaltData data = NewAsphaltData();
    data.extraction.SetCell(kValueCol, 0, cell);
    const std::string bytes = WriteAsphaltFile({}, data).bytes;
    // A blank document writes no marker, so its first extraction cell sits where a marker would be
    // read; the writer adds a space to such a cell, and the read keeps that space.
    EXPECT_NE(bytes.find("\r\n" + std::string(cell) + " \r\n"), std::string::npos) << cell;
    TextFileReader reader(bytes);
    reader.ReadLine();
    HeadingTexts headings;
    ReadHeadings(reader, headings);
    AsphaltData read = NewAsphaltData();
    ReadAsphaltFile("", reader, read);
    EXPECT_EQ(read.method, Method::kIgnition) << cell;
    EXPECT_TRUE(read.mtd_air_voids) << cell;
    EXPECT_EQ(read.extraction.Cell(kValueCol, 0), std::string(cell) + " ");
  }
}

TEST_F(AsphaltFileTest, AFileCutShortLeavesTheRestEmpty) {
  AsphaltData data = NewAsphaltData();
  data.mix.SetCell(kValueCol, kBulkGravityRow, "2.700");
  std::string bytes = WriteAsphaltFile({}, data).bytes;
  // The file is cut right after the five characters of "2.700", with no line end, so everything
  // after that cell is missing.
  bytes.resize(bytes.find("2.700") + 5);
  TextFileReader reader(bytes);
  reader.ReadLine();
  HeadingTexts headings;
  ReadHeadings(reader, headings);
  // Starting from reflux without MTD shows that the missing part is not taken from the starting
  // values: the method reads back as ignition.
  AsphaltData read = NewAsphaltData(Method::kReflux, false);
  ReadAsphaltFile("", reader, read);
  EXPECT_EQ(read.mix.Cell(kValueCol, kBulkGravityRow), "2.700");
  EXPECT_EQ(read.method, Method::kIgnition);
  EXPECT_EQ(read.results.Cell(1, 0), "");
  EXPECT_EQ(read.dirty_dry, "");
}

class AsphaltDocumentTest : public ::testing::Test {
 protected:
  // dynamic_cast to a reference throws std::bad_cast if the page is not an AsphaltPage.
  AsphaltPage& page() { return dynamic_cast<AsphaltPage&>(document_.page(TestKind::kAsphalt)); }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  testing::TempFolder folder_;
  testing::FakeKindContext context_;
  // context_ is declared before document_, so it is constructed first and stays alive as long as
  // the pages built from it; locale_ comes first of all, so the document is built under the US
  // locale.
  Document document_{CreateKindPages(context_)};
};

TEST_F(AsphaltDocumentTest, OpenRecomputesTheExtractionAndKeepsTheSpecimens) {
  document_.SelectKind(TestKind::kAsphalt, Document::Selection::kFromMenu);
  AsphaltData& data = page().data();
  data.mix.SetCell(kValueCol, kInitialWeightRow, "1200.0");
  data.moisture.SetCell(kValueCol, kWetRow, "500");
  data.moisture.SetCell(kValueCol, kDryRow, "500");
  data.moisture.SetCell(kValueCol, kTareRow, "100");
  data.extraction.SetCell(kValueCol, 0, "70.0");
  data.extraction.SetCell(kValueCol, 1, "0.30");
  // Computed cells edited by hand in the file.
  data.results.SetCell(kValueCol, kPercentMixRow, "9.99");
  data.specimens.SetCell(1, kStabilityRow, "99.9");
  data.specimens.SetCell(kAverageCol, kStabilityRow, "99.9");
  ASSERT_TRUE(document_.SaveAs((folder_ / "a.ash").string()).ok());

  ASSERT_EQ(document_.Open(folder_ / "a.ash").result, OpenOutcome::Result::kOpened);
  // Open recomputes the results from the inputs, so the typed 9.99 gives way to the 5.57 of the
  // ignition worked example, while the stability cells typed over computed values stay as saved.
  EXPECT_EQ(page().data().results.Cell(kValueCol, kPercentMixRow), "5.57");
  EXPECT_EQ(page().data().results.Cell(kValueCol, kFinalWeightRow), "1130.0");
  EXPECT_EQ(page().data().specimens.Cell(1, kStabilityRow), "99.9");
  EXPECT_EQ(page().data().specimens.Cell(kAverageCol, kStabilityRow), "99.9");

  ASSERT_TRUE(document_.SaveAs((folder_ / "b.ash").string()).ok());
  ASSERT_EQ(document_.Open(folder_ / "b.ash").result, OpenOutcome::Result::kOpened);
  ASSERT_TRUE(document_.SaveAs((folder_ / "c.ash").string()).ok());
  // After one open and save the file is stable: saving what b.ash opens gives the same bytes
  // again.
  EXPECT_EQ(Read(folder_ / "b.ash"), Read(folder_ / "c.ash"));
}

TEST_F(AsphaltDocumentTest, AnIgnitionFileOpenedAfterSpinShowsIgnition) {
  document_.SelectKind(TestKind::kAsphalt, Document::Selection::kFromMenu);
  ASSERT_TRUE(document_.SaveAs((folder_ / "i.ash").string()).ok());
  page().SwitchMethod(Method::kSpin);
  page().SetManual(true);
  // Opening replaces the method and manual flag set on the page just before with the file's, along
  // with the extraction rows.
  ASSERT_EQ(document_.Open(folder_ / "i.ash").result, OpenOutcome::Result::kOpened);
  EXPECT_EQ(page().data().method, Method::kIgnition);
  EXPECT_EQ(page().data().extraction.RowCount(), 2);
  EXPECT_FALSE(page().data().manual);
}

}  // namespace
}  // namespace qx::asphalt
