// The document's commands: selecting a kind, New, Open dispatch by extension,
// Save and the names the save dialog works with.
#include "core/document/document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files/headings_section.h"
#include "core/files/text_file_writer.h"
#include "kinds/placeholder_page.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// A Sieve page whose file is one line: the text of its single field.
class FakeSievePage final : public KindPage {
 public:
  // A page with no workspace, like the placeholder pages built in Pages.
  FakeSievePage() : KindPage(NoWorkspaceContext()) {}
  TestKind Kind() const override { return TestKind::kSieve; }
  // The tests read "default" as proof that the document reset this page.
  void Reset() override { field = "default"; }
  bool HasFileFormat() const override { return true; }
  // Bytes that begin with "BAD" (rfind at position 0 is a prefix test) leave part of the content
  // in place and return an error, so the tests can see what Open does after a failed read.
  Status Read(const OpenedFile& file, Document&) override {
    if (file.bytes.rfind("BAD", 0) == 0) {
      field = "partly read";
      return Error{"Read error in " + file.path};
    }
    field = std::string(file.bytes);
    return Status::Ok();
  }
  // The field text becomes the whole file. "REFUSE" makes the write fail, so Save and SaveAs can
  // be tested on a writer error.
  Result<WrittenFile> Write(const Document&) const override {
    if (field == "REFUSE") return Error{"The writer refuses this test."};
    return WrittenFile{field, {}};
  }
  // Counts how often the document reports this page as selected.
  void OnSelected(Document&) override { ++selections; }

  std::string field = "default";
  int selections = 0;
};

// Builds one page per registry entry, in AllKinds order, so the document can find each kind's
// page. Sieve gets the fake page and every other kind gets a placeholder.
std::vector<std::unique_ptr<KindPage>> Pages() {
  std::vector<std::unique_ptr<KindPage>> pages;
  for (const KindInfo& info : AllKinds()) {
    if (info.kind == TestKind::kSieve) {
      pages.push_back(std::make_unique<FakeSievePage>());
    } else {
      pages.push_back(std::make_unique<PlaceholderPage>(info.kind, NoWorkspaceContext()));
    }
  }
  return pages;
}

// Each test writes into its own temporary folder, named from the run's random seed and the test
// name, and TearDown deletes it.
class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("qx_document_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Writes in binary mode so the CR LF bytes reach the file unchanged on every platform.
  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The dynamic_cast throws std::bad_cast if the Sieve page is not the fake one.
  FakeSievePage& sieve() { return dynamic_cast<FakeSievePage&>(document_.page(TestKind::kSieve)); }

  fs::path folder_;
  // A member initializer, so the document is built before SetUp runs.
  Document document_{Pages()};
};

// With no kind chosen, the title is the bare program name.
TEST_F(DocumentTest, StartsWithNoKindAndTheBareTitle) {
  EXPECT_FALSE(document_.kind());
  EXPECT_EQ(document_.title(), "Quarnix64");
}

// Two rounds show that choosing a kind from the menu resets headings, page and signature even when
// that kind is already selected. The title then ends in " - " with an empty file name, and
// OnSelected runs once per round.
TEST_F(DocumentTest, NewFromTheMenuEmptiesTheDocumentEachTime) {
  for (int round = 0; round < 2; ++round) {
    document_.headings().SetText(1, "P1");
    sieve().field = "typed";
    document_.set_current_signature("LabA");
    document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
    EXPECT_EQ(document_.headings().Text(1), "");
    EXPECT_EQ(sieve().field, "default");
    EXPECT_EQ(document_.current_signature(), "");
    EXPECT_EQ(document_.title(), "Quarnix64 - Sieve Analysis Report - ");
  }
  EXPECT_EQ(sieve().selections, 2);
}

