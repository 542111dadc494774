// The pattern list files (soils.txt, samples.txt, fills.txt): any bytes give
// a sorted list without duplicates or empty rows, which is written and read
// back unchanged.
#include <string>

#include "core/base/text_util.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "tables/pattern_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  const std::string bytes(fuzz::Bytes(data, size));
  const PatternListRead read = ReadPatternList(PatternKind::kSoils, bytes, {});
  for (std::size_t i = 1; i < read.lines.size(); ++i)
    QX_FUZZ_CHECK(ToLowerAscii(read.lines[i - 1]) < ToLowerAscii(read.lines[i]));
  for (const std::string& line : read.lines)
    ParsePatternLine(line);
  const std::string written = PatternListBytes(read.lines);
  QX_FUZZ_CHECK(ReadPatternList(PatternKind::kSoils, written, {}).lines == read.lines);
  return 0;
}
