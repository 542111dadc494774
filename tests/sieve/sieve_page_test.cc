// The Sieve page reads its report options and grid modes from the context it
// was made with, afresh whenever Sieve becomes the current kind; after a file
// load its FM box shows what the grid gives.
#include "kinds/sieve/sieve_page.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "kinds/all_kinds.h"
#include "kinds/sieve/sieve_file.h"
#include "sieve_test_grid.h"
#include "support/fake_kind_context.h"

namespace qx::sieve {
namespace {

class SievePageTest : public ::testing::Test {
 protected:
  SievePage& page() { return dynamic_cast<SievePage&>(document_.page(TestKind::kSieve)); }
  void SelectSieve() { document_.SelectKind(TestKind::kSieve, Document::Selection::kKeepData); }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  testing::FakeKindContext context_;
  Document document_{CreateKindPages(context_)};
};

TEST_F(SievePageTest, OptionsAndModesComeFromTheContextWhenSieveIsSelected) {
  context_.main_settings = "[SieveOptions.txt]\r\nspinedit2=1\r\nFM1=4.75\r\n";
  context_.configuration.sieve_grid_modes = {.cumulative = true, .calculate = true};
  page().data().grid = MakeGrid({{"25", "0"}, {"19", "120"}, {"4.75", "920"}, {"", "1000"}});
  SelectSieve();
  EXPECT_EQ(page().modes(), (SieveGridModes{.cumulative = true, .calculate = true}));
  EXPECT_EQ(page().options().percent_decimals, 1);
  EXPECT_EQ(Column(page().data().grid, kPassingCol),
            (std::vector<std::string>{"100.0", "88.0", "8.0", ""}));
  EXPECT_EQ(page().fm_text(), "0.920");

  // A change of the settings shows at the next selection, not before.
  context_.main_settings = "[SieveOptions.txt]\r\nspinedit2=0\r\n";
  context_.configuration.sieve_grid_modes = {.cumulative = false, .calculate = false};
  page().Recompute();
  EXPECT_EQ(page().options().percent_decimals, 1);
  SelectSieve();
  EXPECT_FALSE(page().modes().calculate);
  EXPECT_EQ(page().options().percent_decimals, 0);
}

TEST_F(SievePageTest, WithoutAWorkspaceThePageUsesTheDefaults) {
  Document document(CreateKindPages(NoWorkspaceContext()));
  document.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  const auto& sieve = dynamic_cast<const SievePage&>(document.page(TestKind::kSieve));
  EXPECT_EQ(sieve.modes(), SieveGridModes{});
  EXPECT_EQ(sieve.options(), SieveReportOptions{});
  EXPECT_FALSE(NoWorkspaceContext().EditMainSettings([](IniFile&) {}).ok());
}

// The file stores an FM of "N/A", or a box nobody calculated, as 0; after a
// load the box shows what the grid gives instead of "0.000".
TEST_F(SievePageTest, FmBoxShowsTheFmOfTheLoadedGrid) {
  context_.main_settings = "[SieveOptions.txt]\r\nFM1=10\r\nFM2=5\r\nFM3=2.5\r\n";
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  const auto save_and_load = [this](const SieveData& data) {
    const auto written = WriteSieveFile(document_.headings(), data);
    ASSERT_TRUE(written.ok());
    const OpenedFile file{"t.siv", written.value().bytes, nullptr, std::nullopt};
    ASSERT_TRUE(page().Read(file, document_).ok());
    document_.SelectKind(TestKind::kSieve, Document::Selection::kKeepData);  // as Open does
  };

  SieveData data;
  data.grid = MakeGrid({{"10", "0"}, {"5", "400"}, {"", "600"}});
  data.fm = "N/A";  // 2.5 is missing
  save_and_load(data);
  EXPECT_EQ(page().data().fm, "N/A");

  data.grid = MakeGrid({{"10", "0"}, {"5", "400"}, {"2.5", "300"}, {"", "300"}});
  data.fm = "";  // never calculated
  save_and_load(data);
  EXPECT_EQ(page().data().fm, "1.100");  // passing 100, 60, 30: (0 + 40 + 70) / 100
}

}  // namespace
}  // namespace qx::sieve
