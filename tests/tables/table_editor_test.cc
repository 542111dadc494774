/*
 * Tests the lookup table editor. It shows a table's records in a grid with an Input and a Return
 * column under a title row, and turns the grid back into file bytes. An unedited row keeps its
 * stored doubles exactly, whatever the grid shows. An edited row takes its typed numbers, with the
 * Input cut by StoredInput. TableBytes fails when a row does not parse, and FirstBadRow names that
 * row.
 */
#include "tables/table_editor.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/base/locale.h"
#include "tables/lookup_tables.h"

namespace qx::tables {
namespace {

// The US English locale is fixed for every test, so numbers are read and written with '.' as the
// decimal point.
class TableEditorTest : public ::testing::Test {
 protected:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  LookupTableEditor editor_;

  // Sets both cells of one grid row, as a user typing into it would.
  void Type(int row, std::string input, std::string ret) {
    editor_.grid().SetCell(kInputCol, row, std::move(input));
    editor_.grid().SetCell(kReturnCol, row, std::move(ret));
  }
  // Reads the saved bytes back into a table. An error fails the test and gives an empty table.
  LookupTable Saved() const {
    const auto bytes = editor_.TableBytes();
    EXPECT_TRUE(bytes.ok()) << bytes.error().message;
    return bytes.ok() ? ReadLookupTable(bytes.value()) : LookupTable{};
  }
};

// Truncation works toward zero: -1.235 becomes -1.23. 0.29 x 100 comes out a hair below 29 in
// doubles, and snapping keeps it from truncating to 0.28. 1.005 is stored a hair below 1.005, so
// it truncates to 1.0.
TEST(StoredInputTest, TruncatesToHundredthsAfterSnappingNoise) {
  struct Case {
    double typed;
    double stored;
  };
  const Case cases[] = {{0.29, 0.29},   {0.58, 0.58},    {0.57, 0.57}, {12.349, 12.34},
                        {12.34, 12.34}, {-1.235, -1.23}, {100, 100},   {1.005, 1.0}};
  for (const Case& c : cases)
    EXPECT_EQ(StoredInput(c.typed), c.stored) << c.typed;
}

// Row 0 holds the column titles. Inputs are shown without trailing zeros. The temperature table
// shows its Returns with seven decimals.
TEST_F(TableEditorTest, OpensOneRowPerRecordWithTheTablesReturnFormat) {
  editor_.Open("default.tmp", kTemperatureCorrectionTitle,
               WriteLookupTable({{25, 0.998}, {0.29, 1}}));
  EXPECT_EQ(editor_.title(), "Temperature Correction TC()");
  ASSERT_EQ(editor_.grid().RowCount(), 3);
  EXPECT_EQ(editor_.grid().Row(0), (std::vector<std::string>{"Input", "Return"}));
  EXPECT_EQ(editor_.grid().Row(1), (std::vector<std::string>{"25", "0.9980000"}));
  EXPECT_EQ(editor_.grid().Row(2), (std::vector<std::string>{"0.29", "1.0000000"}));

  editor_.Open("default.rng", kRingCalibrationTitle, WriteLookupTable({{10, 1.0425}}));
  // Ring calibration Returns are shown with three decimals: 1.0425 is shown as "1.043".
  EXPECT_EQ(editor_.grid().Row(1), (std::vector<std::string>{"10", "1.043"}));

  // An existing empty file shows no data row; a missing one a row to type in.
  editor_.Open("default.rng", kRingCalibrationTitle, std::string());
  EXPECT_EQ(editor_.grid().RowCount(), 1);
  editor_.Open("default.rng", kRingCalibrationTitle, std::nullopt);
  EXPECT_EQ(editor_.grid().RowCount(), 2);
}

// 12.345 would be cut to 12.34 if typed, and 1.0425 is shown rounded. An unedited save still
// writes the original bytes.
TEST_F(TableEditorTest, OpenAndOkWritesTheSameBytes) {
  const std::string bytes = WriteLookupTable({{0.29, 1.0425}, {12.345, 2.0}, {30, 1.01}});
  editor_.Open("default.stb", kVolumeCorrectionTitle, bytes);
  EXPECT_EQ(editor_.TableBytes().value(), bytes);
  // A moved row is still the same row: deleting one keeps the others' values.
  editor_.DeleteRow(2);
  EXPECT_EQ(Saved(), (LookupTable{{0.29, 1.0425}, {30, 1.01}}));
}

// NaN, infinity and 1e300 cannot be shown as typed numbers, yet they come back bit for bit when
// the rows are not edited.
TEST_F(TableEditorTest, UnshowableStoredValuesSurviveAnUneditedSave) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::string bytes = WriteLookupTable({{nan, nan}, {1, inf}, {2, 1e300}});
  editor_.Open("default.rng", kRingCalibrationTitle, bytes);
  EXPECT_EQ(editor_.TableBytes().value(), bytes);
}

TEST_F(TableEditorTest, TypedValuesAreStoredAsTyped) {
  editor_.Open("default.rng", kRingCalibrationTitle, std::nullopt);
  Type(1, "0.29", "1.5");
  editor_.AppendRow();
  // Only the Input is cut to hundredths. The Return 0.12345 is kept in full, although the grid
  // shows ring Returns with three decimals.
  Type(2, "12.349", "0.12345");
  EXPECT_EQ(Saved(), (LookupTable{{0.29, 1.5}, {12.34, 0.12345}}));

  // Opened and saved again, 0.29 stays 0.29.
  editor_.Open("default.rng", kRingCalibrationTitle, editor_.TableBytes().value());
  EXPECT_EQ(editor_.grid().Cell(kInputCol, 1), "0.29");
  EXPECT_EQ(Saved()[0].input, 0.29);
}

// Once a row is edited, the typed Return 1.04 replaces the stored 1.0425 that the grid had shown
// as "1.043".
TEST_F(TableEditorTest, AnEditedRowTakesItsTypedReturn) {
  editor_.Open("default.rng", kRingCalibrationTitle, WriteLookupTable({{10, 1.0425}}));
  Type(1, "10", "1.04");
  EXPECT_EQ(Saved(), (LookupTable{{10, 1.04}}));
}

// Row numbers are grid rows, counting the title row as 0.
TEST_F(TableEditorTest, ABadRowSavesNothingAndBlankRowsAreSkipped) {
  editor_.Open("default.rng", kRingCalibrationTitle, std::nullopt);
  Type(1, "10", "1");
  editor_.AppendRow();  // blank
  editor_.AppendRow();
  Type(3, "20", "x");
  // Blank row 2 is skipped, so the first row that does not parse is row 3.
  EXPECT_EQ(editor_.FirstBadRow(), 3);
  const auto bytes = editor_.TableBytes();
  ASSERT_FALSE(bytes.ok());
  EXPECT_EQ(bytes.error().message, "error on row 3");

  Type(3, "20", "2");
  // No bad row gives an empty optional.
  EXPECT_FALSE(editor_.FirstBadRow());
  EXPECT_EQ(Saved(), (LookupTable{{10, 1}, {20, 2}}));
  // A row with only one of its numbers is not blank.
  Type(2, "15", "");
  EXPECT_EQ(editor_.FirstBadRow(), 2);
}

// The imported lines go in after the last row that holds data, at grid row 3.
TEST_F(TableEditorTest, ImportAppendsAfterTheLastDataRow) {
  editor_.Open("default.rng", kRingCalibrationTitle, WriteLookupTable({{10, 1}, {20, 2}}));
  editor_.AppendRow();  // a trailing blank row is not kept before the import
  // "30 3" fills both cells, and the blank line is skipped. "40   4.5" lands whole in the Return
  // cell with an empty Input, as does the lone "50", so both of those rows are bad.
  editor_.Import("30 3\r\n\r\n  40   4.5 \r\n50\r\n");
  ASSERT_EQ(editor_.grid().RowCount(), 6);
  // Existing rows are shown again in the ring format of three decimals.
  EXPECT_EQ(editor_.grid().Row(2), (std::vector<std::string>{"20", "2.000"}));
  EXPECT_EQ(editor_.grid().Row(3), (std::vector<std::string>{"30", "3"}));
  EXPECT_EQ(editor_.grid().Row(4), (std::vector<std::string>{"", "40   4.5"}));
  EXPECT_EQ(editor_.grid().Row(5), (std::vector<std::string>{"", "50"}));
  EXPECT_EQ(editor_.FirstBadRow(), 4);
}

// An empty table has only the title row, so the import starts at row 1. Lines ending in LF alone
// are split as well.
TEST_F(TableEditorTest, ImportIntoAnEmptyTableFillsFromTheFirstDataRow) {
  editor_.Open("default.tmp", kTemperatureCorrectionTitle, std::string());
  editor_.Import("20 1.002\n25 0.998");
  EXPECT_EQ(Saved(), (LookupTable{{20, 1.002}, {25, 0.998}}));
  EXPECT_EQ(editor_.grid().Row(0), (std::vector<std::string>{"Input", "Return"}));

  editor_.ClearAll();
  // ClearAll leaves the title row and one blank row.
  EXPECT_EQ(editor_.grid().RowCount(), 2);
  editor_.Import("");
  EXPECT_EQ(editor_.grid().RowCount(), 2);
  // An empty import adds nothing, and a table whose data rows are all blank saves no records.
  EXPECT_TRUE(Saved().empty());
}

TEST_F(TableEditorTest, InsertRowPutsAnEmptyRowBeforeTheCurrentOne) {
  editor_.Open("default.rng", kRingCalibrationTitle, WriteLookupTable({{10, 1}, {20, 2}}));
  // InsertRow returns the row of the new empty row. The row that stood there moves down by one.
  EXPECT_EQ(editor_.InsertRow(2), 2);
  Type(2, "15", "1.5");
  EXPECT_EQ(Saved(), (LookupTable{{10, 1}, {15, 1.5}, {20, 2}}));
}

}  // namespace
}  // namespace qx::tables
