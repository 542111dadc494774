// Tests of the headings section that opens the text data files.
#include "core/files/headings_section.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// Each one-line slot holds "s" and its number. Memo 19 is empty and memo 20 is exactly "||", to
// test the end-line clash.
HeadingTexts SampleHeadings() {
  HeadingTexts headings;
  // Appended piece by piece: GCC 12 at -O3 wrongly warns (-Wrestrict) about
  // "s" + std::string.
  for (const int slot : OneLineSlots()) {
    std::string text = "s";
    text += std::to_string(slot);
    headings.SetText(slot, text);
  }
  headings.SetText(17, "Client\r\nStreet");
  headings.SetText(18, "Project");
  headings.SetText(19, "");
  headings.SetText(20, "||");
  headings.SetText(21, "Copies");
  return headings;
}

// The thirteen lines hold slots 1, 2, 3, 9, 10, 4, 5, 11, 12, 13, 14, 6, 7. The memo blocks follow
// in slot order 17, 18, 21, 20, 19, each ending in "||", with "||" written as "|| ".
TEST(HeadingsSectionTest, WritesThirteenValueLinesThenFiveMemoBlocks) {
  TextFileWriter coring;
  WriteHeadings(coring, SampleHeadings(), HeadingsLayout::kSlots14And6);
  EXPECT_EQ(coring.Bytes(),
            "s1\r\ns2\r\ns3\r\ns9\r\ns10\r\ns4\r\ns5\r\ns11\r\ns12\r\ns13\r\ns14\r\ns6\r\ns7\r\n"
            "Client\r\nStreet\r\n||\r\n"
            "Project\r\n||\r\n"
            "Copies\r\n||\r\n"
            "|| \r\n||\r\n"
            "\r\n||\r\n");

  TextFileWriter log;
  WriteHeadings(log, SampleHeadings(), HeadingsLayout::kEmptyLines11And12);
  const std::string_view log_lines =
      "s1\r\ns2\r\ns3\r\ns9\r\ns10\r\ns4\r\ns5\r\ns11\r\ns12\r\ns13\r\n\r\n\r\ns7\r\n";
  EXPECT_EQ(log.Bytes().substr(0, log_lines.size()), log_lines);
  // The log layout writes two empty lines for "s14" and "s6". That is 4 bytes in place of 9, so
  // its remainder matches coring's from 5 bytes further on.
  EXPECT_EQ(log.Bytes().substr(log_lines.size()), coring.Bytes().substr(log_lines.size() + 5));
}

TEST(HeadingsSectionTest, ReadsTheFirstTenLinesAndTheMemosAndSkipsLinesElevenToThirteen) {
  for (const HeadingsLayout layout :
       {HeadingsLayout::kSlots14And6, HeadingsLayout::kEmptyLines11And12}) {
    TextFileWriter writer;
    WriteHeadings(writer, SampleHeadings(), layout);
    writer.WriteLine("first line after the section");

    HeadingTexts read;
    TextFileReader reader(writer.Bytes());
    ReadHeadings(reader, read);
    EXPECT_EQ(reader.ReadLine(), "first line after the section");

    HeadingTexts expected = SampleHeadings();
    for (const int skipped : {6, 7, 8, 14})
      expected.SetText(skipped, "");
    expected.SetText(20, "|| ");
    EXPECT_EQ(read, expected);

    // Written again with the skipped slots restored, the section is the same bytes.
    for (const int restored : {6, 7, 14})
      read.SetText(restored, SampleHeadings().Text(restored));
    TextFileWriter again;
    WriteHeadings(again, read, layout);
    again.WriteLine("first line after the section");
    EXPECT_EQ(again.Bytes(), writer.Bytes());
  }
}

// Slots the file does not reach are emptied, not kept from the earlier contents.
TEST(HeadingsSectionTest, AFileCutShortLeavesTheMissingFieldsEmpty) {
  HeadingTexts read = SampleHeadings();
  TextFileReader reader("P-1\r\nContractor\r\n");
  ReadHeadings(reader, read);
  EXPECT_EQ(read.Text(1), "P-1");
  EXPECT_EQ(read.Text(2), "Contractor");
  for (const int slot : {3, 9, 10, 4, 5, 11, 12, 13, 17, 18, 19, 20, 21})
    EXPECT_EQ(read.Text(slot), "") << "slot " << slot;
}

}  // namespace
}  // namespace qx
