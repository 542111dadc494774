// Where "QX Path.ini" is found, and the first-start workspace in the user's
// documents folder.
#include "core/workspace/workspace_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/workspace/ini_file.h"
#include "core/workspace/workspace_list.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

using testing::TempFolder;

// The list file name is joined straight onto folders that end in a slash, as in DatapathOf and in
// the clean-up of ListInTheConfigurationFolder.
constexpr char kListFile[] = "QX Path.ini";

// An installed program: <root>/usr/bin with its template in
// <root>/usr/share/quarnix/workspace-template, and a home folder.
class WorkspaceLocationTest : public ::testing::Test {
 protected:
  // Builds an installed layout under the temporary root. executable_folder ends in a slash while
  // home does not, so both spellings reach LocateWorkspace. The template holds one settings file
  // and one configs file, so a copy can be checked file by file.
  void SetUp() override {
    root_.MakeFolder("usr/bin");
    root_.Write("usr/share/quarnix/workspace-template/Quarnix.ini", "[Main]\r\n");
    root_.Write("usr/share/quarnix/workspace-template/configs/measure.opt", "1\r\n");
    root_.MakeFolder("home/lab");
    folders_.executable_folder = root_.Path("usr/bin/");
    folders_.home = root_.Path("home/lab");
  }

  // Joins with a slash, so Home(".config/quarnix/") keeps the trailing slash that located folders
  // carry.
  std::string Home(std::string_view relative) const {
    return root_.Path("home/lab/") + std::string(relative);
  }
  // Reads datapath from the [system] section of the list in list_folder, which must end in a
  // slash, falling back to an empty string.
  std::string DatapathOf(const std::string& list_folder) const {
    return IniFile::LoadOrEmpty(list_folder + kListFile).ReadString("system", "datapath", "");
  }

  TempFolder root_;
  UserFolders folders_;
};

// A list exists both beside the executable and in the configuration folder. The one beside the
// executable is used, and because a list is found nothing is created: there is no notice and no
// Documents folder.
TEST_F(WorkspaceLocationTest, ListBesideTheExecutableComesFirst) {
  root_.Write("usr/bin/QX Path.ini", "[system]\r\ndatapath=/srv/lab\r\n");
  root_.Write("home/lab/.config/quarnix/QX Path.ini", "[system]\r\ndatapath=/srv/other\r\n");
  const WorkspaceLocation location = LocateWorkspace(folders_);
  EXPECT_EQ(location.list_folder, root_.Path("usr/bin/"));
  EXPECT_FALSE(location.created);
  EXPECT_EQ(location.notice, "");
  EXPECT_FALSE(root_.Exists("home/lab/Documents"));
}

