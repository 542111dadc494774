// Tests of configs/concrete.cfg and of the ".spec" files.
#include "kinds/concrete/concrete_options.h"

#include <gtest/gtest.h>

#include "core/base/safe_save.h"
#include "core/base/text_util.h"
#include "kinds/concrete/concrete_spec.h"
#include "support/temp_folder.h"

namespace qx::concrete {
namespace {

std::vector<std::string> Lines(const std::string& bytes) {
  return SplitLines(bytes);
}

// The 34 lines are eleven heading lines, one per cylinder column with the screen and report
// headings joined by a bar, then the 23 key lines listed below.
TEST(ConcreteOptionsTest, DefaultsWrite34LinesInKeyOrder) {
  const std::string bytes = WriteConcreteOptions(ConcreteOptions());
  const std::vector<std::string> lines = Lines(bytes);
  ASSERT_EQ(lines.size(), 34u);
  // The last line ends with CR LF too, so a file split back into lines gives no empty trailing
  // entry.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(lines[0], "Specimen|Specimen");
  EXPECT_EQ(lines[9], "Strength|Strength");
  EXPECT_EQ(lines[10], "Frac. Type|Frac. Type");
  const std::vector<std::string> keys = {
      "disclaimer=Reporting of these test results constitutes a testing service only. "
      "Engineering interpretation or evaluation of test results is provided only on written "
      "request.",
      "strength multiplier=1",
      "fractypes=TRUE",
      "calcdates=FALSE",
      "signature=TRUE",
      "area precision=0",
      "force precision=0",
      "innerMarg=0.1",
      "BlueBars=TRUE",
      "CertificationLogo=TRUE",
      "CertificationTop=0.75",
      "CertificationLeft=3.7",
      "CertificationHeight=0.6",
      "CertificationWidth=1.0",
      "CenterMarginUpperArea=",
      "UpperRightSide=Right",
      "LowerRightSide=Left",
      "CommentPosition=beside",
      "CertificationText=CERTIFIED LABORATORY FOR TESTING CONCRETE IN ACCORDANCE WITH "
      "STANDARD A283",
      "CertificationImageFile=certification.bmp",
      "OuterRectangles=TRUE",
      "DatesInUpperArea=FALSE",
      "LocationInUpperArea=FALSE",
  };
  // The streamed 12 + i names a failing entry by its one-based file line.
  for (std::size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(lines[11 + i], keys[i]) << 12 + i;
}

// A change in most groups must survive a write and a read, and the second write must give
// identical bytes, so nothing is lost for these values.
TEST(ConcreteOptionsTest, RoundTripsEveryLine) {
  ConcreteOptions options;
  options.screen_headings[4] = "Dia. (mm)";
  options.report_headings[4] = "Diameter (mm)";
  // An empty report heading leaves the bar with nothing after it, and it must still read back as
  // empty.
  options.report_headings[10] = "";
  options.disclaimer = "Results relate only to the items tested \u00b0";
  options.strength_multiplier = "1000";
  options.fracture_types = false;
  options.calculate_test_dates = true;
  options.area_decimals = 2;
  options.strength_decimals = 1;
  options.comment_position = "Below";
  options.location_in_upper_area = true;
  const std::string bytes = WriteConcreteOptions(options);
  // The degree sign is stored as the single byte 0xB0, not as UTF-8, and the disclaimer line ends
  // right after it.
  EXPECT_NE(bytes.find("\xB0\r\n"), std::string::npos);  // Windows-1252
  ConcreteOptions read;
  ReadConcreteOptions(bytes, read);
  EXPECT_EQ(read, options);
  EXPECT_EQ(WriteConcreteOptions(read), bytes);
}

// Values are taken by line position, not by key name, and TRUE is matched without regard to case.
TEST(ConcreteOptionsTest, LinesAreReadByPlaceAndSwitchesIgnoreCase) {
  std::string bytes = WriteConcreteOptions(ConcreteOptions());
  std::vector<std::string> lines = Lines(bytes);
  lines[13] = "fractypes=true";    // line 14
  lines[14] = "anything=True";     // line 15: the key is not compared
  lines[16] = "area precision=x";  // not a whole number: 1
  lines[17] = "force precision=3";
  // A heading line with no bar puts the whole line into the screen heading and leaves the report
  // heading empty.
  lines[0] = "No bar at all";
  ConcreteOptions options;
  options.fracture_types = false;
  ReadConcreteOptions(JoinLines(lines), options);
  EXPECT_TRUE(options.fracture_types);
  EXPECT_TRUE(options.calculate_test_dates);
  EXPECT_EQ(options.area_decimals, 1);
  EXPECT_EQ(options.strength_decimals, 3);
  EXPECT_EQ(options.screen_headings[0], "No bar at all");
  EXPECT_EQ(options.report_headings[0], "");
}

// Reading fewer lines than the file format has leaves every later option as the object already
// held it.
TEST(ConcreteOptionsTest, FileCutAfterLine20KeepsTheRestAsItWas) {
  ConcreteOptions written;
  written.strength_multiplier = "1000";
  written.area_decimals = 2;
  written.left_position = "0.3";            // line 19
  written.filled_section_headings = false;  // line 20
  written.certification_logo = false;       // line 21: cut off
  written.comment_position = "Below";       // cut off
  std::vector<std::string> lines = Lines(WriteConcreteOptions(written));
  lines.resize(20);
  ConcreteOptions options;
  ReadConcreteOptions(JoinLines(lines), options);
  EXPECT_EQ(options.strength_multiplier, "1000");
  EXPECT_EQ(options.area_decimals, 2);
  EXPECT_EQ(options.left_position, "0.3");
  EXPECT_FALSE(options.filled_section_headings);
  // Both values are the ConcreteOptions defaults, because the read never reached their lines.
  EXPECT_TRUE(options.certification_logo);
  EXPECT_EQ(options.comment_position, "beside");
}

// Saving into a folder that does not exist must fail with a message naming the configs, while
// saving into the temp folder writes exactly the WriteConcreteOptions bytes.
TEST(ConcreteOptionsTest, SavingWhereNoFileCanBeCreatedSaysSo) {
  testing::TempFolder folder;
  const Status saved =
      SaveConcreteOptions(ConcreteOptions(), std::filesystem::path(folder.Path("missing/x.cfg")));
  ASSERT_FALSE(saved.ok());
  // rfind(prefix, 0) returns 0 only when the message starts with that prefix.
  EXPECT_EQ(saved.error().message.rfind("cannot save concrete configs", 0), 0u);
  const Status ok = SaveConcreteOptions(ConcreteOptions(), folder.Path("concrete.cfg"));
  EXPECT_TRUE(ok.ok());
  EXPECT_EQ(*ReadFileBytes(folder.Path("concrete.cfg")), WriteConcreteOptions(ConcreteOptions()));
}

// ".spec" is added unless the name already ends with it in any case; another extension such as
// ".txt" stays and ".spec" is added after it, and a file named just "spec" still gets the
// extension.
TEST(ConcreteSpecTest, SpecIsAppendedOnlyWhenMissing) {
  const struct {
    const char* chosen;
    const char* path;
  } cases[] = {
      {"/lab/mix30", "/lab/mix30.spec"},      {"/lab/mix30.spec", "/lab/mix30.spec"},
      {"/lab/mix30.SPEC", "/lab/mix30.SPEC"}, {"/lab/mix30.txt", "/lab/mix30.txt.spec"},
      {"/lab/spec", "/lab/spec.spec"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpecFilePath(c.chosen).string(), c.path) << c.chosen;
}

// The specification is ten CR LF-terminated lines: strength, days, air and slump, then five empty
// lines, then the other field.
TEST(ConcreteSpecTest, TenLinesInSpecificationOrder) {
  ConcreteData data;
  data[Field::kSpecStrength] = "30 MPa";
  data[Field::kSpecDays] = "28";
  data[Field::kSpecAir] = "5-8";
  data[Field::kSpecSlump] = "80\u00b120";
  data[Field::kSpecOther] = "none";
  const std::string bytes = WriteSpecification(data);
  // The literal is split after "\xB1" because a hex escape would also take the digits "20" that
  // follow.
  EXPECT_EQ(bytes,
            "30 MPa\r\n28\r\n5-8\r\n80\xB1"
            "20\r\n\r\n\r\n\r\n\r\n\r\nnone\r\n");

  ConcreteData read;
  read[Field::kAdmixture] = "old";
  read[Field::kSupplier] = "stays";
  // Reading empties kAdmixture, which was "old", but keeps kSupplier, which is outside the
  // specification.
  ReadSpecification(bytes, read);
  EXPECT_EQ(read[Field::kSpecSlump], "80\u00b120");
  EXPECT_EQ(read[Field::kAdmixture], "");
  EXPECT_EQ(read[Field::kSpecOther], "none");
  EXPECT_EQ(read[Field::kSupplier], "stays");

  // A short file: missing lines empty their fields.
  ReadSpecification("25\r\n7", read);
  EXPECT_EQ(read[Field::kSpecStrength], "25");
  EXPECT_EQ(read[Field::kSpecDays], "7");
  EXPECT_EQ(read[Field::kSpecOther], "");
}

// Saving under "mix30" creates "mix30.spec". An unwritable path gives a message starting "error
// opening ", and loading a file that is not there reports failure.
TEST(ConcreteSpecTest, SaveAndLoadThroughTheDisk) {
  testing::TempFolder folder;
  ConcreteData data;
  data[Field::kClassOfConcrete] = "C-1";
  ASSERT_TRUE(SaveSpecification(data, folder.Path("mix30")).ok());
  ConcreteData read;
  ASSERT_TRUE(LoadSpecification(folder.Path("mix30.spec"), read).ok());
  EXPECT_EQ(read[Field::kClassOfConcrete], "C-1");
  const Status failed = SaveSpecification(data, folder.Path("no/such/mix"));
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message.rfind("error opening ", 0), 0u);
  EXPECT_FALSE(LoadSpecification(folder.Path("absent.spec"), read).ok());
}

}  // namespace
}  // namespace qx::concrete
