// The three header readers on files written byte by byte, as stored.
#include "search/header_readers.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "search/search_fixture.h"

namespace qx::search {
namespace {

using testing::ConcreteFile;
using testing::RecordFile;
using testing::TempFolder;
using testing::TextFile;

// Picks the five header columns in the order the expectations list them: job, report, report date,
// client, description.
std::array<std::string, 5> HeaderCells(const SearchRow& row) {
  return {row.cells[kJobNumberColumn], row.cells[kReportColumn], row.cells[kReportDateColumn],
          row.cells[kClientColumn], row.cells[kDescriptionColumn]};
}

// The optional index is dereferenced unchecked, so every name passed here must be a known kind.
const SearchKind& Kind(std::string_view name) {
  return kSearchKinds[*SearchKindIndex(name)];
}

class HeaderReadersTest : public ::testing::Test {
 protected:
  // The locale is pinned for the whole test so date texts such as "15-Feb-11" come out the same
  // wherever the tests run.
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  TempFolder folder_;

  // Writes the bytes, takes the kind from the name's extension and records a test failure, while
  // still returning the cells, when ReadHeader reports failure.
  std::array<std::string, 5> Read(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder_.Write(name, bytes);
    SearchRow row;
    EXPECT_TRUE(ReadHeader(path, Kind(KindOf(name)), row));
    return HeaderCells(row);
  }

  // Returns the first kind whose extension the name carries, or an empty name, which Kind would
  // then fail to find.
  static std::string_view KindOf(const std::string& name) {
    for (const SearchKind& kind : kSearchKinds) {
      if (HasKindExtension(name, kind)) return kind.name;
    }
    return "";
  }
};

TEST_F(HeaderReadersTest, TextFilesGiveJobReportDateAndTheMemosFirstLines) {
  EXPECT_EQ(Read("a.atb", TextFile("12-001", "7", "15-Feb-11", "Acme Ltd", "Main Street")),
            (std::array<std::string, 5>{"12-001", "7", "15-Feb-11", "Acme Ltd", "Main Street"}));
  // The Asphalt file has its flag line before the headings.
  EXPECT_EQ(Read("b.ash", TextFile("12-002", "8", "", "Client", "Project", /*asphalt=*/true)),
            (std::array<std::string, 5>{"12-002", "8", "", "Client", "Project"}));
}

TEST_F(HeaderReadersTest, AnEmptyClientMemoGivesAnEmptyClientAndTheProjectStillFollows) {
  EXPECT_EQ(Read("c.cor", TextFile("1", "2", "3", "", "Bridge")),
            (std::array<std::string, 5>{"1", "2", "3", "", "Bridge"}));
  // A client block that is only its end line has already ended.
  std::string bytes = testing::CrLfLines(
      {"J", "", "", "R", "D", "", "", "", "", "", "", "", "", "||", "Project", "||"});
  // The thirteen heading lines put R fourth and D fifth, as TextFile does; the fourteenth line is
  // already the "||" that ends the client memo.
  EXPECT_EQ(Read("d.hyd", bytes), (std::array<std::string, 5>{"J", "R", "D", "", "Project"}));
}

TEST_F(HeaderReadersTest, AClientMemoLongerThanThePrefixIsReadWhole) {
  // Each line is exactly kHeaderPrefixBytes long, so three of them run well past that prefix
  // before the "||" and the project line.
  const std::string long_line(kHeaderPrefixBytes, 'x');
  std::string bytes =
      testing::CrLfLines({"J", "", "", "R", "D", "", "", "", "", "", "", "", "", "Client"});
  for (int i = 0; i < 3; ++i)
    bytes += long_line + "\r\n";
  bytes += testing::CrLfLines({"||", "Project after a long memo", "||"});
  EXPECT_EQ(Read("e.bor", bytes)[4], "Project after a long memo");
}

TEST_F(HeaderReadersTest, ATextFileCutShortLeavesTheMissingFieldsEmpty) {
  // Only four lines: job and report are present, while the date line and both memos are missing
  // and come back empty.
  EXPECT_EQ(Read("f.atb", testing::CrLfLines({"J", "", "", "R"})),
            (std::array<std::string, 5>{"J", "R", "", "", ""}));
}

TEST_F(HeaderReadersTest, RecordFilesGiveTheFieldsAtTheirOffsets) {
  // 15 February 2011 packs to 0x3E4F0000.
  EXPECT_EQ(Read("a.siv",
                 RecordFile("12-003", 9, "", 0x3E4F0000, "Acme\r\nStreet 1", "Road works\r\nKm 4")),
            (std::array<std::string, 5>{"12-003", "9", "15-Feb-11", "Acme", "Road works"}));
  // A report number beyond its byte is read from its text, as the file opens.
  EXPECT_EQ(Read("b.prc", RecordFile("J", 200 - 256, "200", 0, "C", "D"))[1], "200");
  // A byte left alone reads signed.
  EXPECT_EQ(Read("c.fld", RecordFile("J", 0xF6, "", 0, "C", "D"))[1], "-10");
  // An impossible packed date.
  EXPECT_EQ(Read("d.siv", RecordFile("J", 1, "", 0x3E000000, "C", "D"))[2], "N/A");
}

TEST_F(HeaderReadersTest, ARecordFileOfSixRecordsOrFewerHasNoDescription) {
  // With six records RecordFile never writes record 9, so "unused" is not in the file; with nine
  // records the description is.
  EXPECT_EQ(Read("a.siv", RecordFile("J", 1, "", 0, "C", "unused", 6))[4], "");
  EXPECT_EQ(Read("b.siv", RecordFile("J", 1, "", 0, "C", "D", 9))[4], "D");
  // Ten zero bytes are less than one 256-byte record: the report byte reads 0 and every text
  // field, the date included, comes back empty.
  EXPECT_EQ(Read("c.siv", std::string(10, '\0')),
            (std::array<std::string, 5>{"", "0", "", "", ""}));
}

TEST_F(HeaderReadersTest, ConcreteFilesGiveValuesOneSixteenSeventeenAndTheMemos) {
  // ConcreteFile puts the job in value 1, the report in 16, the date in 17 and the memos in 25 and
  // 26; only each memo's first line is expected back.
  EXPECT_EQ(
      Read("a.cnc", ConcreteFile("12-004", "3", "15-Feb-11", "Acme\r\nStreet", "Tower\r\nLevel 2")),
      (std::array<std::string, 5>{"12-004", "3", "15-Feb-11", "Acme", "Tower"}));
  // Latin-1 bytes, as the file holds them.
  EXPECT_EQ(Read("b.cnc", ConcreteFile("J\xE9", "", "", "", ""))[0], "J\u00E9");
  // A cut file stops where it ends.
  EXPECT_EQ(Read("c.cnc", testing::Counted("Only")),
            (std::array<std::string, 5>{"Only", "", "", "", ""}));
}

TEST_F(HeaderReadersTest, AFileThatCannotBeOpenedIsAnErrorAndLeavesTheColumnsEmpty) {
  SearchRow row;
  // The path is never written, so opening fails; the row passed in is fresh, and its five header
  // cells are expected to stay empty.
  EXPECT_FALSE(ReadHeader(folder_.path() / "missing.siv", Kind("Sieve"), row));
  EXPECT_EQ(HeaderCells(row), (std::array<std::string, 5>{}));
}

}  // namespace
}  // namespace qx::search
