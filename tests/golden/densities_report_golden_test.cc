// The field density report as drawn: the column headings with their units,
// wrapped locations and the pass/fail marks.
#include "golden/golden_report_fixture.h"

namespace qx::testing {
namespace {

TEST_F(GoldenReportTest, DensitiesReport) {
  ExpectStoredListing({"densities_report", "24-0311-4.fld"});
}

}  // namespace
}  // namespace qx::testing
