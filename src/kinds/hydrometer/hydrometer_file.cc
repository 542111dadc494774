/*
 * Writes and reads a hydrometer test file as a fixed sequence of lines. The order is the headings,
 * the readings table, the sieve block, the sample values, the limits block, the temperature table,
 * the hygroscopic and specified-sieve cells, the two corrections and five TRUE/FALSE flag lines.
 * ReadHydrometerBody must take the lines in exactly the order WriteHydrometerFile emits them,
 * because nothing but position says which value a line holds. A file that ends after the sample
 * values, or after the limits block, still reads, and the later parts fall back to defaults.
 */
#include "kinds/hydrometer/hydrometer_file.h"

#include "core/base/text_util.h"
#include "core/files/cell_escape.h"
#include "core/files/grid_block.h"
#include "core/files/headings_section.h"
#include "core/files/text_file_writer.h"
#include "core/files/timed_table.h"

namespace qx::hydrometer {
namespace {

// Heading slots whose texts are also written inside the body, after the sample values.
constexpr int kHoleNumberSlot = 6;
constexpr int kDepthSlot = 14;

constexpr const char* kSpecifiedSievesKey = "Specified Sieves=";
constexpr const char* kCompositeKey = "CompositeCorrection=";
constexpr const char* kTemperatureKey = "TemperatureCorrection=";
constexpr const char* kHygroscopicKey = "HygroscopicCorrection=";
constexpr const char* k151HKey = "151H=";

std::string Flag(const char* key, bool on) {
  return std::string(key) + (on ? "TRUE" : "FALSE");
}

// An empty line keeps the switch; otherwise the text after the first "="
// (the whole line without one) must be exactly TRUE.
void ReadFlag(TextFileReader& reader, bool& flag) {
  const std::string line = reader.ReadLine();
  if (line.empty()) return;
  const auto equals = line.find('=');
  // Only an exact, upper-case TRUE sets the flag. For example, "151H=FALSE" and "151H=true" both
  // clear it.
  flag = (equals == std::string::npos ? line : line.substr(equals + 1)) == "TRUE";
}

// The sieve grid and the limits grid: rows 1-24, three lines each,
// always. They are read by that count, so a cell that reads like an end line
// or a reporting option line stays a cell and shifts nothing after it.
void WriteFixedBlock(TextFileWriter& writer, const Grid& grid) {
  for (int row = 1; row < kFixedGridRows; ++row) {
    for (int col = 0; col < kFixedGridCols; ++col)
      writer.WriteLine(ReplaceLineBreaks(grid.Cell(col, row), "~"));
  }
}

void ReadFixedBlock(TextFileReader& reader, Grid& grid) {
  for (int row = 1; row < kFixedGridRows; ++row) {
    for (int col = 0; col < kFixedGridCols; ++col)
      grid.SetCell(col, row, UnescapeCell(reader.ReadLine()));
  }
}

}  // namespace

WrittenFile WriteHydrometerFile(const HeadingTexts& headings, const HydrometerData& data) {
  TextFileWriter writer;
  WriteHeadings(writer, headings, HeadingsLayout::kEmptyLines11And12);
  WriteGridBlock(writer, data.readings, false, true);
  WriteFixedBlock(writer, data.sieve);
  writer.WriteLine(data.mass);
  // Gravity and the percent passing #10 share one line, split by "|".
  writer.WriteLine(data.gravity + "|" + data.passing10);
  writer.WriteLine(headings.Text(kHoleNumberSlot));
  writer.WriteLine(headings.Text(kDepthSlot));
  writer.WriteLine(data.slope);
  writer.WriteLine(data.intercept);
  WriteFixedBlock(writer, data.specifications);
  WriteGridBlock(writer, data.temperature, false, true);
  // Three hygroscopic values, then three cells for each of two specified sieves. The reader takes
  // these lines in the same order.
  for (int row : {kAirDryRow, kOvenDryRow, kHygroTareRow})
    writer.WriteLine(data.hygroscopic.Cell(kValueCol, row));
  for (int col : {kFirstSieveCol, kSecondSieveCol}) {
    for (int row : {kSieveNameRow, kDrySoilTareRow, kSieveTareRow})
      writer.WriteLine(data.specified.Cell(col, row));
  }
  writer.WriteLine(data.meniscus);
  writer.WriteLine(data.dispersing);
  writer.WriteLine(Flag(kSpecifiedSievesKey, data.switches.specified_sieves));
  writer.WriteLine(Flag(kCompositeKey, data.switches.composite));
  writer.WriteLine(Flag(kTemperatureKey, data.switches.temperature));
  writer.WriteLine(Flag(kHygroscopicKey, data.switches.hygroscopic));
  writer.WriteLine(Flag(k151HKey, data.type == HydrometerType::k151H));
  return WrittenFile{writer.Bytes(), {}};
}

void ReadHydrometerBody(TextFileReader& reader, const Date& file_modified, HeadingTexts& headings,
                        HydrometerData& data) {
  ReadTimedTable(reader, data.readings, file_modified);
  // The page always has a row to type in.
  if (data.readings.RowCount() < 2) data.readings.SetRowCount(2);
  ReadFixedBlock(reader, data.sieve);

  data.mass = reader.ReadLine();
  const std::string gravity_line = reader.ReadLine();
  const auto bar = gravity_line.find('|');
  data.gravity = gravity_line.substr(0, bar);
  // "2.65|87" gives gravity 2.65 and passing 87. A line with no "|" is all gravity, and passing is
  // left empty.
  data.passing10 = bar == std::string::npos ? "" : gravity_line.substr(bar + 1);
  headings.SetText(kHoleNumberSlot, reader.ReadLine());
  headings.SetText(kDepthSlot, reader.ReadLine());
  data.slope = reader.ReadLine();
  data.intercept = reader.ReadLine();

  // A file that ends after the intercept leaves the limits grid as it was.
  if (!reader.AtEnd()) ReadFixedBlock(reader, data.specifications);

  // Type and switches are reset before the end check, so a file that stops here gets the default
  // 151H and default switches.
  data.type = HydrometerType::k151H;
  data.switches = HydrometerSwitches{};
  if (reader.AtEnd()) return;

  // The file's table replaces the defaults entirely, so no default row is
  // left below a shorter table.
  data.temperature = EmptyTemperatureGrid();
  data.temperature.SetRowCount(1);
  ReadGridBlock(reader, data.temperature, 0, false);
  // As with the readings, ensures at least one row to type in.
  if (data.temperature.RowCount() < 2) data.temperature.SetRowCount(2);

  for (int row : {kAirDryRow, kOvenDryRow, kHygroTareRow})
    data.hygroscopic.SetCell(kValueCol, row, reader.ReadLine());
  for (int col : {kFirstSieveCol, kSecondSieveCol}) {
    for (int row : {kSieveNameRow, kDrySoilTareRow, kSieveTareRow})
      data.specified.SetCell(col, row, reader.ReadLine());
  }
  data.meniscus = reader.ReadLine();
  data.dispersing = reader.ReadLine();
  ReadFlag(reader, data.switches.specified_sieves);
  ReadFlag(reader, data.switches.composite);
  ReadFlag(reader, data.switches.temperature);
  ReadFlag(reader, data.switches.hygroscopic);
  // Starts true, so an empty last line keeps the 151H type.
  bool is151 = true;
  ReadFlag(reader, is151);
  data.type = is151 ? HydrometerType::k151H : HydrometerType::k152H;
}

}  // namespace qx::hydrometer