// The config reader supplies only "atterberg.hdg". Its H12 line sets the caption of label 12
// without the leading "*", and every other name reads as absent.
TEST_F(DocumentTest, SelectingAKindSetsLabelsFramesAndHeadingFile) {
  document_.set_config_reader([](std::string_view name) -> std::optional<std::string> {
    if (name == "atterberg.hdg") return std::string("H12=*Sample Depth (m)\r\nH14=\r\n");
    return std::nullopt;
  });
  std::string font_file;
  document_.set_font_file_listener([&](const std::string& file) { font_file = file; });
  // Selecting Atterberg names its font file, sets its label captions and turns page numbers off,
  // as the registry marks only Coring, Densities and Log as numbered.
  document_.SelectKind(TestKind::kAtterberg, Document::Selection::kFromMenu);
  EXPECT_EQ(font_file, "AtterbergQ3.fnt");
  EXPECT_EQ(document_.labels().Text(2), "Authorized By");
  EXPECT_EQ(document_.labels().Text(11), "Bore Date");
  EXPECT_EQ(document_.labels().Text(12), "Sample Depth (m)");
  EXPECT_FALSE(document_.labels().Visible(6));
  EXPECT_TRUE(document_.frame_flags().page_numbers_off);

  // Switching kinds recomputes the frame flags and labels: Log numbers its pages and has its own
  // page foot.
  document_.SelectKind(TestKind::kLog, Document::Selection::kFromMenu);
  EXPECT_FALSE(document_.frame_flags().page_numbers_off);
  EXPECT_TRUE(document_.frame_flags().own_page_foot);
  EXPECT_EQ(document_.labels().Text(14), "Hole Depth");
}

// Label 10 is changed between two selections of Sieve, and the second selection leaves the changed
// caption in place.
TEST_F(DocumentTest, SieveKeepsTheReportDateLabelItLastHad) {
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  EXPECT_EQ(document_.labels().Text(10), "Report Date");
  document_.labels().Set(10, "Issued");
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  EXPECT_EQ(document_.labels().Text(10), "Issued");
  EXPECT_EQ(document_.labels().Text(11), "Sample Date");
}

// The upper-case ".SIV" still selects Sieve. The title shows only the file's own name, and a
// freshly opened file is not modified.
TEST_F(DocumentTest, OpenDispatchesOnTheExtensionInAnyCase) {
  const fs::path path = Write("JOB.SIV", "stored");
  const OpenOutcome outcome = document_.Open(path);
  EXPECT_EQ(outcome.result, OpenOutcome::Result::kOpened);
  EXPECT_EQ(document_.kind(), TestKind::kSieve);
  EXPECT_EQ(sieve().field, "stored");
  EXPECT_EQ(document_.file_name(), path.string());
  EXPECT_EQ(document_.title(), "Quarnix64 - Sieve Analysis Report - JOB.SIV");
  EXPECT_FALSE(document_.modified());
}

// The page held "typed" before Open and "default" after it, so Open resets the document before it
// tries the file. It also drops the old name rather than keeping it.
TEST_F(DocumentTest, OpenOfAMissingFileSaysSoAndForgetsTheName) {
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  document_.SetFileName((folder_ / "old.siv").string());
  sieve().field = "typed";
  const fs::path missing = folder_ / "missing.siv";
  const OpenOutcome outcome = document_.Open(missing);
  EXPECT_EQ(outcome.result, OpenOutcome::Result::kFailed);
  EXPECT_EQ(outcome.message, "Cannot open file " + missing.string());
  EXPECT_EQ(document_.file_name(), "");
  EXPECT_EQ(sieve().field, "default");  // the document stays reset
}

// The partial content stays in the page, but the name of a file that failed to read is not
// adopted.
TEST_F(DocumentTest, AFileThatFailsToReadIsNotTakenAsTheDocumentsFile) {
  const OpenOutcome outcome = document_.Open(Write("cut.siv", "BAD"));
  EXPECT_EQ(outcome.result, OpenOutcome::Result::kFailed);
  EXPECT_EQ(sieve().field, "partly read");
  EXPECT_EQ(document_.file_name(), "");
}

// ".txt" is no kind's extension. A file in the headings-section layout only fills the headings and
// keeps the selected kind, and it leaves the file name empty.
TEST_F(DocumentTest, AHeadingsFileOfNoKindFillsHeadingsOnly) {
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  HeadingTexts headings;
  headings.SetText(1, "P-77");
  headings.SetText(9, "12");
  headings.SetText(17, "ACME\r\nMain St");
  TextFileWriter writer;
  WriteHeadings(writer, headings, HeadingsLayout::kEmptyLines11And12);
  const OpenOutcome outcome = document_.Open(Write("preset.txt", writer.Bytes()));
  EXPECT_EQ(outcome.result, OpenOutcome::Result::kHeadingsOnly);
  EXPECT_EQ(document_.kind(), TestKind::kSieve);
  EXPECT_EQ(document_.headings().Text(1), "P-77");
  EXPECT_EQ(document_.headings().Text(17), "ACME\r\nMain St");
  EXPECT_EQ(document_.file_name(), "");  // Save will ask for a name
}

