// The older ".den" text file reader: any bytes, after its headings section.
#include "core/files/headings_section.h"
#include "core/files/text_file_reader.h"
#include "core/headings/heading_slots.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "kinds/densities/density_calc.h"
#include "kinds/densities/density_data.h"
#include "kinds/densities/density_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  TextFileReader reader{std::string(fuzz::Bytes(data, size))};
  HeadingTexts headings;
  ReadHeadings(reader, headings);
  densities::DensityData density;
  densities::ReadOlderDensityFile(reader, headings, density);
  QX_FUZZ_CHECK(density.grid.ColCount() == densities::kColumnCount);
  QX_FUZZ_CHECK(density.grid.RowCount() >= 2);

  // What was read is saved in the ".fld" form, which reads back.
  densities::DensitySetup setup;
  const auto written = densities::WriteDensityFile(headings, density, setup);
  QX_FUZZ_CHECK(written);
  HeadingTexts read_headings;
  densities::DensityData read_density;
  QX_FUZZ_CHECK(
      densities::ReadDensityFile(written.value().bytes, read_headings, read_density, setup));
  return 0;
}
