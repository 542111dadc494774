// The ".prc" record file reader: any bytes, whole records or not.
#include "core/headings/heading_slots.h"
#include "core/workspace/settings.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "kinds/proctor/point_calculation.h"
#include "kinds/proctor/proctor_curve.h"
#include "kinds/proctor/proctor_data.h"
#include "kinds/proctor/proctor_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  HeadingTexts headings;
  proctor::ProctorData proctor;
  ProctorPrecision units;
  if (!proctor::ReadProctorFile(fuzz::Bytes(data, size), headings, proctor, units)) return 0;

  // Whatever the stored points, the calculation, the curve and its range
  // run to their end (the window and the report run them on every file).
  proctor::ProctorData computed = proctor;
  proctor::RecalculatePoints(computed.points, units);
  const proctor::ProctorCurve curve = proctor::FitProctorCurve(computed.points);
  if (const auto range = proctor::AutomaticRange(curve); range && proctor::CheckRange(*range)) {
    QX_FUZZ_CHECK(!proctor::ZeroAirVoids(*range, 2.65, units.output_metric).empty());
  }

  // A file once read and saved is read back as it was saved: a second save of
  // what the first save gave reads back unchanged.
  const auto first = proctor::WriteProctorFile(headings, proctor, units);
  if (!first) return 0;
  HeadingTexts first_headings;
  proctor::ProctorData first_proctor;
  ProctorPrecision first_units;
  QX_FUZZ_CHECK(
      proctor::ReadProctorFile(first.value().bytes, first_headings, first_proctor, first_units));
  const auto second = proctor::WriteProctorFile(first_headings, first_proctor, first_units);
  QX_FUZZ_CHECK(second);
  QX_FUZZ_CHECK(second.value().bytes == first.value().bytes);
  return 0;
}
