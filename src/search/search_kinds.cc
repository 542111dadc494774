/*
 * Looks up search kinds by name and by extension, both compared without regard to ASCII case.
 */
#include "search/search_kinds.h"

#include "core/base/text_util.h"

namespace qx::search {

// Lowers both sides and scans in check-list order, so the first equal name wins; no match gives
// nullopt.
std::optional<int> SearchKindIndex(std::string_view name) {
  const std::string wanted = ToLowerAscii(name);
  for (int i = 0; i < kSearchKindCount; ++i) {
    if (ToLowerAscii(kSearchKinds[i].name) == wanted) return i;
  }
  return std::nullopt;
}

bool HasKindExtension(std::string_view file_name, const SearchKind& kind) {
  // The size check keeps the subtraction from wrapping when the name is shorter than the
  // extension.
  return file_name.size() >= kind.extension.size() &&
         EqualsIgnoreCase(file_name.substr(file_name.size() - kind.extension.size()),
                          kind.extension);
}

}  // namespace qx::search
