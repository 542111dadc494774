// The Proctor report as drawn: curve, zero-air-voids line and side panel.
#include "golden/golden_report_fixture.h"

namespace qx::testing {
namespace {

TEST_F(GoldenReportTest, ProctorReport) {
  ExpectStoredListing({"proctor_report", "24-0203-6.prc"});
}

}  // namespace
}  // namespace qx::testing
