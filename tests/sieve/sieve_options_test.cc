// The sieve report options of a "Quarnix.ini" section: what the report loads,
// what the options window shows, and what an apply stores.
#include "kinds/sieve/sieve_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/locale.h"
#include "support/fake_kind_context.h"

namespace qx::sieve {
namespace {

using Sizes = std::vector<std::string>;

class SieveOptionsTest : public ::testing::Test {
 protected:
  // The settings are parsed from INI text in memory, so no file is read.
  static IniFile Settings(std::string_view text) { return IniFile::FromBytes(text); }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
};

TEST_F(SieveOptionsTest, ASectionWithoutKeysLoadsTheReportDefaults) {
  // With no keys present, the loaded options equal a default-constructed SieveReportOptions.
  const SieveReportOptions loaded = GetSieveOptions(Settings(""), kSieveOptionsSection);
  EXPECT_EQ(loaded, SieveReportOptions{});
  EXPECT_FALSE(loaded.show_table);
  EXPECT_TRUE(loaded.show_ranges);
  EXPECT_EQ(loaded.percent_decimals, 3);
  EXPECT_TRUE(loaded.fm_sieves.empty());
}

TEST_F(SieveOptionsTest, LoadingStopsTheFmListAtAGapAndKeepsDefaultsForBadValues) {
  // FM3 is missing, so the list stops at FM2 and FM4 is ignored. FM2 is cut to 10 characters. The
  // non-number "coarse" in range1 leaves gravel_sand at its default of 5.0. spinedit1=9 comes back
  // as kMaxPrecisionDecimals, and spinedit2=-1 comes back as 0.
  const IniFile settings = Settings(
      "[sieveoptions.txt]\r\nFM1=10.0\r\nFM2=5.0123456789\r\nFM4=1.25\r\nrange1=coarse\r\n"
      "range2=0.06\r\nspinedit1=9\r\nspinedit2=-1\r\ncheckbox9=1\r\n");
  const SieveReportOptions loaded = GetSieveOptions(settings, kSieveOptionsSection);
  EXPECT_EQ(loaded.fm_sieves, (Sizes{"10.0", "5.01234567"}));  // cut to 10 characters
  EXPECT_DOUBLE_EQ(loaded.gravel_sand, 5.0);
  EXPECT_DOUBLE_EQ(loaded.sand_silt, 0.06);
  EXPECT_EQ(loaded.size_decimals, kMaxPrecisionDecimals);
  EXPECT_EQ(loaded.percent_decimals, 0);
  EXPECT_TRUE(loaded.reverse);
}

TEST_F(SieveOptionsTest, TheWindowShowsTheProposalWhereNothingIsStored) {
  // With nothing stored, the window shows OptionsWindowProposal rather than the report defaults.
  // That means seven FM sieves, while the report loads none, and the three boundaries as text.
  const SieveOptionsForm form = LoadSieveOptionsForm(Settings(""), kHydrometerOptionsSection);
  EXPECT_EQ(form.options, OptionsWindowProposal());
  EXPECT_EQ(form.boundary_texts, (std::array<std::string, 3>{"5.0", "0.074", "0.005"}));
  EXPECT_EQ(form.options.fm_sieves,
            (Sizes{"10.0", "5.0", "2.5", "1.25", "0.63", "0.315", "0.160"}));
}

TEST_F(SieveOptionsTest, TheWindowShowsStoredValuesAndTheFmListWhileItsKeysArePresent) {
  // An empty FM2 still counts as present, so the list is {"10.0", ""}, and the missing FM3 ends
  // it. range2 keeps its stored text "0.0750" while its parsed value is 0.075. spinedit3=12
  // becomes kMaxPrecisionDecimals. size_decimals has no key, so it takes the proposal.
  const IniFile settings = Settings(
      "[AsphaltSieveOptions.txt]\r\ncheckbox1=0\r\ncheckbox5=1\r\nrange2=0.0750\r\n"
      "edit2=Passing (%)\r\nspinedit3=12\r\nFM1=10.0\r\nFM2=\r\nFM4=1.25\r\n");
  const SieveOptionsForm form = LoadSieveOptionsForm(settings, kAsphaltOptionsSection);
  EXPECT_FALSE(form.options.show_table);
  EXPECT_TRUE(form.options.print_fm);
  EXPECT_EQ(form.boundary_texts[1], "0.0750");  // as stored
  EXPECT_DOUBLE_EQ(form.options.sand_silt, 0.075);
  EXPECT_EQ(form.options.y_label, "Passing (%)");
  EXPECT_EQ(form.options.x_label, "Sieve Size (mm)");
  EXPECT_EQ(form.options.size_decimals, 2);  // the proposal
  EXPECT_EQ(form.options.weight_decimals, kMaxPrecisionDecimals);
  EXPECT_EQ(form.options.fm_sieves, (Sizes{"10.0", ""}));
}

TEST_F(SieveOptionsTest, SavingTheFormStoresBoundariesAsTypedAndRemovesSurplusFmKeys) {
  // The section already holds FM7, FM8 and the grid's calculate key.
  IniFile settings = Settings("[SieveOptions.txt]\r\ncalculate=0\r\nFM7=0.160\r\nFM8=0.08\r\n");
  SieveOptionsForm form = LoadSieveOptionsForm(settings, kSieveOptionsSection);
  // Cutting the list to six sieves means FM7 and FM8 must be removed from the section when it is
  // saved.
  form.options.fm_sieves.resize(6);
  // The boundaries are stored as typed, even the text that is not a number. Loading them back
  // parses "4.750" as 4.75 and falls back to the default 0.074 for "not a size".
  form.boundary_texts = {"4.750", "not a size", "0.002"};
  SaveSieveOptions(settings, kSieveOptionsSection, form);

  EXPECT_TRUE(settings.KeyExists(kSieveOptionsSection, "FM6"));
  EXPECT_FALSE(settings.KeyExists(kSieveOptionsSection, "FM7"));
  EXPECT_FALSE(settings.KeyExists(kSieveOptionsSection, "FM8"));
  EXPECT_EQ(settings.ReadString(kSieveOptionsSection, "range1", ""), "4.750");
  EXPECT_EQ(settings.ReadString(kSieveOptionsSection, "range2", ""), "not a size");
  // The grid mode in the same section stays.
  EXPECT_FALSE(settings.ReadBool(kSieveOptionsSection, "calculate", true));

  const SieveReportOptions loaded = GetSieveOptions(settings, kSieveOptionsSection);
  EXPECT_DOUBLE_EQ(loaded.gravel_sand, 4.75);
  EXPECT_DOUBLE_EQ(loaded.sand_silt, 0.074);  // not a number: the default
  EXPECT_EQ(loaded.fm_sieves.size(), 6u);
  EXPECT_TRUE(loaded.show_table);
  EXPECT_EQ(loaded.percent_decimals, 2);
}

TEST_F(SieveOptionsTest, TheFormIsStoredThroughTheContextOrNotAtAll) {
  testing::FakeKindContext context;
  context.main_settings = "[concrete]\r\nLeft=1\r\n";
  // The form is loaded from the context's main settings, which hold only a [concrete] section at
  // this point.
  SieveOptionsForm form = LoadSieveOptionsForm(context, kAsphaltOptionsSection);
  form.options.x_label = "Opening";
  // A store through the context rewrites only this section, so other sections keep their keys.
  ASSERT_TRUE(StoreSieveOptions(context, kAsphaltOptionsSection, form).ok());
  EXPECT_EQ(LoadSieveOptionsForm(context, kAsphaltOptionsSection).options.x_label, "Opening");
  EXPECT_TRUE(context.MainSettings().KeyExists("concrete", "Left"));  // other sections stay

  // When the settings cannot be written, the store reports failure and the main settings text
  // stays byte-for-byte the same.
  context.settings_writable = false;
  const std::string before = context.main_settings;
  form.options.x_label = "Lost";
  EXPECT_FALSE(StoreSieveOptions(context, kAsphaltOptionsSection, form).ok());
  EXPECT_EQ(context.main_settings, before);
}

}  // namespace
}  // namespace qx::sieve
