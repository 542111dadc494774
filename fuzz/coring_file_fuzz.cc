// The ".cor" reader: any bytes after the headings section. The calculation
// takes any cell text, and what one save gives is saved again unchanged.
#include <string>

#include "core/files/headings_section.h"
#include "core/files/text_file_reader.h"
#include "core/headings/heading_slots.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "kinds/coring/core_calculation.h"
#include "kinds/coring/coring_file.h"
#include "kinds/coring/coring_grid.h"

namespace {

// The grid starts as NewCoreGrid and the reporting as kMarshall, so anything the bytes do not set
// keeps these values.
struct ReadTest {
  qx::HeadingTexts headings;
  qx::Grid cores = qx::coring::NewCoreGrid();
  qx::coring::Reporting reporting = qx::coring::Reporting::kMarshall;
};

ReadTest Read(std::string bytes) {
  ReadTest test;
  qx::TextFileReader reader(std::move(bytes));
  qx::ReadHeadings(reader, test.headings);
  // The grid reader returns the reporting choice it found, and that is kept next to the grid.
  test.reporting = qx::coring::ReadCoringGrid(reader, test.cores);
  return test;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  ReadTest first = Read(std::string(fuzz::Bytes(data, size)));
  const tables::LookupTable table = {{20, 1.001}, {25, 0.998}};
  // The same grid is calculated in metric and then in imperial, so the second pass works on the
  // first pass's results.
  for (const UnitSystem units : {UnitSystem::kMetric, UnitSystem::kImperial})
    coring::CalculateCores(first.cores, units, table);

  const std::string saved =
      coring::WriteCoringFile(first.headings, first.cores, first.reporting).bytes;
  const ReadTest second = Read(saved);
  // The reporting choice must survive a save and read.
  QX_FUZZ_CHECK(second.reporting == first.reporting);
  const std::string again =
      coring::WriteCoringFile(second.headings, second.cores, second.reporting).bytes;
  QX_FUZZ_CHECK(again == saved);
  const ReadTest third = Read(again);
  // Reading the second save again must give cores equal to the second read's.
  QX_FUZZ_CHECK(third.cores == second.cores);
  return 0;
}
