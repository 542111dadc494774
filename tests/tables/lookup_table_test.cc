/*
 * Tests the lookup tables: the nearer-row ratio lookup, the step lookup, the file form of a table
 * and the loading of the three table files by name. A table is a list of {input, return} rows. Its
 * file is made of 16-byte records, and ReadLookupTable and WriteLookupTable turn one form into the
 * other. LoadLookupTables gets each file's bytes through a reader it is given, and RatioLookup by
 * file name then picks one of the loaded tables.
 */
#include "tables/lookup_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tables/lookup_tables.h"

namespace qx::tables {
namespace {

// Inputs rise from row to row, so each case below sits in a known place: below, between, on or
// above the rows.
const LookupTable kThreeRows = {{20, 0.99}, {25, 1.00}, {30, 1.01}};

// The result is x times the chosen row's Return over its Input. For 22, the row at 20 is nearer,
// giving 22 x 0.99 / 20 = 1.089.
TEST(RatioLookupTest, TakesTheNearerRowAndScalesX) {
  struct Case {
    double x;
    double expected;
  };
  const Case cases[] = {
      {22, 22 * 0.99 / 20},  // nearer to 20
      {22.5, 0.9},           // half-way takes the upper row: 22.5 x 1.00 / 25
      {23, 23 * 1.00 / 25},  // nearer to 25
      {25, 1.00},            // on a row
      {10, 0.495},           // below the table: first row
      {30, 1.01},            // the last Input
      {31, 0},               // above the table
  };
  // Each failing assertion names its x, so the failing case can be told from the others.
  for (const Case& c : cases) {
    const auto result = RatioLookup(kThreeRows, c.x);
    ASSERT_TRUE(result.has_value()) << c.x;
    EXPECT_NEAR(*result, c.expected, 1e-12) << c.x;
  }
}

// An empty table gives 0, not a failure. A chosen row whose Input is 0 would need a division by
// zero, so the lookup fails for it.
TEST(RatioLookupTest, EmptyTableGivesZeroAndAZeroInputFails) {
  EXPECT_EQ(RatioLookup(LookupTable{}, 5), 0.0);
  const LookupTable zero_first = {{0, 1.0}, {10, 2.0}};
  EXPECT_FALSE(RatioLookup(zero_first, -1).has_value());
  // 4 is nearer to 0 than to 10, so the zero row is chosen. 6 is nearer to 10, giving 6 x 2.0 / 10
  // = 1.2.
  EXPECT_FALSE(RatioLookup(zero_first, 4).has_value());  // nearer to 0
  EXPECT_NEAR(*RatioLookup(zero_first, 6), 1.2, 1e-12);
}

// The Return is taken as it stands, without any scaling. An x below every row takes the first row,
// and an x above every row takes the last.
TEST(StepLookupTest, FirstRowAtOrAboveElseTheLast) {
  EXPECT_EQ(StepLookup(kThreeRows, 22), 1.00);
  EXPECT_EQ(StepLookup(kThreeRows, 25), 1.00);
  EXPECT_EQ(StepLookup(kThreeRows, 26), 1.01);
  EXPECT_EQ(StepLookup(kThreeRows, 31), 1.01);
  EXPECT_EQ(StepLookup(kThreeRows, -5), 0.99);
  // Unlike RatioLookup, an empty table gives no value at all.
  EXPECT_FALSE(StepLookup(LookupTable{}, 22).has_value());
}

TEST(LookupTableFileTest, RecordsAreLittleEndianDoublePairs) {
  const LookupTable table = {{1.0, -2.0}, {0.29, 1.0425}};
  const std::string bytes = WriteLookupTable(table);
  // 1.0 = 3FF0000000000000, -2.0 = C000000000000000, stored low byte first.
  const std::string first_record("\0\0\0\0\0\0\xF0\x3F\0\0\0\0\0\0\0\xC0", 16);
  // Two rows of 16 bytes each, with no header.
  ASSERT_EQ(bytes.size(), 32u);
  EXPECT_EQ(bytes.substr(0, 16), first_record);
  // A write followed by a read and a read followed by a write each give back their input
  // unchanged.
  EXPECT_EQ(ReadLookupTable(bytes), table);
  EXPECT_EQ(WriteLookupTable(ReadLookupTable(bytes)), bytes);
}

TEST(LookupTableFileTest, TrailingBytesThatFillNoRecordAreIgnored) {
  // 40 bytes hold two whole records plus 8 bytes, and those 8 bytes are dropped.
  std::string bytes = WriteLookupTable(kThreeRows).substr(0, 40);
  EXPECT_EQ(ReadLookupTable(bytes), (LookupTable{{20, 0.99}, {25, 1.00}}));
  EXPECT_TRUE(ReadLookupTable("").empty());
  // 15 bytes are less than one record, so the table is empty.
  EXPECT_TRUE(ReadLookupTable(std::string(15, 'x')).empty());
}

TEST(LookupTablesTest, LoadsTheThreeFilesAndLooksUpByExactName) {
  LookupTables tables;
  // This row shows that a table whose file the reader cannot give comes out empty, and does not
  // keep what it held before the load.
  tables.volume_correction = {{1, 1}};  // replaced by the load: its file is missing
  // The reader is asked for a name and gives the file's bytes, or nullopt when the file is
  // missing.
  LoadLookupTables(tables, [](std::string_view name) -> std::optional<std::string> {
    if (name == kRingCalibrationFile) return WriteLookupTable(kThreeRows);
    if (name == kTemperatureCorrectionFile) return WriteLookupTable({{25, 0.998}});
    return std::nullopt;
  });
  EXPECT_EQ(tables.ring_calibration, kThreeRows);
  EXPECT_EQ(tables.temperature_correction, (LookupTable{{25, 0.998}}));
  EXPECT_TRUE(tables.volume_correction.empty());
  // default.rng looks in the ring calibration table: 22 x 0.99 / 20 = 1.089.
  EXPECT_NEAR(*RatioLookup(tables, "default.rng", 22), 1.089, 1e-12);
  // Names must match exactly, case included. An unmatched name gives 0, as default.stb does here,
  // whose lookup also finds no rows.
  EXPECT_EQ(RatioLookup(tables, "DEFAULT.RNG", 22), 0.0);
  EXPECT_EQ(RatioLookup(tables, "default.stb", 22), 0.0);
}

}  // namespace
}  // namespace qx::tables
