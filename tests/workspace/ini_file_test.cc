// The INI file: case-insensitive names, value forms, defaults, and rewriting
// a file without losing what the program does not know.
#include "core/workspace/ini_file.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/locale.h"
#include "support/temp_folder.h"

namespace qx {
namespace {

// A UK locale with ',' as its decimal separator, used to show that decimals are read and written
// with the current locale's separator.
Locale CommaLocale() {
  Locale locale = Locale::EnglishUnitedKingdom();
  locale.decimal_separator = ',';
  return locale;
}

TEST(IniFileTest, NamesAreComparedWithoutRegardToCase) {
  const IniFile file = IniFile::FromBytes("[Headings]\r\nFontSize=10\r\n");
  EXPECT_EQ(file.ReadInteger("HEADINGS", "fontsize", 8), 10);
  EXPECT_TRUE(file.SectionExists("headings"));
  EXPECT_TRUE(file.KeyExists("hEaDiNgS", "FONTSIZE"));
  // "Heading" does not match "Headings"; names must match in full, not as a prefix.
  EXPECT_FALSE(file.SectionExists("Heading"));
}

TEST(IniFileTest, StringsAreWindows1252OnDisk) {
  // \xE9 and \x80 are Windows-1252 bytes for é and the euro sign, and they read back as UTF-8
  // text.
  IniFile file = IniFile::FromBytes("[a]\r\nname=Caf\xE9 \x80 5\r\nquoted=\"C:\\Data\\\"\r\n");
  EXPECT_EQ(file.ReadString("a", "name", ""), "Caf\u00e9 \u20ac 5");
  // Matching quotes around a value are dropped, as the Windows program did.
  EXPECT_EQ(file.ReadString("a", "quoted", ""), "C:\\Data\\");
  EXPECT_EQ(file.ReadString("a", "missing", "fallback"), "fallback");

  file.WriteString("a", "name", "\u00c5ngstr\u00f6m");
  // Only the written key is re-encoded; the quoted line keeps its bytes and its quotes.
  EXPECT_EQ(file.ToBytes(), "[a]\r\nname=\xC5ngstr\xF6m\r\nquoted=\"C:\\Data\\\"\r\n");
}

TEST(IniFileTest, EmptyValueIsReadAsEmptyNotAsDefault) {
  const IniFile file = IniFile::FromBytes("[a]\r\nk=\r\n");
  EXPECT_EQ(file.ReadString("a", "k", "default"), "");
  // The empty value is present, so ReadString returns "", but it is not an integer, so ReadInteger
  // gives its default.
  EXPECT_EQ(file.ReadInteger("a", "k", 7), 7);
}

TEST(IniFileTest, IntegersAndBooleansFallBackToTheDefault) {
  struct Case {
    const char* value;
    int integer;  // read with default 7
    bool boolean_with_true_default;
    bool boolean_with_false_default;
  };
  // Spaces around a number and a leading '+' are accepted. A boolean is false only for "0" and
  // true for any other integer. Text that is not a whole int, including "99999999999", which is
  // past the int range, and "12abc" with trailing text, gives the default for both kinds of read.
  const Case cases[] = {
      {"12", 12, true, true},          {" -3 ", -3, true, true},  {"+4", 4, true, true},
      {"0", 0, false, false},          {"1", 1, true, true},      {"2", 2, true, true},
      {"abc", 7, true, false},         {"true", 7, true, false},  {"1.5", 7, true, false},
      {"99999999999", 7, true, false}, {"12abc", 7, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const IniFile file = IniFile::FromBytes(std::string("[s]\r\nk=") + c.value + "\r\n");
    EXPECT_EQ(file.ReadInteger("s", "k", 7), c.integer);
    EXPECT_EQ(file.ReadBool("s", "k", true), c.boolean_with_true_default);
    EXPECT_EQ(file.ReadBool("s", "k", false), c.boolean_with_false_default);
  }
  // A default-built file has no sections, so every read returns its default.
  const IniFile empty;
  EXPECT_EQ(empty.ReadInteger("s", "k", -1), -1);
  EXPECT_TRUE(empty.ReadBool("s", "k", true));
}

TEST(IniFileTest, BooleansAreWrittenAsOneAndZero) {
  IniFile file;
  file.WriteBool("s", "on", true);
  file.WriteBool("s", "off", false);
  // Sections and keys are added in the order they are written.
  EXPECT_EQ(file.ToBytes(), "[s]\r\non=1\r\noff=0\r\n");
}

TEST(IniFileTest, DecimalsUseTheLocaleSeparator) {
  const ScopedLocale locale(CommaLocale());
  IniFile file = IniFile::FromBytes("[p]\r\nzoom=62,5\r\npoint=62.5\r\n");
  EXPECT_DOUBLE_EQ(file.ReadDouble("p", "zoom", 50), 62.5);
  // With ',' as the separator, "62.5" is not a number and gives the default 50.
  EXPECT_DOUBLE_EQ(file.ReadDouble("p", "point", 50), 50);  // not a number here
  EXPECT_DOUBLE_EQ(file.ReadDouble("p", "missing", 50), 50);

  file.WriteDouble("p", "zoom", 0.125);
  // 0.125 is written as "0,125", and a whole value as "100" with no decimal part.
  file.WriteDouble("p", "whole", 100);
  EXPECT_EQ(file.ToBytes(), "[p]\r\nzoom=0,125\r\npoint=62.5\r\nwhole=100\r\n");
}

TEST(IniFileTest, RewritingKeepsUnknownContentPlacesAndSpellings) {
  IniFile file = IniFile::FromBytes(
      "top=1\r\n"
      "[Headings]\r\n"
      "FontSize = 10\r\n"
      "; a comment\r\n"
      "Dup=first\r\n"
      "dup=second\r\n"
      "\r\n"
      "[Unknown]\r\n"
      "keep=this\r\n");
  // The first of two equal keys counts, as with the Windows profile functions.
  EXPECT_EQ(file.ReadString("headings", "DUP", ""), "first");
  // A key before any section belongs to no section the program reads.
  EXPECT_FALSE(file.KeyExists("Headings", "top"));

  // The value changes and the spaces around '=' go, but the stored spelling "FontSize" stays.
  file.WriteInteger("headings", "fontsize", 12);
  // Writing replaces the first "Dup" line and keeps its spelling; the expected output also drops
  // the second "dup" line and the blank line before [Unknown].
  file.WriteString("HEADINGS", "DUP", "third");
  // A new section is added after all existing content.
  file.WriteString("New", "Key", "v");

  EXPECT_EQ(file.ToBytes(),
            "top=1\r\n"
            "[Headings]\r\n"
            "FontSize=12\r\n"
            "; a comment\r\n"
            "Dup=third\r\n"
            "[Unknown]\r\n"
            "keep=this\r\n"
            "[New]\r\n"
            "Key=v\r\n");
}

TEST(IniFileTest, ReadsLfOnlyFilesAndWritesCrLf) {
  IniFile file = IniFile::FromBytes("[a]\nx=1\n[b]\ny=2\n");
  EXPECT_EQ(file.ReadInteger("b", "y", 0), 2);
  // LF-only breaks are read, and every line is written back with CR LF.
  EXPECT_EQ(file.ToBytes(), "[a]\r\nx=1\r\n[b]\r\ny=2\r\n");
}

// A section line without its "]" (a hand-edited file) names the section up
// to the end of its line; it must not swallow the next key into the section
// name, nor make the file grow with every rewrite.
TEST(IniFileTest, UnclosedSectionLineEndsAtItsLineAndRewritesStayTheSame) {
  // The cases are CR LF breaks, surrounding spaces with LF and no final break, CR-only breaks, and
  // two UTF-8 signatures before the section. Each must read Key=1, and saving what was saved must
  // give the same bytes again.
  for (const std::string_view bytes : {"[Main\r\nKey=1\r\n", "  [Main \nKey=1", "[Main\rKey=1\r",
                                       "\xEF\xBB\xBF\xEF\xBB\xBF[Main\r\nKey=1\r\n"}) {
    const IniFile file = IniFile::FromBytes(bytes);
    EXPECT_EQ(file.ReadInteger("Main", "Key", 0), 1) << bytes;
    const std::string saved = file.ToBytes();
    EXPECT_EQ(IniFile::FromBytes(saved).ToBytes(), saved) << bytes;
  }
}

TEST(IniFileTest, LineBreaksInAValueCannotStartNewKeys) {
  IniFile file;
  file.WriteString("SearchWindow", "SearchPath", "C:/Data\r\n[Evil]\r\nkey=1");
  EXPECT_FALSE(file.SectionExists("Evil"));
  const IniFile reread = IniFile::FromBytes(file.ToBytes());
  EXPECT_FALSE(reread.SectionExists("Evil"));
  // Each CR and each LF in the value becomes a space, so "\r\n" turns into two spaces and no new
  // section or key appears.
  EXPECT_EQ(reread.ReadString("SearchWindow", "SearchPath", ""), "C:/Data  [Evil]  key=1");
}

TEST(IniFileTest, EraseKeyRemovesEveryCopyAndKeepsTheSection) {
  IniFile file = IniFile::FromBytes("[s]\r\nk=1\r\nK=2\r\nother=3\r\n");
  // Removes both "k" and "K" and leaves "other" in place.
  file.EraseKey("S", "k");
  EXPECT_FALSE(file.KeyExists("s", "k"));
  EXPECT_EQ(file.ToBytes(), "[s]\r\nother=3\r\n");
  file.EraseKey("s", "other");
  // The section stays even once its last key is erased.
  EXPECT_TRUE(file.SectionExists("s"));
  file.EraseKey("nowhere", "k");  // nothing to erase
}

TEST(IniFileTest, Utf8FileWithSignatureStaysUtf8) {
  IniFile file = IniFile::FromBytes("\xEF\xBB\xBF[a]\r\nk=Caf\xC3\xA9\r\n");
  EXPECT_EQ(file.ReadString("a", "k", ""), "Caf\u00e9");
  file.WriteString("a", "k", "\u00e9t\u00e9");
  // A file that began with the UTF-8 signature keeps the signature and is written back in UTF-8,
  // not Windows-1252.
  EXPECT_EQ(file.ToBytes(), "\xEF\xBB\xBF[a]\r\nk=\xC3\xA9t\xC3\xA9\r\n");
}

TEST(IniFileTest, MissingFileReadsAsEmptyAndSaveCreatesIt) {
  const testing::TempFolder folder;
  // A missing file loads as an empty file rather than an error.
  Result<IniFile> loaded = IniFile::Load(folder.Path("Quarnix.ini"));
  ASSERT_TRUE(loaded.ok());
  EXPECT_FALSE(loaded->SectionExists("ProctorPrecision"));

  loaded.value().WriteInteger("ProctorPrecision", "updown3", 2);
  ASSERT_TRUE(loaded->Save(folder.Path("Quarnix.ini")).ok());
  EXPECT_EQ(folder.Read("Quarnix.ini"), "[ProctorPrecision]\r\nupdown3=2\r\n");
  // A single entry in the folder shows the save left no temporary file beside the INI file.
  EXPECT_EQ(folder.CountEntries(""), 1);  // no temporary left beside it
  EXPECT_EQ(IniFile::LoadOrEmpty(folder.Path("Quarnix.ini"))
                .ReadInteger("proctorprecision", "UPDOWN3", 0),
            2);
}

TEST(IniFileTest, UnreadableFileIsAnErrorForWritersAndEmptyForReaders) {
  const testing::TempFolder folder;
  // A folder where the file should be makes Load fail with the file's name in the message, while
  // LoadOrEmpty gives an empty file.
  folder.MakeFolder("QuarnixLocal.ini");  // a folder where the file should be
  const Result<IniFile> loaded = IniFile::Load(folder.Path("QuarnixLocal.ini"));
  ASSERT_FALSE(loaded.ok());
  EXPECT_NE(loaded.error().message.find("QuarnixLocal.ini"), std::string::npos);
  EXPECT_FALSE(IniFile::LoadOrEmpty(folder.Path("QuarnixLocal.ini")).SectionExists("Headings"));
}

TEST(IniFileTest, SaveIntoAMissingFolderFailsWithTheFileName) {
  const testing::TempFolder folder;
  IniFile file;
  file.WriteInteger("s", "k", 1);
  // Save does not create missing folders; it fails with the path in the message and leaves nothing
  // behind.
  const Status saved = file.Save(folder.Path("no such folder/Quarnix.ini"));
  ASSERT_FALSE(saved.ok());
  EXPECT_NE(saved.error().message.find("no such folder/Quarnix.ini"), std::string::npos);
  EXPECT_EQ(folder.CountEntries(""), 0);
}

TEST(IniFileTest, SaveReplacesAnExistingFile) {
  const testing::TempFolder folder;
  folder.Write("a.ini", "[old]\r\nx=1\r\n[s]\r\nk=0\r\n");
  IniFile file = IniFile::LoadOrEmpty(folder.Path("a.ini"));
  file.WriteInteger("s", "k", 5);
  ASSERT_TRUE(file.Save(folder.Path("a.ini")).ok());
  // The untouched [old] section is kept, and the file is replaced in place, so the folder still
  // has one entry.
  EXPECT_EQ(folder.Read("a.ini"), "[old]\r\nx=1\r\n[s]\r\nk=5\r\n");
  EXPECT_EQ(folder.CountEntries(""), 1);
}

}  // namespace
}  // namespace qx
