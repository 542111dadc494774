// The "SearchWindow" section of the local settings file.
#include "search/search_settings.h"

#include <gtest/gtest.h>

namespace qx::search {
namespace {

TEST(SearchSettingsTest, WritesEveryKeyAndReadsThemBackExceptTheSortField) {
  SearchWindowSettings settings;
  settings.width = 640;
  settings.height = 480;
  settings.top = 10;
  settings.left = 20;
  settings.search_path = "D:\\Lab\\";
  settings.font_size = 10;
  settings.job_number = "12";
  settings.file_date = "15-Feb-11";
  // Only Sieve is ticked; the written file is expected to carry "=0" for the others, such as
  // Atterberg.
  settings.kinds[*SearchKindIndex("Sieve")] = true;
  // Hiding the client column is expected to appear in the file as Column6=-1.
  settings.column_widths[kClientColumn] = kHiddenColumnWidth;
  IniFile file;
  // The sort state is a separate argument and is written as SortField=4; reading returns only the
  // settings, so the round trip below leaves the sort out.
  WriteSearchWindowSettings(file, settings, {kReportColumn, SortOrder::kDescending});
  const std::string bytes = file.ToBytes();
  for (const char* line :
       {"Width=640\r\n", "SearchPath=D:\\Lab\\\r\n", "Sieve=1\r\n", "Atterberg=0\r\n",
        "Column6=-1\r\n", "Column0=100\r\n", "SortField=4\r\n", "FileDate=15-Feb-11\r\n"}) {
    EXPECT_NE(bytes.find(line), std::string::npos) << line;
  }
  // Reading with a default current value must reproduce every field written, so each written key
  // is also read.
  EXPECT_EQ(ReadSearchWindowSettings(IniFile::FromBytes(bytes), {}), settings);
}

TEST(SearchSettingsTest, MissingKeysKeepTheCurrentValues) {
  SearchWindowSettings current;
  current.search_path = "/home/lab/";
  current.kinds.fill(false);
  // Section and key names in lower case are still found; keys missing from the file leave
  // current's values in place.
  const IniFile file = IniFile::FromBytes("[searchwindow]\r\nfontsize=9\r\nproctor=1\r\n");
  const SearchWindowSettings read = ReadSearchWindowSettings(file, current);
  EXPECT_EQ(read.font_size, 9);
  EXPECT_EQ(read.search_path, "/home/lab/");
  EXPECT_TRUE(read.kinds[*SearchKindIndex("Proctor")]);
  EXPECT_FALSE(read.kinds[*SearchKindIndex("Sieve")]);
  // No column keys in the file, so the width stays at current's default.
  EXPECT_EQ(read.column_widths[0], kDefaultColumnWidth);
}

}  // namespace
}  // namespace qx::search
