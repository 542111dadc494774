// The log sheet as drawn: depth scales, moisture and SPT plot, descriptions,
// soil patterns, sample symbols, blow counts, well diagram and comments.
#include "golden/golden_report_fixture.h"

namespace qx::testing {
namespace {

TEST_F(GoldenReportTest, LogReport) {
  ExpectStoredListing({"log_report", "24-0410-12.bor"});
}

}  // namespace
}  // namespace qx::testing
