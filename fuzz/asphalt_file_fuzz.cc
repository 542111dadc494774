// The ".ash" reader: any bytes after the flag line and the headings section.
// The recalculation chain takes any cell text, and what one save gives is
// saved again unchanged.
#include <string>

#include "core/files/headings_section.h"
#include "core/files/text_file_reader.h"
#include "core/headings/heading_slots.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "kinds/asphalt/asphalt_data.h"
#include "kinds/asphalt/asphalt_file.h"
#include "kinds/asphalt/recalculation.h"

namespace {

// Data starts as NewAsphaltData, so anything the bytes do not set keeps those values.
struct ReadTest {
  qx::HeadingTexts headings;
  qx::asphalt::AsphaltData data = qx::asphalt::NewAsphaltData();
};

// The first line is kept as the flag and handed to ReadAsphaltFile after the headings section has
// been read.
ReadTest Read(std::string bytes) {
  ReadTest test;
  qx::TextFileReader reader(std::move(bytes));
  const std::string flag = reader.ReadLine();
  qx::ReadHeadings(reader, test.headings);
  qx::asphalt::ReadAsphaltFile(flag, reader, test.data);
  return test;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  ReadTest first = Read(std::string(fuzz::Bytes(data, size)));
  asphalt::RefreshAll(first.data, 3);
  // Three two-point lookup tables used by every recalculation below.
  const tables::LookupTables tables{
      {{50, 1.4}, {100, 2.8}}, {{500, 1.04}, {530, 1.0}}, {{20, 0.998}, {25, 0.997}}};
  // Every specimen column and every row from dry mass to flow seconds is recalculated, whatever
  // text it holds; the results are discarded.
  for (int col = asphalt::kFirstSpecimenCol; col <= asphalt::kLastSpecimenCol; ++col) {
    for (int row = asphalt::kDryMassRow; row <= asphalt::kFlowSecondsRow; ++row)
      (void)asphalt::Recalculate(first.data, asphalt::Event::kSpecimen, {&tables, col, row, 3});
  }

  const std::string saved = asphalt::WriteAsphaltFile(first.headings, first.data).bytes;
  const ReadTest second = Read(saved);
  // Reading what was saved and saving it again must give the same bytes.
  QX_FUZZ_CHECK(asphalt::WriteAsphaltFile(second.headings, second.data).bytes == saved);
  return 0;
}
