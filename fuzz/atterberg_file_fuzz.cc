// The ".atb" reader: any bytes after the headings section. What one save
// gives is saved again unchanged, and reads back to the same grids.
#include <string>

#include "core/files/headings_section.h"
#include "core/files/text_file_reader.h"
#include "core/headings/heading_slots.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "kinds/atterberg/atterberg_data.h"
#include "kinds/atterberg/atterberg_file.h"
#include "kinds/atterberg/atterberg_limits.h"

namespace {

// Headings and both trial grids as read from one set of bytes.
struct ReadTest {
  qx::HeadingTexts headings;
  qx::atterberg::AtterbergData data;
};

// Unlike the ".ash" reader, there is no flag line before the headings section.
ReadTest Read(std::string bytes) {
  ReadTest test;
  qx::TextFileReader reader(std::move(bytes));
  qx::ReadHeadings(reader, test.headings);
  qx::atterberg::ReadAtterbergGrids(reader, test.data);
  return test;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  ReadTest first = Read(std::string(fuzz::Bytes(data, size)));
  // The calculations take any cell text.
  for (int col = atterberg::kFirstTrialCol; col <= atterberg::kLastTrialCol; ++col) {
    atterberg::RecalculateColumn(first.data.plastic, atterberg::TrialGrid::kPlastic, col);
    atterberg::RecalculateColumn(first.data.liquid, atterberg::TrialGrid::kLiquid, col);
  }
  // The plastic limit, liquid limit and group symbol are computed from whatever the recalculation
  // left; only that they finish is tested, and the symbol is discarded.
  const std::string pl = atterberg::PlasticLimit(first.data.plastic);
  const atterberg::LiquidLimit ll = atterberg::ComputeLiquidLimit(first.data.liquid);
  atterberg::GroupSymbol(ll.value, pl);

  const std::string saved = atterberg::WriteAtterbergFile(first.headings, first.data).bytes;
  const ReadTest second = Read(saved);
  // A second save of what the first save gave must be byte for byte the same.
  QX_FUZZ_CHECK(atterberg::WriteAtterbergFile(second.headings, second.data).bytes == saved);
  // Reading the same saved bytes a third time must give grids equal to the second read's.
  const ReadTest third = Read(saved);
  QX_FUZZ_CHECK(third.data.plastic == second.data.plastic);
  QX_FUZZ_CHECK(third.data.liquid == second.data.liquid);
  return 0;
}
