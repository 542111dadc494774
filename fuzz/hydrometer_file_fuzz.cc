// The ".hyd" reader: any bytes after the headings section. What one save
// gives is saved again unchanged and reads back to the same data, and the
// calculations take whatever the cells hold.
#include <string>

#include "core/files/headings_section.h"
#include "core/files/text_file_reader.h"
#include "core/headings/heading_slots.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "kinds/hydrometer/hydrometer_data.h"
#include "kinds/hydrometer/hydrometer_file.h"
#include "kinds/hydrometer/hydrometer_report.h"
#include "kinds/hydrometer/readings.h"

namespace {

// After the date from which files close the readings table with its end line.
constexpr qx::Date kModified = {2024, 1, 1};

struct ReadTest {
  qx::HeadingTexts headings;
  qx::hydrometer::HydrometerData data;
};

ReadTest Read(std::string bytes) {
  ReadTest test;
  qx::TextFileReader reader(std::move(bytes));
  qx::ReadHeadings(reader, test.headings);
  qx::hydrometer::ReadHydrometerBody(reader, kModified, test.headings, test.data);
  return test;
}

bool SameData(const qx::hydrometer::HydrometerData& a, const qx::hydrometer::HydrometerData& b) {
  return a.readings == b.readings && a.temperature == b.temperature && a.sieve == b.sieve &&
         a.specifications == b.specifications && a.hygroscopic == b.hygroscopic &&
         a.specified == b.specified && a.mass == b.mass && a.gravity == b.gravity &&
         a.passing10 == b.passing10 && a.meniscus == b.meniscus && a.dispersing == b.dispersing &&
         a.slope == b.slope && a.intercept == b.intercept && a.type == b.type &&
         a.switches == b.switches;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  ReadTest first = Read(std::string(fuzz::Bytes(data, size)));
  // The calculations take any cell text; every switch on reaches every path.
  first.data.switches = {true, true, true, true};
  hydrometer::RecalculateHygroscopic(first.data);
  hydrometer::RecalculateSpecifiedSieves(first.data);
  hydrometer::RecalculateReadings(first.data);
  hydrometer::DuplicateTemperatureMessage(first.data.temperature);
  hydrometer::HydrometerCurve(first.data, true);

  const std::string saved = hydrometer::WriteHydrometerFile(first.headings, first.data).bytes;
  const ReadTest second = Read(saved);
  QX_FUZZ_CHECK(hydrometer::WriteHydrometerFile(second.headings, second.data).bytes == saved);
  const ReadTest third = Read(saved);
  QX_FUZZ_CHECK(SameData(third.data, second.data));
  QX_FUZZ_CHECK(third.headings == second.headings);
  return 0;
}
