// Where the paper of PDF and HTML reports comes from.
#include "core/report/paper_size.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace qx {
namespace {

constexpr auto kA4 = PaperSize::kA4;
constexpr auto kLetter = PaperSize::kLetter;

// Each later source is used only when every earlier one is nullopt, and Letter is the final
// default.
TEST(ResolvePaper, ChoiceThenLocaleThenPaperFileThenLetter) {
  struct Case {
    std::optional<PaperSize> chosen, locale, paper_file;
    PaperSize expected;
  };
  const Case cases[] = {
      {kLetter, kA4, kA4, kLetter},            // an explicit choice wins
      {kA4, kLetter, kLetter, kA4},            //
      {std::nullopt, kA4, kLetter, kA4},       // then the locale
      {std::nullopt, kLetter, kA4, kLetter},   //
      {std::nullopt, std::nullopt, kA4, kA4},  // then /etc/papersize
      {std::nullopt, std::nullopt, std::nullopt, kLetter},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolvePaper(c.chosen, c.locale, c.paper_file), c.expected);
  }
}

// The first non-null, non-empty argument is taken, and an empty string counts as unset.
TEST(PaperLocaleName, FirstSetVariableAsTheCLibraryPicksIt) {
  EXPECT_EQ(PaperLocaleName("de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8"), "de_DE.UTF-8");
  EXPECT_EQ(PaperLocaleName("", "en_GB.UTF-8", "en_US.UTF-8"), "en_GB.UTF-8");
  EXPECT_EQ(PaperLocaleName(nullptr, nullptr, "fr_FR.UTF-8"), "fr_FR.UTF-8");
  EXPECT_EQ(PaperLocaleName(nullptr, nullptr, nullptr), "");
  // The C locale says nothing about the lab's paper, and it hides the later
  // variables as it does for the C library.
  EXPECT_EQ(PaperLocaleName("C", "en_GB.UTF-8", nullptr), "");
  // "C", "POSIX" and "C.UTF-8" give an empty name and end the search, even when a later argument
  // is set.
  EXPECT_EQ(PaperLocaleName(nullptr, "POSIX", "en_GB.UTF-8"), "");
  EXPECT_EQ(PaperLocaleName(nullptr, nullptr, "C.UTF-8"), "");
}

// A locale name that is empty or unknown gives nullopt, so resolution falls through to the paper
// file.
TEST(LocalePaper, MissingOrEmptyLocaleGivesNothing) {
  EXPECT_EQ(LocalePaper(""), std::nullopt);
  EXPECT_EQ(LocalePaper("xx_NOWHERE.UTF-8"), std::nullopt);
}

// Only exactly 210 x 297 mm is A4. Every other size in these cases, legal included, maps to
// Letter.
TEST(PaperFromMillimetres, OnlyA4SizeIsA4) {
  EXPECT_EQ(PaperFromMillimetres(210, 297), kA4);
  EXPECT_EQ(PaperFromMillimetres(216, 279), kLetter);
  EXPECT_EQ(PaperFromMillimetres(216, 356), kLetter);  // legal
}

// Names match without regard to case. A name other than A4 or Letter, or an empty one, gives
// nullopt.
TEST(PaperFromName, A4AndLetterInAnyCase) {
  EXPECT_EQ(PaperFromName("a4"), kA4);
  EXPECT_EQ(PaperFromName("A4"), kA4);
  EXPECT_EQ(PaperFromName("Letter"), kLetter);
  EXPECT_EQ(PaperFromName("legal"), std::nullopt);
  EXPECT_EQ(PaperFromName(""), std::nullopt);
}

// Each test program gets one file named from its random seed. Every Write overwrites it, and
// TearDown deletes it.
class PaperFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& content) {
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before ReadPaperFile opens the file.
    std::ofstream(path_, std::ios::binary) << content;
    return path_;
  }
  void TearDown() override { std::filesystem::remove(path_); }
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() /
      ("qx_papersize_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
};

// The first whitespace-separated word decides. Leading blanks and the lines after it are ignored,
// and an unknown word, an empty file or a missing file gives nullopt.
TEST_F(PaperFileTest, FirstWordDecides) {
  EXPECT_EQ(ReadPaperFile(Write("a4\n")), kA4);
  EXPECT_EQ(ReadPaperFile(Write("  letter  \n# comment\n")), kLetter);
  EXPECT_EQ(ReadPaperFile(Write("A4")), kA4);
  EXPECT_EQ(ReadPaperFile(Write("legal\n")), std::nullopt);
  EXPECT_EQ(ReadPaperFile(Write("")), std::nullopt);
  // A path below the regular test file cannot exist, so this checks the missing-file case.
  EXPECT_EQ(ReadPaperFile(path_ / "missing"), std::nullopt);
}

}  // namespace
}  // namespace qx
