// The Atterberg report as drawn: trial tables, flow chart and USCS chart.
#include "golden/golden_report_fixture.h"

namespace qx::testing {
namespace {

TEST_F(GoldenReportTest, AtterbergReport) {
  ExpectStoredListing({"atterberg_report", "24-0117-7.atb"});
}

}  // namespace
}  // namespace qx::testing
