// The ".cor" text data file: exact bytes, the option line, and what a save
// and a reopen keep.
#include "kinds/coring/coring_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "core/files/grid_block.h"
#include "core/files/headings_section.h"
#include "core/files/text_file_writer.h"
#include "kinds/all_kinds.h"
#include "kinds/coring/coring_page.h"
#include "support/fake_kind_context.h"
#include "support/temp_folder.h"
#include "tables/lookup_table.h"

namespace qx::coring {
namespace {

// Ends every line with CRLF, the last included, as the file is written.
std::string Lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

// Headings go through the same writer and layout as the file, so a test can match or skip the
// heading block by its exact bytes.
std::string HeadingsBytes(const HeadingTexts& headings) {
  TextFileWriter writer;
  WriteHeadings(writer, headings, HeadingsLayout::kSlots14And6);
  return writer.Bytes();
}

// A core row as sixteen lines, one per column, with only the ID filled.
std::vector<std::string> CoreLines(const std::string& id) {
  return {id, "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
}

// ReadCoringGrid starts where the headings end, so the grid bytes are placed after an empty
// heading block and the headings are read first. The return value is the reporting named by the
// option line.
Reporting ReadGrid(const std::string& grid_bytes, Grid& cores) {
  TextFileReader reader(HeadingsBytes({}) + grid_bytes);
  HeadingTexts headings;
  ReadHeadings(reader, headings);
  return ReadCoringGrid(reader, cores);
}

class CoringFileTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

// Only rows with content are written, one line per cell, ending with the option line. A CRLF
// inside a cell is written as a tilde, and each tilde reads back as CRLF, so the typed tilde
// returns as a second line break. The two-byte UTF-8 letter is stored as one Windows-1252 byte.
TEST_F(CoringFileTest, WritesFilledRowsThenTheOptionLine) {
  HeadingTexts headings;
  headings.SetText(1, "24-0311");
  headings.SetText(12, "96");
  Grid cores = NewCoreGrid(Reporting::kMaximumTheoretical);
  cores.SetRow(1, {"C1", "Lane 1~\r\nSta. 0+50", "11-Mar-24", "2.1", "2.0", "1850.0", "1060.0",
                   "25", "1852.0", "1061.0", "2400", "0.99800", "0.3", "2342", "2337", "97.6"});
  cores.SetCell(kIdCol, 3, "||");
  cores.SetCell(kLocationCol, 5, "Caf\xC3\xA9");  // e acute
  // Rows 2 and 4 hold nothing, so they are left out of the file.
  const std::string bytes = WriteCoringFile(headings, cores, Reporting::kMaximumTheoretical).bytes;

  std::vector<std::string> grid = {"C1",        "Lane 1~~Sta. 0+50",
                                   "11-Mar-24", "2.1",
                                   "2.0",       "1850.0",
                                   "1060.0",    "25",
                                   "1852.0",    "1061.0",
                                   "2400",      "0.99800",
                                   "0.3",       "2342",
                                   "2337",      "97.6"};
  // A bare "||" line would end a block, so the writer adds a trailing space to that ID, and the
  // space is still there after reading.
  const std::vector<std::string> third = CoreLines("|| ");  // cannot end a block
  std::vector<std::string> fifth = CoreLines("");
  fifth[1] = "Caf\xE9";
  grid.insert(grid.end(), third.begin(), third.end());
  grid.insert(grid.end(), fifth.begin(), fifth.end());
  grid.push_back("ReportingOption=MTD");
  EXPECT_EQ(bytes, HeadingsBytes(headings) + Lines(grid));

  // Rows 1, 3 and 5 come back as rows 1-3, with MTD.
  Grid read = NewCoreGrid();
  // Reading fills rows in file order, so the three saved cores land in rows 1 to 3 and row 4 stays
  // empty.
  EXPECT_EQ(ReadGrid(bytes.substr(HeadingsBytes(headings).size()), read),
            Reporting::kMaximumTheoretical);
  EXPECT_EQ(read.Cell(kLocationCol, 1), "Lane 1\r\n\r\nSta. 0+50");
  EXPECT_EQ(read.Cell(kPercentCol, 1), "97.6");
  EXPECT_EQ(read.Cell(kIdCol, 2), "|| ");
  EXPECT_EQ(read.Cell(kLocationCol, 3), "Caf\xC3\xA9");
  EXPECT_FALSE(RowHasContent(read, 4));
}

// Any option value other than MTD, known or not, means Marshall. The option line is never taken as
// the start of a second row.
TEST_F(CoringFileTest, TheOptionLineDecidesTheReporting) {
  struct Case {
    std::string last_line;
    Reporting reporting;
  };
  const Case cases[] = {{"ReportingOption=Marshall", Reporting::kMarshall},
                        {"ReportingOption=MTD", Reporting::kMaximumTheoretical},
                        {"ReportingOption=Other", Reporting::kMarshall}};
  for (const Case& c : cases) {
    Grid cores = NewCoreGrid();
    EXPECT_EQ(ReadGrid(Lines(CoreLines("A")) + c.last_line + "\r\n", cores), c.reporting);
    EXPECT_EQ(cores.Cell(kIdCol, 1), "A");
    EXPECT_FALSE(RowHasContent(cores, 2)) << c.last_line;
  }
  // Written before the option existed: Marshall, every line a cell.
  Grid cores = NewCoreGrid();
  // With no option line every line belongs to a row, so the sixteen lines of B fill row 2.
  EXPECT_EQ(ReadGrid(Lines(CoreLines("A")) + Lines(CoreLines("B")), cores), Reporting::kMarshall);
  EXPECT_EQ(cores.Cell(kIdCol, 2), "B");
  // A file cut inside a row keeps what it has.
  EXPECT_EQ(ReadGrid("A\r\nLane", cores), Reporting::kMarshall);
  EXPECT_EQ(cores.Cell(kLocationCol, 1), "Lane");
}

// A line's place decides what it is, not its text. An ID reading like the option line, or a bare
// "||", is data at the start of a row. Only the last line, standing where a new row would begin,
// is read as the option.
TEST_F(CoringFileTest, CellsThatLookLikeBlockEndsAreData) {
  std::vector<std::string> lines = CoreLines("ReportingOption=MTD");
  const std::vector<std::string> second = CoreLines("||");
  const std::vector<std::string> third = CoreLines("C3");
  lines.insert(lines.end(), second.begin(), second.end());
  lines.insert(lines.end(), third.begin(), third.end());
  lines.push_back("ReportingOption=MTD");
  Grid cores = NewCoreGrid();
  EXPECT_EQ(ReadGrid(Lines(lines), cores), Reporting::kMaximumTheoretical);
  EXPECT_EQ(cores.Cell(kIdCol, 1), "ReportingOption=MTD");
  EXPECT_EQ(cores.Cell(kIdCol, 2), "||");
  EXPECT_EQ(cores.Cell(kIdCol, 3), "C3");

  // An option-like line that is not after whole rows is a cell.
  lines = CoreLines("C1");
  lines.push_back("ReportingOption=MTD");
  lines.push_back("x");
  // Here the option-like line is followed by another line. It becomes row 2's ID, "x" becomes its
  // location, and the reporting falls back to Marshall.
  EXPECT_EQ(ReadGrid(Lines(lines), cores), Reporting::kMarshall);
  EXPECT_EQ(cores.Cell(kIdCol, 2), "ReportingOption=MTD");
}

class CoringDocumentTest : public ::testing::Test {
 protected:
  CoringDocumentTest() {
    // The fake context serves "default.tmp" as a one-row table, 25 degrees to 0.998, which gives
    // the factor behind the corrected 2337 expected below.
    context_.config_files["default.tmp"] = tables::WriteLookupTable({{25, 0.998}});
  }
  // The page is looked up by kind and cast. A dynamic_cast to a reference throws std::bad_cast if
  // the page is of another type.
  CoringPage& page() { return dynamic_cast<CoringPage&>(document_.page(TestKind::kCoring)); }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  testing::TempFolder folder_;
  testing::FakeKindContext context_;
  // Declared after context_ because members are built in declaration order, so the context exists
  // when the pages are created from it.
  Document document_{CreateKindPages(context_)};
};

TEST_F(CoringDocumentTest, OpenRecalculatesAndSetsTheReportingLabels) {
  // Five blocks, each an empty line closed by "||", follow these leading lines and come before the
  // core rows.
  std::vector<std::string> lines = {"24-0311", "", "", "", "", "", "", "", "", "", "", "96", ""};
  for (int memo = 0; memo < 5; ++memo) {
    lines.push_back("");
    lines.push_back("||");
  }
  // Stale results in the file are rebuilt.
  const std::vector<std::string> core = {"C1",     "",   "",       "",       "",     "1850.0",
                                         "1060.0", "25", "1852.0", "1061.0", "2400", "9",
                                         "9",      "9",  "9",      "9"};
  lines.insert(lines.end(), core.begin(), core.end());
  lines.push_back("ReportingOption=MTD");
  const auto path = folder_ / "t.cor";
  // Binary mode keeps the CRLF endings byte for byte on every platform.
  std::ofstream(path, std::ios::binary) << Lines(lines);

  const OpenOutcome outcome = document_.Open(path);
  ASSERT_EQ(outcome.result, OpenOutcome::Result::kOpened) << outcome.message;
  // The option line sets both the page's reporting and the specified-percent label. The nines read
  // from the file come back as 2337 and 97.6.
  EXPECT_EQ(page().reporting(), Reporting::kMaximumTheoretical);
  EXPECT_EQ(document_.labels().Text(kSpecifiedPercentSlot), "Spec. % MTD");
  EXPECT_EQ(page().cores().Cell(kReferenceCol, 0), " MTD");
  EXPECT_EQ(page().cores().Row(1)[kCorrectedCol], "2337");
  EXPECT_EQ(page().cores().Row(1)[kPercentCol], "97.6");

  // New: Marshall again, and its label.
  document_.SelectKind(TestKind::kCoring, Document::Selection::kFromMenu);
  // Selecting the kind from the menu starts afresh: reporting goes back to Marshall, the label
  // follows it, and the cores are cleared.
  EXPECT_EQ(page().reporting(), Reporting::kMarshall);
  EXPECT_EQ(document_.labels().Text(kSpecifiedPercentSlot), "Spec. % Marshall");
  EXPECT_FALSE(RowHasContent(page().cores(), 1));

  // Another kind's labels are not touched by the coring page.
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  const std::string sieve_label = document_.labels().Text(kSpecifiedPercentSlot);
  // While the sieve kind is selected, changing the coring page's reporting leaves the shared label
  // slot as the sieve kind set it.
  page().SetReporting(Reporting::kMaximumTheoretical);
  EXPECT_EQ(document_.labels().Text(kSpecifiedPercentSlot), sieve_label);
}

TEST_F(CoringDocumentTest, SaveAndReopenGivesTheSameBytes) {
  // Save, reopen and save again must give identical bytes. The core set in row 2 comes back in row
  // 1 because the empty row before it is not saved.
  document_.SelectKind(TestKind::kCoring, Document::Selection::kFromMenu);
  page().SetReporting(Reporting::kMaximumTheoretical);
  page().cores().SetRow(2, {"C2", "Lane 2\r\nEdge", "", "", "", "1850.0", "1060.0", "25", "1852.0",
                            "1061.0", "2400"});
  page().Calculate();
  ASSERT_TRUE(document_.SaveAs((folder_ / "a.cor").string()).ok());
  ASSERT_EQ(document_.Open(folder_ / "a.cor").result, OpenOutcome::Result::kOpened);
  // The CRLF inside the location survives the trip through the tilde encoding.
  EXPECT_EQ(page().cores().Cell(kLocationCol, 1), "Lane 2\r\nEdge");
  ASSERT_TRUE(document_.SaveAs((folder_ / "b.cor").string()).ok());
  // Reads a whole file in binary mode so the two saves compare byte for byte.
  const auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read(folder_ / "a.cor"), read(folder_ / "b.cor"));
}

}  // namespace
}  // namespace qx::coring