// Selecting Sieve again resets the field to "default", so reading "content" back proves the file
// was written.
TEST_F(DocumentTest, SaveWritesTheKindsFileAndClearsModified) {
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  document_.SetFileName((folder_ / "t.siv").string());
  sieve().field = "content";
  document_.MarkModified();
  const auto saved = document_.Save();
  ASSERT_TRUE(saved.ok());
  EXPECT_TRUE(saved.value().written);
  EXPECT_FALSE(document_.modified());
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  document_.Open(folder_ / "t.siv");
  EXPECT_EQ(sieve().field, "content");
}

// Proctor's page is a placeholder without a file format. Save fails before it creates any file.
TEST_F(DocumentTest, SaveOfAKindWithoutAFormatFailsAndKeepsModified) {
  document_.SelectKind(TestKind::kProctor, Document::Selection::kFromMenu);
  document_.SetFileName((folder_ / "t.prc").string());
  document_.MarkModified();
  EXPECT_FALSE(document_.Save().ok());
  EXPECT_TRUE(document_.modified());
  EXPECT_FALSE(fs::exists(folder_ / "t.prc"));
}

// Neither failure, a writer refusal or a missing folder, changes the name, the title or the
// modified flag.
TEST_F(DocumentTest, SaveAsAdoptsTheNameOnlyOnceTheFileIsWritten) {
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  const std::string old_name = (folder_ / "old.siv").string();
  const std::string new_name = (folder_ / "new.siv").string();
  document_.SetFileName(old_name);
  const std::string old_title = document_.title();
  document_.MarkModified();

  // Refused by the writer, and a folder that does not exist.
  sieve().field = "REFUSE";
  EXPECT_FALSE(document_.SaveAs(new_name).ok());
  sieve().field = "content";
  EXPECT_FALSE(document_.SaveAs((folder_ / "no such folder" / "x.siv").string()).ok());
  EXPECT_EQ(document_.file_name(), old_name);
  EXPECT_EQ(document_.title(), old_title);
  EXPECT_TRUE(document_.modified());
  EXPECT_FALSE(fs::exists(new_name));

  // Only a successful write adopts the new name, puts it in the title and clears modified.
  const auto saved = document_.SaveAs(new_name);
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(document_.file_name(), new_name);
  EXPECT_NE(document_.title().find("new.siv"), std::string::npos);
  EXPECT_FALSE(document_.modified());
  EXPECT_TRUE(fs::exists(new_name));
}

// Heading 1 and heading 9 are joined by a hyphen, and "/" and ":" become "_": "A/B:C" and "7" give
// "A_B_C-7".
TEST_F(DocumentTest, ProposedNameIsProjectHyphenReport) {
  document_.headings().SetText(1, "P1");
  document_.headings().SetText(9, "7");
  EXPECT_EQ(document_.ProposedSaveName(), "P1-7");
  document_.headings().SetText(1, "A/B:C");
  EXPECT_EQ(document_.ProposedSaveName(), "A_B_C-7");
}

// PDF and HTML extensions in any case choose an export target with the path unchanged, and the
// current kind's extension is kept. Any other ending gets ".siv" appended, including another
// kind's extension, no extension, ".bak", or the ".5" of "P1-7.5".
TEST_F(DocumentTest, SaveNamesLeadToTheirTargets) {
  document_.SelectKind(TestKind::kSieve, Document::Selection::kFromMenu);
  struct Case {
    const char* chosen;
    SaveTarget::Kind kind;
    const char* path;
  };
  const Case cases[] = {
      {"/d/r.pdf", SaveTarget::Kind::kPdf, "/d/r.pdf"},
      {"/d/r.HTML", SaveTarget::Kind::kHtml, "/d/r.HTML"},
      {"/d/x.siv", SaveTarget::Kind::kDataFile, "/d/x.siv"},
      {"/d/x.SIV", SaveTarget::Kind::kDataFile, "/d/x.SIV"},
      {"/d/x.cnc", SaveTarget::Kind::kDataFile, "/d/x.cnc.siv"},  // another kind's extension
      {"/d/x", SaveTarget::Kind::kDataFile, "/d/x.siv"},
      {"/d/x.bak", SaveTarget::Kind::kDataFile, "/d/x.bak.siv"},
      {"/d/P1-7.5", SaveTarget::Kind::kDataFile, "/d/P1-7.5.siv"},
  };
  for (const Case& c : cases) {
    const SaveTarget target = document_.ResolveSaveName(c.chosen);
    EXPECT_EQ(target.kind, c.kind) << c.chosen;
    EXPECT_EQ(target.path.string(), c.path) << c.chosen;
  }
}

}  // namespace
}  // namespace qx
