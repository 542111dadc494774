// Listing the signature pictures of a workspace.
#include "core/workspace/signatures.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qx {
namespace {

// Each case lacks a usable folder (none, images alone, or signature as a file), and each gives
// nullopt instead of an empty list, so callers can tell "no folder" from "no pictures".
TEST(SignaturesTest, MissingFolderChangesNothing) {
  const testing::TempFolder folder;
  const WorkspacePaths paths{"", folder.folder(), ""};
  EXPECT_EQ(ListSignatures(paths), std::nullopt);
  folder.MakeFolder("images");
  EXPECT_EQ(ListSignatures(paths), std::nullopt);
  folder.Write("images/signature", "a file, not a folder");
  EXPECT_EQ(ListSignatures(paths), std::nullopt);
}

// An existing but empty folder gives an empty list, not nullopt.
TEST(SignaturesTest, EmptyFolderGivesAnEmptyList) {
  const testing::TempFolder folder;
  folder.MakeFolder("images/signature");
  const std::optional<std::vector<std::string>> names =
      ListSignatures(WorkspacePaths{"", folder.folder(), ""});
  ASSERT_TRUE(names.has_value());
  EXPECT_TRUE(names->empty());
}

// Only regular files ending in .bmp in any case with a non-empty stem are listed, without
// extension and sorted without regard to case; the Images/Signature spelling is found too.
TEST(SignaturesTest, ListsBitmapsByName) {
  const testing::TempFolder folder;
  // As copied from Windows: folder and extensions in other cases.
  for (const char* file : {"Smith.bmp", "adams.BMP", "Jones_2.Bmp", "notes.txt", "logo.bmpx",
                           ".bmp", "Smith.bmp.txt"}) {
    folder.Write(std::string("Images/Signature/") + file, "BM");
  }
  folder.MakeFolder("Images/Signature/old.bmp");
  const WorkspacePaths paths{"", folder.folder(), ""};
  EXPECT_EQ(ListSignatures(paths), (std::vector<std::string>{"adams", "Jones_2", "Smith"}));
  // The path is returned with the file's own spelling, .BMP included.
  EXPECT_EQ(FindSignatureFile(paths, "adams"), folder.Path("Images/Signature/adams.BMP"));
  EXPECT_EQ(FindSignatureFile(paths, "nobody"), std::nullopt);
  EXPECT_EQ(FindSignatureFile(paths, ""), std::nullopt);  // no signature chosen
}

}  // namespace
}  // namespace qx