// Each case writes a list only in the folder it expects. A lookup in the wrong place then finds
// nothing, starts a first-start creation and fails the created check.
TEST_F(WorkspaceLocationTest, ListInTheConfigurationFolder) {
  const struct {
    const char* name;
    std::string config_home;
    std::string list_folder;
  } cases[] = {
      {"default", "", Home(".config/quarnix/")},
      {"XDG_CONFIG_HOME", root_.Path("xdg"), root_.Path("xdg/quarnix/")},
      {"XDG_CONFIG_HOME with a slash", root_.Path("xdg/"), root_.Path("xdg/quarnix/")},
      // A relative XDG_CONFIG_HOME is not used, as other desktop programs do.
      {"relative XDG_CONFIG_HOME", "xdg", Home(".config/quarnix/")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Turns the expected absolute folder back into a path relative to the temporary root, because
    // Write takes relative paths.
    root_.Write(c.list_folder.substr(root_.folder().size()) + kListFile, "[system]\r\n");
    folders_.config_home = c.config_home;
    const WorkspaceLocation location = LocateWorkspace(folders_);
    EXPECT_EQ(location.list_folder, c.list_folder);
    EXPECT_FALSE(location.created);
    // Removes this case's list, so the next case finds only its own; config_home is set anew in
    // every case.
    std::filesystem::remove(c.list_folder + kListFile);
  }
}

// A first start with no list anywhere copies the template into Documents/Quarnix and writes the
// list in the default configuration folder. The notice names both the workspace folder and the
// list file.
TEST_F(WorkspaceLocationTest, FirstStartCopiesTheTemplateAndWritesTheList) {
  const WorkspaceLocation first = LocateWorkspace(folders_);
  ASSERT_FALSE(first.failed) << first.notice;
  EXPECT_TRUE(first.created);
  EXPECT_EQ(first.list_folder, Home(".config/quarnix/"));
  EXPECT_EQ(DatapathOf(first.list_folder), Home("Documents/Quarnix/"));
  EXPECT_EQ(root_.Read("home/lab/Documents/Quarnix/configs/measure.opt"), "1\r\n");
  EXPECT_NE(first.notice.find(Home("Documents/Quarnix/")), std::string::npos) << first.notice;
  EXPECT_NE(first.notice.find(Home(".config/quarnix/QX Path.ini")), std::string::npos)
      << first.notice;
  // The list file is the program's own INI format.
  EXPECT_EQ(root_.Read("home/lab/.config/quarnix/QX Path.ini"),
            "[system]\r\ncompanies=1\r\ndatapath=" + Home("Documents/Quarnix/") + "\r\n");
  // Nothing beside the executable, no staging folder left over.
  EXPECT_EQ(root_.CountEntries("usr/bin"), 0);
  // The one entry in Documents is the workspace folder itself, so no staging folder is left over.
  EXPECT_EQ(root_.CountEntries("home/lab/Documents"), 1);

  // The second start finds the list and makes nothing.
  root_.Write("home/lab/Documents/Quarnix/configs/measure.opt", "0\r\n");
  // The edited measure.opt still reads "0" after the second start, which shows the template was
  // not copied again over the existing workspace.
  const WorkspaceLocation second = LocateWorkspace(folders_);
  EXPECT_EQ(second.list_folder, first.list_folder);
  EXPECT_FALSE(second.created);
  EXPECT_EQ(second.notice, "");
  EXPECT_EQ(root_.Read("home/lab/Documents/Quarnix/configs/measure.opt"), "0\r\n");
}

// A workspace folder that already exists is adopted as it is. Its own settings file is untouched,
// no configs folder is added from the template, and the notice says "existing".
TEST_F(WorkspaceLocationTest, AnExistingWorkspaceFolderIsKeptAsItIs) {
  root_.Write("home/lab/Documents/Quarnix/Quarnix.ini", "[Mine]\r\n");
  const WorkspaceLocation location = LocateWorkspace(folders_);
  ASSERT_FALSE(location.failed) << location.notice;
  EXPECT_EQ(DatapathOf(location.list_folder), Home("Documents/Quarnix/"));
  EXPECT_EQ(root_.Read("home/lab/Documents/Quarnix/Quarnix.ini"), "[Mine]\r\n");
  EXPECT_FALSE(root_.Exists("home/lab/Documents/Quarnix/configs"));
  EXPECT_NE(location.notice.find("existing"), std::string::npos) << location.notice;
}

// With config_home empty, the documents folder comes from user-dirs.dirs under home's .config.
// Here it points the workspace at Dokumente instead of Documents.
TEST_F(WorkspaceLocationTest, DocumentsFolderFromUserDirs) {
  root_.Write("home/lab/.config/user-dirs.dirs",
              "# written by xdg-user-dirs-update\n"
              "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
              "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  const WorkspaceLocation location = LocateWorkspace(folders_);
  ASSERT_FALSE(location.failed) << location.notice;
  EXPECT_EQ(DatapathOf(location.list_folder), Home("Dokumente/Quarnix/"));
  EXPECT_TRUE(root_.Exists("home/lab/Dokumente/Quarnix/Quarnix.ini"));
}

// DocumentsFromUserDirs expands $HOME and gives the folder with a trailing slash. It accepts
// leading spaces, CRLF and a missing final newline, and the last entry wins. Commented, relative
// or unquoted entries give nullopt.
TEST(DocumentsFolderTest, UserDirsEntries) {
  const struct {
    const char* name;
    const char* text;
    std::optional<std::string> documents;
  } cases[] = {
      {"home relative", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "/home/lab/Docs/"},
      {"absolute", "XDG_DOCUMENTS_DIR=\"/data/lab docs\"\r\n", "/data/lab docs/"},
      {"indented, last one counts",
       "  XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"", "/home/lab/B/"},
      // xdg-user-dirs sets a disabled folder to the home folder itself.
      {"disabled", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/lab/"},
      {"commented out", "# XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", std::nullopt},
      {"relative", "XDG_DOCUMENTS_DIR=\"Docs\"\n", std::nullopt},
      {"unquoted", "XDG_DOCUMENTS_DIR=$HOME/Docs\n", std::nullopt},
      {"other entries only", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
      {"empty file", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DocumentsFromUserDirs(c.text, "/home/lab"), c.documents);
  }
}

// Without a documents value the folder is <home>/Documents/. A set value is used as given, with a
// slash added. With home cleared there is no configuration folder, shown as an empty string.
TEST(DocumentsFolderTest, FallsBackToTheEnvironmentThenToDocuments) {
  TempFolder home;
  UserFolders folders;
  folders.home = home.folder();
  EXPECT_EQ(DocumentsFolder(folders), home.Path("Documents/"));
  folders.documents = "/srv/docs";
  EXPECT_EQ(DocumentsFolder(folders), "/srv/docs/");
  folders.home.clear();
  EXPECT_EQ(UserConfigurationFolder(folders), "");
}

// Deleting usr/share removes the template. The workspace is still made, with empty configs,
// images/signature and fonts folders, and the notice says "not found".
TEST_F(WorkspaceLocationTest, WithoutTemplateTheWorkspaceStartsEmpty) {
  std::filesystem::remove_all(root_ / "usr/share");
  const WorkspaceLocation location = LocateWorkspace(folders_);
  ASSERT_FALSE(location.failed) << location.notice;
  for (const char* folder : {"configs", "images/signature", "fonts"}) {
    EXPECT_TRUE(root_.Exists(std::string("home/lab/Documents/Quarnix/") + folder)) << folder;
  }
  EXPECT_NE(location.notice.find("not found"), std::string::npos) << location.notice;
}

// The template file is owner-read-only, yet its copy must carry owner-write, so the workspace
// settings can be saved later.
TEST_F(WorkspaceLocationTest, CopiesOfAReadOnlyTemplateAreWritable) {
  const std::filesystem::path file = root_ / "usr/share/quarnix/workspace-template/Quarnix.ini";
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  const WorkspaceLocation location = LocateWorkspace(folders_);
  ASSERT_FALSE(location.failed) << location.notice;
  const auto copied = std::filesystem::status(root_ / "home/lab/Documents/Quarnix/Quarnix.ini");
  EXPECT_NE(copied.permissions() & std::filesystem::perms::owner_write,
            std::filesystem::perms::none);
}

// A plain file in place of a needed folder stops creation. The result is failed and the list
// folder falls back to the template folder. The notice names the blocked folder, and nothing is
// written beside the executable or in the configuration folder.
TEST_F(WorkspaceLocationTest, FailureGoesOnWithTheTemplateAndWritesNothing) {
  const struct {
    const char* name;
    const char* blocker;  // a plain file where a folder must be made
    std::string expected;
  } cases[] = {
      {"documents folder is a file", "home/lab/Documents", "Documents"},
      {"configuration folder is a file", "home/lab/.config", ".config"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    root_.Write(c.blocker, "not a folder");
    const WorkspaceLocation location = LocateWorkspace(folders_);
    EXPECT_TRUE(location.failed);
    EXPECT_FALSE(location.created);
    EXPECT_EQ(location.list_folder, root_.Path("usr/share/quarnix/workspace-template/"));
    EXPECT_NE(location.notice.find(c.expected), std::string::npos) << location.notice;
    EXPECT_EQ(root_.CountEntries("usr/bin"), 0);
    EXPECT_FALSE(root_.Exists("home/lab/.config/quarnix/QX Path.ini"));
    // Removes the blocker and any Documents folder, so the next case starts from the fixture's
    // layout.
    std::filesystem::remove_all(root_ / c.blocker);
    std::filesystem::remove_all(root_ / "home/lab/Documents");
  }
}

// A documents path in Cyrillic letters is refused before anything is made: neither the list nor
// the folder exists afterwards.
TEST_F(WorkspaceLocationTest, FolderNameTheListFileCannotSpellIsRefused) {
  folders_.documents = root_.Path("Документы");
  const WorkspaceLocation location = LocateWorkspace(folders_);
  EXPECT_TRUE(location.failed);
  EXPECT_FALSE(root_.Exists("home/lab/.config/quarnix/QX Path.ini"));
  EXPECT_FALSE(root_.Exists("Документы"));
}

// With no home set the result is failed and the executable folder serves as the list folder. The
// notice mentions HOME, and the executable folder stays empty.
TEST(WorkspaceLocationWithoutHomeTest, GoesOnInTheExecutableFolder) {
  TempFolder program;
  UserFolders folders;
  folders.executable_folder = program.folder();
  const WorkspaceLocation location = LocateWorkspace(folders);
  EXPECT_TRUE(location.failed);
  EXPECT_EQ(location.list_folder, program.folder());
  EXPECT_NE(location.notice.find("HOME"), std::string::npos) << location.notice;
  EXPECT_EQ(program.CountEntries(""), 0);
}

// The folder is given without a trailing slash and reads back with one, as the only workspace and
// with the selector hidden.
TEST(SingleWorkspaceListTest, ReadsBackAsOneWorkspace) {
  const IniFile file = SingleWorkspaceList("/home/lab/Documents/Quarnix");
  const WorkspaceList list = ReadWorkspaceList(file, "/usr/bin/");
  EXPECT_EQ(list.folders, std::vector<std::string>{"/home/lab/Documents/Quarnix/"});
  EXPECT_FALSE(list.selector_visible);
}

}  // namespace
}  // namespace qx
