/*
 * Checks that choosing a soil pattern writes the pattern's file and a description that starts with
 * the layer's depth range, and that choosing a sample symbol writes its file. Also checks that the
 * pattern editor turns text lines into rows and writes them back as lines.
 */
#include "kinds/log/log_choices.h"

#include <gtest/gtest.h>

#include "kinds/log/log_data.h"
#include "tables/pattern_list_editor.h"

namespace qx::borehole {
namespace {

TEST(LogChoicesTest, SoilPatternWritesFileAndDepthPrefixedDescription) {
  LogData data;
  data.soils.SetRowCount(4);
  data.soils.SetCell(kLDepthTo, 1, "0.5");
  data.soils.SetCell(kLDepthTo, 2, "1.5");
  data.soils.SetCell(kLDepthTo, 3, "3.0");
  const PatternEntry sand{"SAND", "soil2.bmp", ""};
  ChooseSoilPattern(data.soils, 3, sand);
  EXPECT_EQ(data.soils.Cell(kLPattern, 3), "soil2.bmp");
  // The range runs from the depth-to of the row above (1.5 in row 2) to this row's own depth-to
  // (3.0). The entry's name follows after " - ".
  EXPECT_EQ(data.soils.Cell(kLDescription, 3), "1.5 to 3.0 - SAND");
  ChooseSoilPattern(data.soils, 1, PatternEntry{"CLAY", "soil0.BMP", ""});
  // Row 1 has no row above it, so its range starts at 0.
  EXPECT_EQ(data.soils.Cell(kLDescription, 1), "0 to 0.5 - CLAY");
  ChooseSoilPattern(data.soils, 9, sand);  // no such row: nothing happens
  ChooseSampleSymbol(data.samples, 1, PatternEntry{"SPT Sample", "sample4.bmp", ""});
  EXPECT_EQ(data.samples.Cell(kSSymbol, 1), "sample4.bmp");
}

TEST(PatternEditorTest, RowsComeFromLinesAndEmptyRowsAreNotWritten) {
  // Three CRLF lines give four rows. Each line splits at its comma with the spaces kept, and a
  // line with no comma leaves its second cell empty.
  Grid grid = PatternEditorGrid("CLAY,soil0.BMP\r\nROCK , soil4.bmp \r\nNOCOMMA\r\n");
  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cell(0, 2), "ROCK ");
  EXPECT_EQ(grid.Cell(1, 2), " soil4.bmp ");
  EXPECT_EQ(grid.Cell(1, 3), "");
  grid.InsertRow(2);
  // The empty row inserted at 2 is not written, while the comma-less row is written back with a
  // trailing comma.
  EXPECT_EQ(PatternEditorBytes(grid), "CLAY,soil0.BMP\r\nROCK , soil4.bmp \r\nNOCOMMA,\r\n");
  // Even empty text yields two rows.
  EXPECT_EQ(PatternEditorGrid("").RowCount(), 2);
}

}  // namespace
}  // namespace qx::borehole
