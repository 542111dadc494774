// The sheet sizes a report is laid out on, and where the system's own choice
// of paper comes from when no printer decides it (PDF and HTML files): an
// explicit choice, then the locale's LC_PAPER, then /etc/papersize, then
// Letter.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

enum class PaperSize { kLetter, kA4 };

// "a4" or "letter" in any case; nullopt for any other word.
std::optional<PaperSize> PaperFromName(std::string_view name);

// A locale's paper in millimetres: A4 for 210 x 297, Letter otherwise.
PaperSize PaperFromMillimetres(int width, int height);

// The first word of a papersize file ("a4", "letter"); nullopt when the file
// is missing, empty or names another paper.
std::optional<PaperSize> ReadPaperFile(const std::filesystem::path& path);

// The locale that decides LC_PAPER, as the C library picks it from LC_ALL,
// LC_PAPER and LANG (the first one set and not empty; null means unset).
// Empty when none is set or it is the C/POSIX locale, which says nothing
// about the lab's paper.
std::string PaperLocaleName(const char* lc_all, const char* lc_paper, const char* lang);

// The paper of the locale `name`; nullopt when the system does not have it.
std::optional<PaperSize> LocalePaper(const std::string& name);

// The first of the given choices, in the order of the rule above.
PaperSize ResolvePaper(std::optional<PaperSize> chosen, std::optional<PaperSize> locale,
                       std::optional<PaperSize> paper_file);

// The rule above on this system's environment and /etc/papersize.
PaperSize SystemPaper(std::optional<PaperSize> chosen = std::nullopt);

}  // namespace qx
