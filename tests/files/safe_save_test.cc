// Tests of the safe save every data file writer goes through.
#include "core/base/safe_save.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qx {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Permission faults need a user the permission bits bind; root is not one, and
// the tests run as root in CI. So the save runs in a child process that, when
// started as root, becomes "nobody" first. The child can only answer through
// its exit status.
constexpr uid_t kNobody = 65534;
enum ChildOutcome : int {
  kRefusedWithPermissionDenied = 0,
  kSaved = 1,
  kRefusedOtherwise = 2,
  kCouldNotDropRoot = 3,
  kSetUpNotAsExpected = 4,
};

// The outcome of `save` run as an unprivileged user: what the child exited
// with, or -1 when it did not exit normally.
int RunUnprivileged(const std::function<ChildOutcome()>& save) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(kCouldNotDropRoot);
    }
    ::_exit(save());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

ChildOutcome SaveOutcome(const Status& status) {
  if (status) return kSaved;
  return status.error().message.find("Permission denied") != std::string::npos
             ? kRefusedWithPermissionDenied
             : kRefusedOtherwise;
}

// Root's files belong to nobody here, so that a non-root run and a root run
// set up the same case.
void GiveToTheSaver(const fs::path& path) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0) << path;
  }
}

// Failure injection stays on only inside one test.
class SafeSaveTest : public ::testing::Test {
 protected:
  ~SafeSaveTest() override { SetSaveFailureAfterBytesForTesting(std::nullopt); }

  // The names in the folder, to see that no temporary file is left behind.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder folder_;
};

TEST_F(SafeSaveTest, WritesANewFileAndReplacesAnOldOne) {
  const fs::path target = folder_ / "test.siv";
  ASSERT_TRUE(SaveFileSafely(target, "first"));
  ASSERT_TRUE(SaveFileSafely(target, std::string("se\0cond\r\n", 9)));
  const auto bytes = ReadFileBytes(target);
  ASSERT_TRUE(bytes) << bytes.error().message;
  EXPECT_EQ(*bytes, std::string("se\0cond\r\n", 9));
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"test.siv"});
}

TEST_F(SafeSaveTest, AWriteFailingMidwayLeavesTheOldBytes) {
  const fs::path target = folder_ / "test.hyd";
  ASSERT_TRUE(SaveFileSafely(target, "old contents"));

  for (const std::size_t fail_after : {std::size_t{0}, std::size_t{1}, std::size_t{5000}}) {
    SetSaveFailureAfterBytesForTesting(fail_after);
    const Status status = SaveFileSafely(target, std::string(10000, 'x'));
    ASSERT_FALSE(status) << "failing after " << fail_after << " bytes";
    EXPECT_NE(status.error().message.find(target.string()), std::string::npos)
        << status.error().message;
    EXPECT_NE(status.error().message.find("No space left on device"), std::string::npos)
        << status.error().message;
    EXPECT_EQ(*ReadFileBytes(target), "old contents");
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"test.hyd"});
  }
}

TEST_F(SafeSaveTest, AMissingFolderIsAnErrorNamingTheFile) {
  const fs::path target = folder_ / "no such folder" / "test.prc";
  const Status status = SaveFileSafely(target, "bytes");
  ASSERT_FALSE(status);
  EXPECT_NE(status.error().message.find(target.string()), std::string::npos);
  EXPECT_NE(status.error().message.find("No such file or directory"), std::string::npos)
      << status.error().message;
}

TEST_F(SafeSaveTest, AFolderAsTargetIsRefused) {
  fs::create_directory(folder_ / "sub");
  EXPECT_FALSE(SaveFileSafely(folder_ / "sub", "bytes"));
  EXPECT_TRUE(fs::is_directory(folder_ / "sub"));
}

TEST_F(SafeSaveTest, KeepsThePermissionBitsOfTheTarget) {
  const fs::path target = folder_ / "test.fld";
  ASSERT_TRUE(SaveFileSafely(target, "old"));
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_TRUE(SaveFileSafely(target, "new"));
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SafeSaveTest, FollowsALinkAndKeepsIt) {
  const fs::path real = folder_ / "real.cnc";
  const fs::path link = folder_ / "link.cnc";
  ASSERT_TRUE(SaveFileSafely(real, "old"));
  fs::create_symlink(real, link);
  ASSERT_TRUE(SaveFileSafely(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(*ReadFileBytes(real), "new");
}

TEST_F(SafeSaveTest, AReadOnlyFolderIsAnErrorAndTheOldFileStays) {
  const fs::path target = folder_ / "test.atb";
  ASSERT_TRUE(SaveFileSafely(target, "old"));
  GiveToTheSaver(folder_.path());
  GiveToTheSaver(target);
  ASSERT_EQ(::chmod(folder_.path().c_str(), 0555), 0);
  const int outcome = RunUnprivileged([&] {
    // The folder is reachable and the old file writable: only the folder's
    // missing write permission can refuse the save.
    if (::access(target.c_str(), R_OK | W_OK) != 0) return kSetUpNotAsExpected;
    return SaveOutcome(SaveFileSafely(target, "new"));
  });
  ::chmod(folder_.path().c_str(), 0755);
  EXPECT_EQ(outcome, kRefusedWithPermissionDenied);
  EXPECT_EQ(*ReadFileBytes(target), "old");
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"test.atb"});
}

TEST_F(SafeSaveTest, AReadOnlyFileIsNotReplaced) {
  const fs::path target = folder_ / "test.cor";
  ASSERT_TRUE(SaveFileSafely(target, "old"));
  GiveToTheSaver(folder_.path());
  GiveToTheSaver(target);
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  const int outcome = RunUnprivileged([&] {
    // The folder is writable: only the file's own permission can refuse.
    if (::access(folder_.path().c_str(), W_OK | X_OK) != 0) return kSetUpNotAsExpected;
    return SaveOutcome(SaveFileSafely(target, "new"));
  });
  EXPECT_EQ(outcome, kRefusedWithPermissionDenied);
  EXPECT_EQ(*ReadFileBytes(target), "old");
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"test.cor"});
}

TEST_F(SafeSaveTest, ReadingAMissingFileIsAnErrorNamingIt) {
  const fs::path path = folder_ / "missing.siv";
  const auto bytes = ReadFileBytes(path);
  ASSERT_FALSE(bytes);
  EXPECT_NE(bytes.error().message.find(path.string()), std::string::npos);
  EXPECT_FALSE(ReadFileBytes(folder_.path()));  // a folder is no file
}

}  // namespace
}  // namespace qx
