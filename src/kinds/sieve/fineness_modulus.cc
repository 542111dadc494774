/*
 * Sums the percentages retained (100 minus % Passing) on rows whose size equals a listed sieve.
 * Unless every listed sieve matched some row, it returns "N/A".
 */
#include "kinds/sieve/fineness_modulus.h"

#include "core/base/number_format.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {

std::string calcfm(const Grid& grid, const std::vector<std::string>& fm_sieves) {
  std::vector<bool> found(fm_sieves.size(), false);
  double retained = 0;
  for (int row = 1; row <= grid.LastRow(); ++row) {
    if (!HasSize(grid, row)) continue;
    const auto size = CellNumber(grid, kSizeCol, row);
    if (!size) continue;
    for (std::size_t k = 0; k < fm_sieves.size(); ++k) {
      const auto listed = ParseNumber(fm_sieves[k]);
      // An unreadable list entry ends the scan for this row, so that entry and any later one are
      // never found, giving "N/A".
      if (!listed) break;
      if (*listed == *size) {
        found[k] = true;
        // A matched row whose % Passing does not read still counts as found but adds nothing.
        if (const auto passing = CellNumber(grid, kPassingCol, row)) retained += 100 - *passing;
        break;
      }
    }
  }
  for (bool listed_sieve_found : found) {
    if (!listed_sieve_found) return "N/A";
  }
  return FormatDecimals(retained / 100, 3);
}

}  // namespace qx::sieve
