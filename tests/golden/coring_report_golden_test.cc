// The coring report as drawn: the boxed core table with MTD reporting over
// two pages, its head drawn again on the second, and the cores below the
// specified percentage marked.
#include "golden/golden_report_fixture.h"

namespace qx::testing {
namespace {

TEST_F(GoldenReportTest, CoringReport) {
  ExpectStoredListing({"coring_report", "24-0311-4.cor"});
}

}  // namespace
}  // namespace qx::testing
