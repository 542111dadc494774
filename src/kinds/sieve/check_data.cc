/*
 * Checks a sieve grid's masses retained against the dirty and clean dry masses, then builds one
 * message for the message box. When both dry masses read and the last two used rows are not both
 * pan rows, it first writes their difference as a silt row and runs `recompute`. Only after that
 * does it total the masses, so the total includes the added silt.
 */
#include "kinds/sieve/check_data.h"

#include "core/base/number_format.h"
#include "kinds/sieve/sieve_grid.h"

namespace qx::sieve {
namespace {

// Going up from the last row, the first data row with a size or a mass; 0
// when there is none.
int LastUsedRow(const Grid& grid) {
  for (int row = grid.LastRow(); row >= 1; --row) {
    if (HasSize(grid, row) || HasMass(grid, row)) return row;
  }
  return 0;
}

}  // namespace

CheckDataOutcome CheckData(Grid& grid, std::string_view dirty_dry, std::string_view clean_dry,
                           const std::function<void(Grid&)>& recompute) {
  CheckDataOutcome outcome;
  const auto dirty = ParseNumber(dirty_dry);
  const auto clean = ParseNumber(clean_dry);

  const int last_used = LastUsedRow(grid);
  // Silt is only added when both dry masses read.
  if (dirty && clean) {
    const bool silt_present =
        last_used >= 2 && IsPanRow(grid, last_used) && IsPanRow(grid, last_used - 1);
    if (!silt_present) {
      const int silt_row = last_used + 1;
      // The grid grows when the silt row would fall past its last row.
      if (silt_row > grid.LastRow()) grid.SetRowCount(silt_row + 1);
      grid.SetCell(kMassCol, silt_row, FormatDecimals(*dirty - *clean, 2));
      outcome.silt_added = true;
      if (recompute) recompute(grid);
    }
  }

  double total = 0;
  bool non_numeric = false;
  std::string last_mass;
  for (int row = 1; row <= grid.LastRow(); ++row) {
    if (!HasMass(grid, row)) continue;
    // The last mass text, numeric or not, is quoted as the silt entered.
    last_mass = grid.Cell(kMassCol, row);
    if (const auto mass = CellNumber(grid, kMassCol, row)) {
      total += *mass;
    } else {
      non_numeric = true;
    }
  }

  std::string& message = outcome.message;
  if (non_numeric) message = "Error: Non-numeric entries found in Mass Retained.\r\r";
  message += "Total of mass retained is " + FormatDecimals(total, 2);
  if (!dirty) {
    message += "\rDirty Dry entered is not a number.";
  } else if (*dirty * 0.99 > total || total > *dirty * 1.01) {
    message += "\rDirty Dry entered is " + std::string(dirty_dry);
  }
  if (outcome.silt_added) {
    message += "\r\rSilt value added based on Dirty Dry - Clean Dry.";
  } else if (dirty && clean) {
    message += "\r\rSilt calculated from Dirty Dry - Clean Dry is " +
               FormatDecimals(*dirty - *clean, 2) + "\rSilt entered seems to be " + last_mass;
  } else {
    message +=
        "\r\rUnable to check silt value, " + last_mass + ", based on Clean Dry and Dirty Dry.";
  }
  return outcome;
}

}  // namespace qx::sieve
