#include "kinds/atterberg/atterberg_file.h"

#include "core/base/text_util.h"
#include "core/files/cell_escape.h"
#include "core/files/headings_section.h"
#include "core/files/text_file_writer.h"

namespace qx::atterberg {
namespace {

// A label grid block of a fixed number of rows. The reader counts the
// block's lines, so a cell that is exactly "||" is kept as it is (the shared
// block writer would add a blank to it for readers that stop at an end line),
// and a file read and saved again is the same file.
void WriteTrialBlock(TextFileWriter& writer, const Grid& grid, TrialGrid which) {
  for (int row = 0; row < GridRows(which); ++row) {
    for (int col = kFirstTrialCol; col <= kLastTrialCol; ++col)
      writer.WriteLine(ReplaceLineBreaks(grid.Cell(col, row), "~"));
  }
}

void ReadTrialBlock(TextFileReader& reader, Grid& grid, TrialGrid which) {
  for (int row = 0; row < GridRows(which); ++row) {
    for (int col = kFirstTrialCol; col <= kLastTrialCol; ++col)
      grid.SetCell(col, row, UnescapeCell(reader.ReadLine()));
  }
}

}  // namespace

WrittenFile WriteAtterbergFile(const HeadingTexts& headings, const AtterbergData& data) {
  TextFileWriter writer;
  WriteHeadings(writer, headings, HeadingsLayout::kSlots14And6);
  WriteTrialBlock(writer, data.plastic, TrialGrid::kPlastic);
  WriteTrialBlock(writer, data.liquid, TrialGrid::kLiquid);
  return WrittenFile{writer.Bytes(), {}};
}

void ReadAtterbergGrids(TextFileReader& reader, AtterbergData& data) {
  ReadTrialBlock(reader, data.plastic, TrialGrid::kPlastic);
  ReadTrialBlock(reader, data.liquid, TrialGrid::kLiquid);
}

}  // namespace qx::atterberg
