// Word wrapping of memo texts and the "..." of a cut memo.
#include "core/report/text_wrap.h"

#include <gtest/gtest.h>

#include "core/base/text_encoding.h"

namespace qx {
namespace {

// Every character is 0.1 inch wide.
double Measure(std::string_view text) {
  // Width is counted per UTF-8 character, not per byte, so each width in the cases is a character
  // count times 0.1: "ab cd" measures 0.5, and each of "äöüäöü"'s six characters counts once.
  return 0.1 * static_cast<double>(Utf8Length(text));
}

TEST(WrapText, Cases) {
  struct Case {
    std::string_view name;
    std::string_view text;
    double width;
    std::vector<std::string> lines;
  };
  // A width of 0.9 holds nine characters, so "one two" (7) fits but "one two three" (13) does not;
  // "three" (5) and "four" (4) together with their blank would need 10.
  const Case cases[] = {
      {"empty text has no lines", "", 1.0, {}},
      {"fits on one line", "ab cd", 1.0, {"ab cd"}},
      {"exactly the width", "abcde fghij", 0.5, {"abcde", "fghij"}},
      {"breaks at blanks", "one two three four", 0.9, {"one two", "three", "four"}},
      {"blanks at a break are dropped", "aaaa     bbbb", 0.6, {"aaaa", "bbbb"}},
      {"inner blanks kept", "a  b", 1.0, {"a  b"}},
      {"paragraph indent kept", "  ab cd", 0.5, {"  ab", "cd"}},
      {"CR LF ends a line", "ab\r\ncd", 1.0, {"ab", "cd"}},
      {"lone LF ends a line", "ab\ncd", 1.0, {"ab", "cd"}},
      {"empty lines stay", "ab\r\n\r\ncd", 1.0, {"ab", "", "cd"}},
      {"trailing break adds no line", "ab\r\n", 1.0, {"ab"}},
      {"long word broken by characters", "abcdefghij", 0.4, {"abcd", "efgh", "ij"}},
      {"long word after a short one", "ab cdefghij", 0.4, {"ab", "cdef", "ghij"}},
      {"multi-byte characters kept whole", "äöüäöü", 0.4, {"äöüä", "öü"}},
      {"no room keeps one character a line", "abc", 0.0, {"a", "b", "c"}},
      {"blank-only line is an empty line", "   ", 1.0, {""}},
  };
  for (const Case& c : cases) {
    // The case name goes into the failure message so a failing row of the table can be told apart.
    EXPECT_EQ(WrapText(c.text, c.width, Measure), c.lines) << c.name;
  }
}

TEST(FitWithEllipsis, CutsUntilTheDotsFit) {
  // Width 1.0 holds ten characters: "abc" fits and still gets the dots, while "abcdefg..." is
  // exactly ten, so the longer text is cut to seven characters.
  EXPECT_EQ(FitWithEllipsis("abc", 1.0, Measure), "abc...");
  EXPECT_EQ(FitWithEllipsis("abcdefghij", 1.0, Measure), "abcdefg...");
  EXPECT_EQ(FitWithEllipsis("abcde fghij", 0.9, Measure), "abcde...");  // no blank before dots
  // At 0.2 even one character plus the three dots (0.4) is too wide, so only the dots are
  // expected.
  EXPECT_EQ(FitWithEllipsis("abc", 0.2, Measure), "...");
}

}  // namespace
}  // namespace qx
