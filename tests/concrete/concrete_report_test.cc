// The concrete report body on a fake device: the cylinder table with and
// without the fracture-type column, the rows printed, and the pairs of the
// lower area that print or stay out.
#include "kinds/concrete/concrete_report.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "report_frame/frame_fixture.h"

namespace qx::concrete {
namespace {

class ConcreteReportTest : public testing::FrameTest {
 protected:
  ConcreteReportTest()
      : FrameTest(PageOrientation::kPortrait,
                  testing::PagesWithBody(TestKind::kConcrete, [this](ReportRun& run) {
                    PrintConcreteReportBody(run, data_, options_);
                  })) {
    Select(TestKind::kConcrete);
    // Headings short enough for one line of a column.
    options_.report_headings = {"No",  "By",   "Date", "Age", "Dia", "Mass",
                                "Len", "Load", "Area", "MPa", "FT"};
    const char* row[] = {"C1",  "Kim",   "3/8/24", "7",    "100", "3.6",
                         "200", "178.4", "7854",   "22.7", "3"};
    for (int col = 0; col < kCylinderCols; ++col)
      data_.cylinders.SetCell(col, 1, row[col]);
    // Values but no specimen: not a cylinder of the report.
    data_.cylinders.SetCell(kDiameterCol, 2, "150");
    data_.cylinders.SetCell(kAreaCol, 2, "17671");
  }

  double Width() const { return device.PageWidth() - 1.0; }
  // The centre of table column `col` of `count`.
  double ColumnCentre(int col, int count) const { return 0.5 + (col + 0.5) * Width() / count; }
  static double Centre(const testing::DrawnText& text) { return (text.x + text.Right()) / 2; }
  // Lines drawn inside the twelfth column, where the fracture sketches go.
  int LinesInLastColumn() const {
    const double left = 0.5 + 11 * Width() / 12 + 0.01;
    int count = 0;
    for (const auto& line : device.lines) {
      if (line.from.x > left && line.to.x > left && line.from.x < 0.5 + Width() - 0.01) ++count;
    }
    return count;
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  ConcreteData data_;
  ConcreteOptions options_;
};

TEST_F(ConcreteReportTest, FractureTypesOnGiveTwelveColumnsWithTheTypeAndPictures) {
  Run();
  EXPECT_NEAR(Centre(Text("MPa")), ColumnCentre(9, 12), 1e-6);
  EXPECT_NEAR(Centre(Text("22.7")), ColumnCentre(9, 12), 1e-6);
  EXPECT_NEAR(Centre(Text("FT")), ColumnCentre(10, 12), 1e-6);
  EXPECT_NEAR(Centre(Text("3")), ColumnCentre(10, 12), 1e-6);
  EXPECT_GT(LinesInLastColumn(), 5 * 5);  // five sketched cylinders and their cracks
  EXPECT_FALSE(Drawn("17671"));           // the row without a specimen
  EXPECT_FALSE(Drawn("150"));
}

TEST_F(ConcreteReportTest, FractureTypesOffPrintTenColumnsUpToTheLastHeading) {
  options_.fracture_types = false;
  Run();
  EXPECT_NEAR(Centre(Text("MPa")), ColumnCentre(9, 10), 1e-6);
  EXPECT_NEAR(Centre(Text("22.7")), ColumnCentre(9, 10), 1e-6);
  EXPECT_FALSE(Drawn("FT"));
  EXPECT_FALSE(Drawn("3"));  // the eleventh cell has no column
  EXPECT_EQ(LinesInLastColumn(), 0);
}

TEST_F(ConcreteReportTest, SpecifiedStrengthReadsTheStrengthAndDays) {
  const struct {
    const char* strength;
    const char* days;
    const char* text;
  } cases[] = {
      {"30 MPa", "28", "30 MPa @ 28 days"},
      {"30 mpa", "28", "30 MPa @ 28 days"},
      {" 35MPA ", "56", "35 MPa @ 56 days"},
      {"32", "", "32 MPa @  days"},
      {"", "28", ""},
      {"MPa", "28", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpecifiedStrengthText(c.strength, c.days), c.text) << c.strength;
  }
  data_[Field::kSpecStrength] = "30 mpa";
  data_[Field::kSpecDays] = "28";
  Run();
  EXPECT_TRUE(Drawn("30 MPa @ 28 days"));
  EXPECT_TRUE(Drawn("Specified Strength"));
}

TEST_F(ConcreteReportTest, EmptyValuesPrintNoLabelAndElementLocationMouldAlwaysPrint) {
  data_[Field::kElement] = "Slab";
  data_[Field::kLocation] = "Grid C";
  data_[Field::kMould] = "Plastic";
  Run();
  EXPECT_TRUE(Drawn("Slab"));
  EXPECT_TRUE(Drawn("Grid C"));
  EXPECT_TRUE(Drawn("Plastic"));
  EXPECT_FALSE(Drawn("Initial Curing Temp (\u00b0C)"));
  EXPECT_FALSE(Drawn("Supplier"));
  EXPECT_FALSE(Drawn("Measured Slump(mm)"));
  // Element and Location share a line.
  EXPECT_DOUBLE_EQ(Text("Element").y, Text("Location").y);
}

TEST_F(ConcreteReportTest, CuringTemperaturesBringTheirCaption) {
  data_[Field::kCuringTempMin] = "16";
  data_[Field::kElement] = "Slab";
  Run();
  EXPECT_TRUE(Drawn("Initial Curing Temp (\u00b0C)"));
  EXPECT_DOUBLE_EQ(Text("Initial Curing Temp (\u00b0C)").y, Text("Element").y);
  EXPECT_TRUE(Drawn("  Min."));
  EXPECT_FALSE(Drawn("Max."));
}

}  // namespace
}  // namespace qx::concrete
