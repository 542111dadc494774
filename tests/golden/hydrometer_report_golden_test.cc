// The Hydrometer report as drawn: one gradation chart joining the sieve part
// and the readings, with the specified sieves in the head's right column.
#include "golden/golden_report_fixture.h"

namespace qx::testing {
namespace {

TEST_F(GoldenReportTest, HydrometerReport) {
  ExpectStoredListing({"hydrometer_report", "24-0203-8.hyd"});
}

}  // namespace
}  // namespace qx::testing
