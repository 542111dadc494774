// Folder paths from Windows and the case-insensitive workspace file lookup.
#include "core/workspace/workspace_paths.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qx {
namespace {

// AsFolder turns backslashes into forward slashes and adds a trailing slash only when none is
// there. A share path such as \\server\share becomes //server/share/.
TEST(WorkspacePathsTest, FoldersUseForwardSlashesAndEndWithOne) {
  const struct {
    const char* stored;
    const char* folder;
  } cases[] = {
      {"C:\\Lab\\Data", "C:/Lab/Data/"},        {"C:\\Lab\\Data\\", "C:/Lab/Data/"},
      {"/srv/lab/data", "/srv/lab/data/"},      {"/srv/lab/data/", "/srv/lab/data/"},
      {"\\\\server\\share", "//server/share/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AsFolder(c.stored), c.folder) << c.stored;
}

// Each getter appends its subfolder or file name to the second field, which already ends in a
// slash.
TEST(WorkspacePathsTest, SubFoldersOfTheWorkspace) {
  const WorkspacePaths paths{"/opt/quarnix/", "/srv/lab/", "/srv/lab/QuarnixLocal.ini"};
  EXPECT_EQ(paths.ConfigsFolder(), "/srv/lab/configs/");
  EXPECT_EQ(paths.ImagesFolder(), "/srv/lab/images/");
  EXPECT_EQ(paths.SignatureFolder(), "/srv/lab/images/signature/");
  EXPECT_EQ(paths.FontsFolder(), "/srv/lab/fonts/");
  EXPECT_EQ(paths.MainSettingsFile(), "/srv/lab/Quarnix.ini");
}

class FindWorkspaceFileTest : public ::testing::Test {
 protected:
  // Names are mixed in case, so each lookup must match every path part without regard to case.
  void SetUp() override {
    // As copied from a Windows workstation.
    folder_.Write("fonts/ProctorQ3.fnt", "f");
    folder_.Write("Configs/Measure.OPT", "0\r\n");
    folder_.Write("Images/Signature/Smith.BMP", "b");
  }
  testing::TempFolder folder_;
};

// Backslashes count as separators, and results are spelt as on disk. A folder can be found as well
// as a file. A missing part, or a file used as a folder, gives nothing.
TEST_F(FindWorkspaceFileTest, MatchesEachPartWithoutRegardToCase) {
  const struct {
    const char* asked;
    const char* found;  // nullptr: not found
  } cases[] = {
      {"fonts/ProctorQ3.fnt", "fonts/ProctorQ3.fnt"},
      {"fonts/proctorq3.fnt", "fonts/ProctorQ3.fnt"},
      {"FONTS\\PROCTORQ3.FNT", "fonts/ProctorQ3.fnt"},
      {"configs/measure.opt", "Configs/Measure.OPT"},
      {"images/signature/smith.bmp", "Images/Signature/Smith.BMP"},
      {"images/signature", "Images/Signature"},
      {"fonts/sieveq3.fnt", nullptr},
      {"fonts/proctorq3.fnt/more", nullptr},
      {"nothing/proctorq3.fnt", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    const std::optional<std::string> found = FindWorkspaceFile(folder_.folder(), c.asked);
    if (c.found == nullptr) {
      EXPECT_FALSE(found.has_value());
    } else {
      EXPECT_EQ(found, folder_.Path(c.found));
    }
  }
}

// When two spellings exist, the exact one wins. Otherwise the first by name wins: "ProctorQ3"
// sorts before "proctorq3" because 'P' precedes 'p' in byte order.
TEST_F(FindWorkspaceFileTest, AnExactMatchComesFirst) {
  folder_.Write("fonts/proctorq3.fnt", "lower");
  EXPECT_EQ(FindWorkspaceFile(folder_.folder(), "fonts/ProctorQ3.fnt"),
            folder_.Path("fonts/ProctorQ3.fnt"));
  EXPECT_EQ(FindWorkspaceFile(folder_.folder(), "fonts/proctorq3.fnt"),
            folder_.Path("fonts/proctorq3.fnt"));
  // Neither spelt as asked: the first by name, whatever the listing order.
  EXPECT_EQ(FindWorkspaceFile(folder_.folder(), "fonts/PROCTORQ3.FNT"),
            folder_.Path("fonts/ProctorQ3.fnt"));
}

// ResolveWorkspaceFile reuses the on-disk spelling of every existing part. A new file name is kept
// as asked, and an existing file is returned so it gets replaced.
TEST_F(FindWorkspaceFileTest, AFileToWriteGoesIntoTheExistingFolder) {
  // The file does not exist yet: the folder part is matched, the name kept.
  EXPECT_EQ(ResolveWorkspaceFile(folder_.folder(), "configs/company.txt"),
            folder_.Path("Configs/company.txt"));
  // An existing file is replaced rather than joined by a second spelling.
  EXPECT_EQ(ResolveWorkspaceFile(folder_.folder(), "configs/measure.opt"),
            folder_.Path("Configs/Measure.OPT"));
  // When no part exists, the path is kept exactly as asked.
  EXPECT_EQ(ResolveWorkspaceFile(folder_.folder(), "new/folder/file.txt"),
            folder_.Path("new/folder/file.txt"));
}

}  // namespace
}  // namespace qx
