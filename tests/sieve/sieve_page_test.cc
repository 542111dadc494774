// The Sieve page around a file load: what the FM box shows afterwards.
#include "kinds/sieve/sieve_page.h"

#include <gtest/gtest.h>

#include "core/base/locale.h"
#include "core/document/document.h"
#include "kinds/all_kinds.h"
#include "kinds/sieve/sieve_file.h"
#include "sieve/sieve_test_grid.h"

namespace qx::sieve {
namespace {

class SievePageLoadTest : public ::testing::Test {
 protected:
  SievePageLoadTest() : document_(CreateKindPages()) {
    page().set_environment({.load_options =
                                [] {
                                  SieveReportOptions options;
                                  options.fm_sieves = {"10", "5", "2.5"};
                                  return options;
                                },
                            .grid_modes = [] { return GridModes{}; }});
    document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  }
  SievePage& page() { return document_.page_as<SievePage>(TestKind::kSieve); }

  // Saves `data` and reads it back into the page.
  void SaveAndLoad(const SieveData& data) {
    const auto written = WriteSieveFile(document_.headings(), data);
    ASSERT_TRUE(written.ok());
    const OpenedFile file{"t.siv", written.value().bytes, nullptr, std::nullopt};
    ASSERT_TRUE(page().Read(file, document_).ok());
  }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  Document document_;
};

// The file stores an FM of "N/A", or a box nobody calculated, as 0; after a
// load the box shows what the grid gives instead of "0.000".
TEST_F(SievePageLoadTest, FmBoxShowsTheFmOfTheLoadedGrid) {
  SieveData data;
  data.grid = MakeGrid({{"10", "0"}, {"5", "400"}, {"", "600"}});
  data.fm = "N/A";  // 2.5 is missing
  SaveAndLoad(data);
  EXPECT_EQ(page().data().fm, "N/A");

  data.grid = MakeGrid({{"10", "0"}, {"5", "400"}, {"2.5", "300"}, {"", "300"}});
  data.fm = "";  // never calculated
  SaveAndLoad(data);
  EXPECT_EQ(page().data().fm, "1.100");  // passing 100, 60, 30: (0 + 40 + 70) / 100
}

}  // namespace
}  // namespace qx::sieve
