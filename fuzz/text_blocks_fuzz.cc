// The blocks of the text data files, read in turn from one input as a kind's
// reader would: the headings section, a grid block, a memo block, a label
// grid block and a timed table, then the rest line by line.
//
// The first byte chooses the grids' shapes and the reading options; the rest
// is the file.
#include <string>

#include "core/base/date.h"
#include "core/base/grid.h"
#include "core/files/cell_escape.h"
#include "core/files/end_line.h"
#include "core/files/grid_block.h"
#include "core/files/headings_section.h"
#include "core/files/memo_block.h"
#include "core/files/text_file_reader.h"
#include "core/files/text_file_writer.h"
#include "core/files/timed_table.h"
#include "core/headings/heading_slots.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  if (size == 0) return 0;
  const std::uint8_t options = data[0];
  const int cols = 1 + (options & 0x7);
  const int rows = 1 + ((options >> 3) & 0x7);
  const bool stop_at_row_count = (options & 0x40) != 0;
  const Date modified = (options & 0x80) != 0 ? Date{2010, 6, 1} : Date{2024, 6, 1};

  TextFileReader reader(std::string(fuzz::Bytes(data + 1, size - 1)));
  HeadingTexts headings;
  ReadHeadings(reader, headings);

  // As the Asphalt extraction grid does: a marker line takes the next line as
  // the cell and may change the grid's row count while the block is read.
  Grid grid(cols, rows);
  const CellLineFilter filter = [&grid](std::string line, TextFileReader& in) {
    const bool marker = line.size() == 2 && line[0] == '~';
    if (marker && line[1] == 'M') return in.ReadLine();
    if (marker && line[1] == 'R') grid.SetRowCount(3);
    return line;
  };
  const GridBlockEnd end = ReadGridBlock(reader, grid, 0, stop_at_row_count, filter);
  QX_FUZZ_CHECK(grid.RowCount() >= 1);
  (void)end;

  // A memo read and written again reads back the same.
  const std::string memo = ReadMemoBlock(reader);
  TextFileWriter writer;
  WriteMemoBlock(writer, memo);
  TextFileReader again(writer.Bytes());
  QX_FUZZ_CHECK(ReadMemoBlock(again) == memo);

  Grid labels(cols + 1, rows);
  ReadGridBlock(reader, labels, 1, true);
  QX_FUZZ_CHECK(labels.RowCount() == rows);

  Grid timed(cols, 1);
  ReadTimedTable(reader, timed, modified);

  // A line holds no break, so a cell read from it is written back as it was.
  while (!reader.AtEnd()) {
    const std::string line = reader.ReadLine();
    QX_FUZZ_CHECK(EscapeCell(UnescapeCell(line)) == ProtectEndLine(line));
  }
  return 0;
}
