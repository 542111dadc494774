#include "kinds/asphalt/asphalt_file.h"

#include <string>

#include "core/files/cell_escape.h"
#include "core/files/grid_block.h"
#include "core/files/headings_section.h"
#include "core/files/text_file_writer.h"

namespace qx::asphalt {
namespace {

// A label grid block has no end line: its line count is fixed by the grid.
void ReadLabelBlock(TextFileReader& reader, Grid& grid) {
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int col = 1; col < grid.ColCount(); ++col)
      grid.SetCell(col, row, UnescapeCell(reader.ReadLine()));
  }
}

bool IsMarker(std::string_view line) {
  return line == kRefluxMarker || line == kSpinMarker || line == kNoMtdMarker;
}

// The extraction grid's lines. Its first cell stands where the markers may
// stand: a cell that reads exactly like one gets a blank, as an end line in
// a grid block does, so it cannot change the method or the option.
void WriteExtraction(TextFileWriter& writer, const Grid& extraction) {
  for (int row = 0; row < extraction.RowCount(); ++row) {
    std::string line = EscapeCell(extraction.Cell(kValueCol, row));
    if (row == 0 && IsMarker(line)) line += ' ';
    writer.WriteLine(line);
  }
}

}  // namespace

WrittenFile WriteAsphaltFile(const HeadingTexts& headings, const AsphaltData& data) {
  TextFileWriter writer;
  writer.WriteLine(data.manual ? kManualFlag : "");
  WriteHeadings(writer, headings, HeadingsLayout::kSlots14And6);
  WriteGridBlock(writer, data.gradation, true, true);
  WriteLabelGridBlock(writer, data.specimens);
  WriteLabelGridBlock(writer, data.mix);
  if (data.method == Method::kReflux) writer.WriteLine(kRefluxMarker);
  if (data.method == Method::kSpin) writer.WriteLine(kSpinMarker);
  if (!data.mtd_air_voids) writer.WriteLine(kNoMtdMarker);
  WriteExtraction(writer, data.extraction);
  WriteLabelGridBlock(writer, data.results);
  WriteLabelGridBlock(writer, data.moisture);
  WriteLabelGridBlock(writer, data.max_density);
  writer.WriteLine(data.dirty_dry);
  writer.WriteLine(data.clean_dry);
  writer.WriteLine(kSummaryLine);
  for (int row : {kAirVoidsRow, kVmaRow, kVfaRow, kFilmRow, kPercentMixRow})
    writer.WriteLine(data.results.Cell(kValueCol, row));
  writer.WriteLine(data.specimens.Cell(kAverageCol, kDensityRow));
  writer.WriteLine(data.max_density.Cell(kValueCol, kMtdRow));
  return WrittenFile{writer.Bytes(), {}};
}

void ReadAsphaltFile(std::string_view flag_line, TextFileReader& reader, AsphaltData& data) {
  data.manual = flag_line == kManualFlag;
  ReadGridBlock(reader, data.gradation, 0, false);
  ReadLabelBlock(reader, data.specimens);
  ReadLabelBlock(reader, data.mix);

  SetExtractionMethod(data, Method::kIgnition);
  data.mtd_air_voids = true;
  std::string line = reader.ReadLine();
  if (line == kRefluxMarker || line == kSpinMarker) {
    SetExtractionMethod(data, line == kRefluxMarker ? Method::kReflux : Method::kSpin);
    line = reader.ReadLine();
  }
  if (line == kNoMtdMarker) {
    data.mtd_air_voids = false;
    line = reader.ReadLine();
  }
  // `line` is the extraction grid's first cell.
  for (int row = 0; row < data.extraction.RowCount(); ++row) {
    if (row > 0) line = reader.ReadLine();
    data.extraction.SetCell(kValueCol, row, UnescapeCell(line));
  }

  ReadLabelBlock(reader, data.results);
  ReadLabelBlock(reader, data.moisture);
  ReadLabelBlock(reader, data.max_density);
  if (!reader.AtEnd()) {
    data.dirty_dry = reader.ReadLine();
    data.clean_dry = reader.ReadLine();
  }
}

}  // namespace qx::asphalt
