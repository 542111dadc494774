// The Concrete report as drawn: the cylinder table with and without the
// fracture-type column, and the lower area in its two comment layouts.
#include <fstream>

#include "golden/golden_report_fixture.h"
#include "kinds/concrete/concrete_options.h"

namespace qx::testing {
namespace {

class ConcreteGoldenTest : public GoldenReportTest {
 protected:
  // Changes the example workspace's concrete options before the report.
  template <typename Edit>
  void EditOptions(Edit edit) {
    const std::string path = workspace_.File("configs/concrete.cfg");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    concrete::ConcreteOptions options;
    concrete::ReadConcreteOptions(bytes, options);
    edit(options);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << concrete::WriteConcreteOptions(options);
  }
};

TEST_F(ConcreteGoldenTest, ConcreteReport) {
  ExpectStoredListing({"concrete_report", "24-0311-4.cnc"});
}

TEST_F(ConcreteGoldenTest, ConcreteReportWithoutFractureTypes) {
  EditOptions([](concrete::ConcreteOptions& options) {
    options.fracture_types = false;
    options.filled_section_headings = false;
    options.comment_position = "Below";
    options.lower_right_side = "Tight";
  });
  ExpectStoredListing({"concrete_report_no_fracture_types", "24-0311-4.cnc"});
}

}  // namespace
}  // namespace qx::testing
