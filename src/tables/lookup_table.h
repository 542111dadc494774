// A calibration lookup table: an ordered list of (Input, Return) pairs, as
// the laboratory's equipment was calibrated. The rows keep the order of the
// file; both lookups expect Input to grow from row to row.
//
// On disk: 16-byte records without header or trailer, each Input then Return
// as little-endian IEEE-754 doubles. Trailing bytes that do not fill a record
// are ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx::tables {

struct LookupRow {
  double input = 0;
  double ret = 0;
  friend bool operator==(const LookupRow&, const LookupRow&) = default;
};

using LookupTable = std::vector<LookupRow>;

inline constexpr std::size_t kLookupRecordSize = 16;

LookupTable ReadLookupTable(std::string_view bytes);
std::string WriteLookupTable(const LookupTable& table);

// x scaled by the ratio Return / Input of the row nearest x from the first
// row whose Input is at least x and the row before it (half-way takes the
// upper row). x above every Input, or an empty table, gives 0. A taken row
// whose Input is 0, or a result that is not finite, gives nothing: the
// caller treats it as an input that does not parse.
std::optional<double> RatioLookup(const LookupTable& table, double x);

// The Return of the first row whose Input is at least t, or of the last row
// when t is above every Input; nothing for an empty table.
std::optional<double> StepLookup(const LookupTable& table, double t);

}  // namespace qx::tables
