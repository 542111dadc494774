/*
 * Writes a memo as one file line per memo line closed by "||", and reads it back up to that line
 * or the end of the file.
 */
#include "core/files/memo_block.h"

#include <vector>

#include "core/base/text_util.h"
#include "core/files/end_line.h"

namespace qx {

void WriteMemoBlock(TextFileWriter& writer, std::string_view memo) {
  const std::vector<std::string> lines = SplitLines(memo);
  // An empty memo splits into no lines, so one empty line is written to keep the block at two
  // lines. The reader trims that line away again.
  if (lines.empty()) writer.WriteLine("");
  for (const std::string& line : lines)
    writer.WriteLine(ProtectEndLine(line));
  writer.WriteLine(kEndLine);
}

std::string ReadMemoBlock(TextFileReader& reader) {
  std::vector<std::string> lines;
  while (true) {
    std::string line = reader.ReadLine();
    if (line == kEndLine) break;
    lines.push_back(std::move(line));
    // Stops here so a file without a closing "||" cannot loop forever.
    if (reader.AtEnd()) break;
  }
  // Trimming trailing empty lines makes the written empty memo come back as "".
  while (!lines.empty() && lines.back().empty())
    lines.pop_back();
  return JoinLines(lines);
}

}  // namespace qx
