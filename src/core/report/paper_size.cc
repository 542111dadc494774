// The system's paper from the locale and /etc/papersize (glibc).
#include "core/report/paper_size.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <fstream>

#include "core/base/text_util.h"

namespace qx {
namespace {

// Names such as "C.UTF-8" count as the plain C locale too.
bool IsPlainCLocale(std::string_view name) {
  return name == "C" || name == "POSIX" || name.starts_with("C.");
}

// glibc gives the numeric LC_PAPER items as a word in the pointer's place.
int PaperItem(nl_item item, locale_t locale) {
  union {
    char* string;
    unsigned int word;
  } value{};
  value.string = nl_langinfo_l(item, locale);
  return static_cast<int>(value.word);
}

}  // namespace

std::optional<PaperSize> PaperFromName(std::string_view name) {
  const std::string lower = ToLowerAscii(name);
  if (lower == "a4") return PaperSize::kA4;
  if (lower == "letter") return PaperSize::kLetter;
  return std::nullopt;
}

PaperSize PaperFromMillimetres(int width, int height) {
  // Any other size counts as Letter, so 216 x 279 gives Letter, and so do zeros from a locale
  // without paper items.
  return width == 210 && height == 297 ? PaperSize::kA4 : PaperSize::kLetter;
}

std::optional<PaperSize> ReadPaperFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::string word;
  if (!(file >> word)) return std::nullopt;
  return PaperFromName(word);
}

std::string PaperLocaleName(const char* lc_all, const char* lc_paper, const char* lang) {
  // The first variable that is set and not empty decides even when it is C: LC_ALL="C" with
  // LANG="de_DE.UTF-8" gives an empty name, not LANG.
  for (const char* value : {lc_all, lc_paper, lang}) {
    if (value == nullptr || *value == '\0') continue;
    return IsPlainCLocale(value) ? std::string() : std::string(value);
  }
  return {};
}

std::optional<PaperSize> LocalePaper(const std::string& name) {
  if (name.empty()) return std::nullopt;
  // Only the LC_PAPER category is loaded, from no base locale; a locale the system lacks yields a
  // null handle and so nullopt.
  const locale_t locale = newlocale(LC_PAPER_MASK, name.c_str(), static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return std::nullopt;
  const int width = PaperItem(_NL_PAPER_WIDTH, locale);
  const int height = PaperItem(_NL_PAPER_HEIGHT, locale);
  // The locale is freed only after both items are read, since they come from it.
  freelocale(locale);
  return PaperFromMillimetres(width, height);
}

PaperSize ResolvePaper(std::optional<PaperSize> chosen, std::optional<PaperSize> locale,
                       std::optional<PaperSize> paper_file) {
  if (chosen) return *chosen;
  if (locale) return *locale;
  if (paper_file) return *paper_file;
  return PaperSize::kLetter;
}

PaperSize SystemPaper(std::optional<PaperSize> chosen) {
  // An explicit choice returns before the environment or the paper file is consulted.
  if (chosen) return *chosen;
  const std::optional<PaperSize> locale = LocalePaper(
      PaperLocaleName(std::getenv("LC_ALL"), std::getenv("LC_PAPER"), std::getenv("LANG")));
  // The file is read only when the locale says nothing (every report asks).
  return ResolvePaper(std::nullopt, locale,
                      locale ? std::nullopt : ReadPaperFile("/etc/papersize"));
}

}  // namespace qx
