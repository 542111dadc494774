// The Proctor page: the workspace's precisions and a file's unit switches,
// which of them wins, and what a new document keeps.
#include "kinds/proctor/proctor_page.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "kinds/all_kinds.h"
#include "kinds/proctor/proctor_file.h"
#include "proctor/proctor_test_grid.h"
#include "support/fake_kind_context.h"

namespace qx::proctor {
namespace {

class ProctorPageTest : public ::testing::Test {
 protected:
  // The dynamic_cast to a reference throws std::bad_cast if the Proctor slot holds another page
  // type, so a wrong page fails the test at once.
  ProctorPage& page() { return dynamic_cast<ProctorPage&>(document_.page(TestKind::kProctor)); }
  // kKeepData is the selection path the first test relies on: choosing the kind this way must
  // leave the file's unit switches as they were read.
  void SelectProctor() { document_.SelectKind(TestKind::kProctor, Document::Selection::kKeepData); }
  // Searches Fields() by exact name. A missing name records a nonfatal failure and returns "", so
  // the test runs on, and the EXPECT_NE(…, "") that uses it fails as well.
  std::string Field(std::string_view name) {
    for (const NamedField& field : page().Fields()) {
      if (field.name == name) return field.text;
    }
    ADD_FAILURE() << "no field " << name;
    return {};
  }

  // Members initialise in declaration order, so this locale is in force before context_ and
  // document_ are built, and it is restored only after they are destroyed.
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  testing::FakeKindContext context_;
  // Built from context_, which is declared above it and is therefore already constructed.
  Document document_{CreateKindPages(context_)};
};

TEST_F(ProctorPageTest, AFileIsShownUnderTheWorkspacePrecisionsAndItsOwnUnits) {
  ProctorData data;
  // Column col takes the vector's element col − 1, so columns 1 to 5 hold the five metric points.
  for (int col = 1; col <= 5; ++col) {
    Type(data.points, col, FivePointMetricTest()[static_cast<std::size_t>(col - 1)]);
  }
  // The file carries its own output switch (non-metric). The workspace setting below supplies only
  // the volume precision.
  ProctorPrecision stored;
  stored.output_metric = false;
  const auto written = WriteProctorFile(HeadingTexts{}, data, stored);
  ASSERT_TRUE(written.ok());

  // A workspace load read a volume precision of 3 after the page was made.
  context_.configuration.proctor_precision.volume_decimals = 3;
  // Must run after the configuration change: the page was created with the old precision and picks
  // up volume_decimals = 3 only here.
  page().OnWorkspaceLoaded();
  OpenedFile file;
  file.bytes = written.value().bytes;
  ASSERT_TRUE(page().Read(file, document_).ok());
  EXPECT_EQ(page().precision().volume_decimals, 3);
  EXPECT_FALSE(page().precision().output_metric);
  // The volume is shown with three decimals ("0.944"), so the workspace precision applied to the
  // file's cells.
  EXPECT_EQ(page().data().points.Cell(1, kVolumeRow), "0.944");
  EXPECT_EQ(page().data().points.Cell(kLabelCol, kDryDensityRow), "Dry Density (pcf)");
  // 1735 kg/m³ in pcf: 1800 / 0.944 × 0.0624 / 1.099.
  EXPECT_EQ(page().data().points.Cell(1, kDryDensityRow), "108");

  // Choosing the kind again keeps the file's switches.
  SelectProctor();
  EXPECT_FALSE(page().precision().output_metric);
  // The result fields read "(pcf)" because the file's non-metric output switch survived
  // reselecting the kind.
  page().ComputeResults();
  EXPECT_NE(Field("Max. Dry Density (pcf)"), "");
  EXPECT_NE(Field("Opt. Moisture Content (%)"), "");
}

TEST_F(ProctorPageTest, ANewDocumentKeepsSwitchesAndEmptiesTheTest) {
  ProctorPrecision precision;
  precision.input_metric = false;
  // Set before typing, so the labels are in imperial units and the reset below can show whether
  // they stay.
  page().SetPrecision(precision);
  Type(page().data().points, 2, {"13", "10", "1", "", "", ""});
  page().data().details.SetCell(kDetailsValueCol, kUscsRow, "CL");
  page().data().specific_gravity = "2.70";
  page().data().show_oversize = true;
  // Reset must empty the typed cells and the details, and put the specific gravity back to 2.60.
  // It must keep show_oversize and the precision switches.
  page().Reset();
  EXPECT_EQ(page().data().points.Cell(2, kWetMouldRow), "");
  // The label still reads "lbs.", so the input switch set above outlived Reset.
  EXPECT_EQ(page().data().points.Cell(kLabelCol, kWetMouldRow), "Wt. of Wet + Mould (lbs.)");
  EXPECT_EQ(page().data().details.Cell(kDetailsValueCol, kUscsRow), "");
  EXPECT_EQ(page().data().specific_gravity, "2.60");
  EXPECT_TRUE(page().data().show_oversize);
  EXPECT_FALSE(page().precision().input_metric);
  EXPECT_TRUE(page().StoresDateInSlot(13));
  EXPECT_FALSE(page().StoresDateInSlot(14));
}

TEST_F(ProctorPageTest, RecalculatingAPointNamesACellThatDoesNotRead) {
  Type(page().data().points, 1, {"6050", "4250", "1", "300", "2B0", "100"});
  // Wet density needs only the mould rows: (6050 − 4250) / 1 = 1800. Dry density needs the
  // moisture, which depends on the unreadable "2B0", so it stays empty.
  page().RecalculatePoint(1);
  // Exactly one problem, naming the point, the row's label and the quoted text.
  ASSERT_EQ(page().problems().size(), 1u);
  EXPECT_EQ(page().problems()[0], "Point 1, Wt. of Dry + Tare (g) \"2B0\" is not a number.");
  EXPECT_EQ(page().data().points.Cell(1, kWetDensityRow), "1800");
  EXPECT_EQ(page().data().points.Cell(1, kDryDensityRow), "");
}

}  // namespace
}  // namespace qx::proctor
