/*
 * Converts the two default files to and from grids: one value per line for the elapsed times, and
 * line pairs for temperature and correction. Data rows start at row 1, and a grid grows by one row
 * for each value or pair read.
 */
#include "kinds/hydrometer/hydrometer_defaults.h"

#include "core/files/text_file_reader.h"
#include "core/files/text_file_writer.h"
#include "kinds/hydrometer/hydrometer_grids.h"

namespace qx::hydrometer {

Grid ReadingsFromIntervals(const std::optional<std::string>& bytes) {
  Grid grid = NewReadingsGrid(1);
  if (!bytes) return grid;
  TextFileReader reader(*bytes);
  int row = 0;
  while (!reader.AtEnd()) {
    ++row;
    // The grid grows only as needed, so a file with no lines leaves the one empty row.
    if (row >= grid.RowCount()) grid.SetRowCount(row + 1);
    grid.SetCell(kElapsedCol, row, reader.ReadLine());
  }
  return grid;
}

std::string IntervalsBytes(const Grid& readings) {
  TextFileWriter writer;
  for (int row = 1; row < readings.RowCount(); ++row) {
    // Empty Elapsed cells are skipped, so gaps between rows close up when the file is read back.
    if (!readings.IsEmpty(kElapsedCol, row)) writer.WriteLine(readings.Cell(kElapsedCol, row));
  }
  return writer.Bytes();
}

Grid TemperatureFromCorrections(const std::optional<std::string>& bytes) {
  Grid grid = EmptyTemperatureGrid();
  if (!bytes) return grid;
  TextFileReader reader(*bytes);
  int row = 0;
  while (!reader.AtEnd()) {
    ++row;
    if (row >= grid.RowCount()) grid.SetRowCount(row + 1);
    grid.SetCell(kTemperatureCol, row, reader.ReadLine());
    // Each row takes two lines, temperature first, in the same order CorrectionsBytes writes them.
    grid.SetCell(kTemperatureCorrectionCol, row, reader.ReadLine());
  }
  return grid;
}

std::string CorrectionsBytes(const Grid& temperature) {
  TextFileWriter writer;
  for (int row = 1; row < temperature.RowCount(); ++row) {
    if (temperature.IsEmpty(kTemperatureCol, row) &&
        temperature.IsEmpty(kTemperatureCorrectionCol, row))
      continue;
    // Both lines are written even when one cell is empty, so the pairs stay aligned for the
    // reader.
    writer.WriteLine(temperature.Cell(kTemperatureCol, row));
    writer.WriteLine(temperature.Cell(kTemperatureCorrectionCol, row));
  }
  return writer.Bytes();
}

}  // namespace qx::hydrometer
