// The sieve report as drawn: a single-portion test with specified
// limits, and the same test with remarks too long for the page foot.
#include "golden/golden_report_fixture.h"

namespace qx::testing {
namespace {

TEST_F(GoldenReportTest, SieveReport) {
  ExpectStoredListing({"sieve_report", "24-0117-12.siv"});
}

// Remarks too long for the foot go on to a second page.
TEST_F(GoldenReportTest, SieveReportWithLongRemarks) {
  ExpectStoredListing(
      {"sieve_report_long_remarks", "24-0117-12.siv", PageOrientation::kPortrait, 24});
}

}  // namespace
}  // namespace qx::testing
