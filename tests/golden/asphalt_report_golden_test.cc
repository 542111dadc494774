// The asphalt report as drawn: the gradation chart with its limits, the
// column of mix properties and results, and the Marshall table, in portrait
// and in landscape.
#include "golden/golden_report_fixture.h"

namespace qx::testing {
namespace {

TEST_F(GoldenReportTest, AsphaltReport) {
  ExpectStoredListing({"asphalt_report", "24-0412-3.ash"});
}

TEST_F(GoldenReportTest, AsphaltReportLandscape) {
  ExpectStoredListing({"asphalt_report_landscape", "24-0412-3.ash", PageOrientation::kLandscape});
}

}  // namespace
}  // namespace qx::testing
