// The ".fld" record file reader: any bytes, whole records or not.
#include "core/headings/heading_slots.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "kinds/densities/density_calc.h"
#include "kinds/densities/density_data.h"
#include "kinds/densities/density_file.h"

namespace {

qx::densities::DensitySetup Setup() {
  qx::densities::DensitySetup setup;
  for (int col = 0; col < qx::densities::kColumnCount; ++col)
    setup.visible[col] = qx::densities::DefaultLayout()[col].Visible();
  return setup;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  const densities::DensitySetup setup = Setup();
  HeadingTexts headings;
  densities::DensityData density;
  if (!densities::ReadDensityFile(fuzz::Bytes(data, size), headings, density, setup)) return 0;
  densities::RecalculateAll(density.grid, setup);

  // A file once read and saved is read back as it was saved: a second save of
  // what the first save gave reads back unchanged.
  const auto first = densities::WriteDensityFile(headings, density, setup);
  if (!first) return 0;
  HeadingTexts first_headings;
  densities::DensityData first_density;
  QX_FUZZ_CHECK(
      densities::ReadDensityFile(first.value().bytes, first_headings, first_density, setup));
  densities::RecalculateAll(first_density.grid, setup);
  const auto second = densities::WriteDensityFile(first_headings, first_density, setup);
  QX_FUZZ_CHECK(second);
  QX_FUZZ_CHECK(second.value().bytes == first.value().bytes);
  return 0;
}
