// Which disclaimer each kind prints.
#include "core/report/disclaimer.h"

#include <gtest/gtest.h>

#include <map>

namespace qx {
namespace {

// ResolveDisclaimer reads the kind's file through the reader. For sieve, only the first line of
// the file is used. The proctor file, in Windows-1252 bytes, comes out as "Café". A log always
// gets the built-in text. Concrete takes the text given as the third argument.
TEST(Disclaimer, FromTheKindsFileTheOptionsOrBuiltIn) {
  const std::map<std::string, std::string, std::less<>> configs = {
      {"sieve.dsc", "Sieve first line\r\nsecond line\r\n"},
      {"proctor.dsc", "Caf\xE9 only"},  // Windows-1252
      {"coring.dsc", ""},
  };
  // The reader returns nullopt for a name it does not have. A missing file (atterberg) can then be
  // told apart from a file that is empty but readable (coring).
  const Document::ConfigReader reader = [&](std::string_view name) -> std::optional<std::string> {
    const auto found = configs.find(name);
    if (found == configs.end()) return std::nullopt;
    return found->second;
  };
  struct Case {
    TestKind kind;
    std::string expected;
  };
  const Case cases[] = {
      {TestKind::kSieve, "Sieve first line"},
      {TestKind::kProctor, "Café only"},
      {TestKind::kCoring, ""},  // a readable empty file blanks the disclaimer
      {TestKind::kAtterberg, std::string(kBuiltInDisclaimer)},  // no file
      {TestKind::kLog, std::string(kBuiltInDisclaimer)},        // always built in
      {TestKind::kConcrete, "Concrete box text"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveDisclaimer(c.kind, reader, "Concrete box text"), c.expected)
        << InfoOf(c.kind).name;
  }
  // With no reader at all, the built-in text is used.
  EXPECT_EQ(ResolveDisclaimer(TestKind::kSieve, nullptr), kBuiltInDisclaimer);
  EXPECT_EQ(kBuiltInDisclaimer,
            "Reporting of these test results constitutes a testing service only. Engineering "
            "interpretation or evaluation of test results is provided only on written request.");
}

}  // namespace
}  // namespace qx
