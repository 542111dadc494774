// The kinds the search lists, in the order of its check list, with the
// extension searched and the header reader that fits the file's family.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace qx::search {

enum class HeaderFamily { kText, kRecord, kConcrete };

struct SearchKind {
  std::string_view name;       // as in the check list and the "File type" column
  std::string_view extension;  // with its dot, lower case
  HeaderFamily family;
};

inline constexpr std::array<SearchKind, 9> kSearchKinds = {{
    {"Atterberg", ".atb", HeaderFamily::kText},
    {"Concrete", ".cnc", HeaderFamily::kConcrete},
    {"Coring", ".cor", HeaderFamily::kText},
    {"Density", ".fld", HeaderFamily::kRecord},
    {"Hydrometer", ".hyd", HeaderFamily::kText},
    {"Log", ".bor", HeaderFamily::kText},
    {"Sieve", ".siv", HeaderFamily::kRecord},
    {"Asphalt", ".ash", HeaderFamily::kText},
    {"Proctor", ".prc", HeaderFamily::kRecord},
}};

inline constexpr int kSearchKindCount = static_cast<int>(kSearchKinds.size());

// The check-list index of a kind's name, compared without regard to case.
std::optional<int> SearchKindIndex(std::string_view name);

// True when `file_name` ends with the kind's extension, in any case.
bool HasKindExtension(std::string_view file_name, const SearchKind& kind);

}  // namespace qx::search
