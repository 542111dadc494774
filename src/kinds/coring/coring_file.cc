/*
 * Writes the ".cor" file body and reads its core block back. The writer puts the headings, the
 * grid block and the option line in that order; the reader, already past the headings, gathers
 * every remaining line and decides from the count whether the last is the option line.
 */
#include "kinds/coring/coring_file.h"

#include <string>
#include <vector>

#include "core/files/cell_escape.h"
#include "core/files/grid_block.h"
#include "core/files/headings_section.h"
#include "core/files/text_file_writer.h"

namespace qx::coring {

WrittenFile WriteCoringFile(const HeadingTexts& headings, const Grid& cores, Reporting reporting) {
  TextFileWriter writer;
  WriteHeadings(writer, headings, HeadingsLayout::kSlots14And6);
  WriteGridBlock(writer, cores, /*all_rows=*/false, /*end_line=*/false);
  writer.WriteLine(reporting == Reporting::kMarshall ? kMarshallOption : kMtdOption);
  return WrittenFile{writer.Bytes(), {}};
}

Reporting ReadCoringGrid(TextFileReader& reader, Grid& cores) {
  std::vector<std::string> lines;
  while (!reader.AtEnd())
    lines.push_back(reader.ReadLine());

  Reporting reporting = Reporting::kMarshall;
  const std::size_t cols = static_cast<std::size_t>(cores.ColCount());
  // With 16 columns, 33 remaining lines leave 32 cell lines, two whole rows, so the last line
  // counts as the option line.
  if (!lines.empty() && lines.back().starts_with(kReportingOptionPrefix) &&
      (lines.size() - 1) % cols == 0) {
    if (lines.back() == kMtdOption) reporting = Reporting::kMaximumTheoretical;
    lines.pop_back();
  }

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = static_cast<int>(i / cols) + 1;
    if (row > cores.LastRow()) break;
    cores.SetCell(static_cast<int>(i % cols), row, UnescapeCell(lines[i]));
  }
  return reporting;
}

}  // namespace qx::coring
