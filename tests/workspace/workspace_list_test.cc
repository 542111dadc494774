// The workspace list of "QX Path.ini" and the local settings file path.
#include "core/workspace/workspace_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace qx {
namespace {

// The program folder, which the list falls back to when an entry is missing or empty.
constexpr char kProgram[] = "/opt/quarnix/";

// Backslashes become '/' and a trailing '/' is added; a missing, zero, negative or unreadable
// companies count means one entry from datapath, while a larger count reads datapath1 onward, a
// missing entry taking the previous one or, for entry 1, the program folder.
TEST(WorkspaceListTest, EntriesFromTheSystemSection) {
  const struct {
    const char* name;
    const char* file;
    std::vector<std::string> folders;
    bool selector_visible;
  } cases[] = {
      {"empty file", "", {kProgram}, false},
      {"one company",
       "[system]\r\ncompanies=1\r\ndatapath=C:\\Lab\\Data\r\n",
       {"C:/Lab/Data/"},
       false},
      {"no companies key", "[system]\r\ndatapath=/srv/lab\r\n", {"/srv/lab/"}, false},
      {"three companies, only entry 1",
       "[system]\r\ncompanies=3\r\ndatapath1=/srv/a/\r\n",
       {"/srv/a/", "/srv/a/", "/srv/a/"},
       true},
      {"entry 1 missing",
       "[system]\r\ncompanies=3\r\ndatapath2=/srv/b\r\n",
       {kProgram, "/srv/b/", "/srv/b/"},
       true},
      {"numbered entries ignore datapath",
       "[SYSTEM]\r\nCompanies=2\r\ndatapath=/srv/x\r\nDataPath2=/srv/y\r\n",
       {kProgram, "/srv/y/"},
       true},
      {"companies 0", "[system]\r\ncompanies=0\r\ndatapath=/srv/x\r\n", {"/srv/x/"}, false},
      {"companies negative", "[system]\r\ncompanies=-4\r\ndatapath=/srv/x\r\n", {"/srv/x/"}, false},
      {"companies not a number",
       "[system]\r\ncompanies=two\r\ndatapath=/srv/x\r\n",
       {"/srv/x/"},
       false},
      {"empty datapath", "[system]\r\ncompanies=1\r\ndatapath=\r\n", {kProgram}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WorkspaceList list = ReadWorkspaceList(IniFile::FromBytes(c.file), kProgram);
    EXPECT_EQ(list.folders, c.folders);
    EXPECT_EQ(list.selector_visible, c.selector_visible);
    // The selector starts on the last entry.
    EXPECT_EQ(list.selected, c.folders.size() - 1);
  }
}

// A count of 2000000000 would otherwise build two billion strings; the list is capped at 1000
// entries while the selector stays visible.
TEST(WorkspaceListTest, DamagedCompanyCountDoesNotBuildAHugeList) {
  const WorkspaceList list =
      ReadWorkspaceList(IniFile::FromBytes("[system]\r\ncompanies=2000000000\r\n"), kProgram);
  EXPECT_LE(list.folders.size(), 1000u);
  EXPECT_TRUE(list.selector_visible);
}

// Without QX Path.ini the list holds just the program folder.
TEST(WorkspaceListTest, ReadsTheProgramFoldersFile) {
  const testing::TempFolder program;
  EXPECT_EQ(LoadWorkspaceList(program.folder()).folders,
            std::vector<std::string>{program.folder()});

  program.Write("QX Path.ini",
                "[system]\r\ncompanies=2\r\ndatapath1=D:\\One\r\ndatapath2=/two\r\n");
  const WorkspaceList list = LoadWorkspaceList(program.folder());
  EXPECT_EQ(list.folders, (std::vector<std::string>{"D:/One/", "/two/"}));
  // Two entries, so the selection starts on index 1.
  EXPECT_EQ(list.selected, 1u);
}

// A missing or empty Local Ini Path gives QuarnixLocal.ini in the workspace folder; a set one is
// taken as is, matched without regard to case, with backslashes turned into '/' and no trailing
// '/' added.
TEST(WorkspaceListTest, LocalSettingsPath) {
  EXPECT_EQ(ReadLocalSettingsPath(IniFile(), "/srv/lab/"), "/srv/lab/QuarnixLocal.ini");
  EXPECT_EQ(
      ReadLocalSettingsPath(IniFile::FromBytes("[system]\r\nlocal ini path=\r\n"), "/srv/lab/"),
      "/srv/lab/QuarnixLocal.ini");
  EXPECT_EQ(ReadLocalSettingsPath(
                IniFile::FromBytes("[system]\r\nLocal Ini Path=C:\\Users\\kim\\Mine.ini\r\n"),
                "/srv/lab/"),
            "C:/Users/kim/Mine.ini");
}

// The file is read again on each call, so a path written between calls takes effect at once.
TEST(WorkspaceListTest, LocalSettingsPathIsReadAfresh) {
  const testing::TempFolder program;
  EXPECT_EQ(LoadLocalSettingsPath(program.folder(), "/srv/lab/"), "/srv/lab/QuarnixLocal.ini");
  program.Write("QX Path.ini", "[system]\r\nLocal Ini Path=/home/kim/local.ini\r\n");
  EXPECT_EQ(LoadLocalSettingsPath(program.folder(), "/srv/lab/"), "/home/kim/local.ini");
}

}  // namespace
}  // namespace qx
