/*
 * Converts calibration tables between their file bytes and rows, and answers the two lookups over
 * the rows. ReadLookupTable cuts the bytes into 16-byte records and rebuilds each double from its
 * little-endian bytes, and WriteLookupTable does the reverse. RatioLookup and StepLookup both scan
 * rows in file order and stop at the first Input at least the value asked for, which is why they
 * rely on Input growing.
 */
#include "tables/lookup_table.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace qx::tables {
namespace {

// Index 7 holds the most significant byte, so the loop shifts in bytes from the last one down; the
// caller passes exactly 8 bytes.
double ReadDouble(std::string_view bytes) {
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i)
    bits = (bits << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
  return std::bit_cast<double>(bits);
}

void AppendDouble(std::string& out, double value) {
  auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) {
    out.push_back(static_cast<char>(bits & 0xFF));
    bits >>= 8;
  }
}

}  // namespace

LookupTable ReadLookupTable(std::string_view bytes) {
  LookupTable table;
  // Integer division drops a partial record: 40 bytes give 2 records and the last 8 bytes are
  // ignored.
  const std::size_t count = bytes.size() / kLookupRecordSize;
  table.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view record = bytes.substr(i * kLookupRecordSize, kLookupRecordSize);
    table.push_back({ReadDouble(record.substr(0, 8)), ReadDouble(record.substr(8, 8))});
  }
  return table;
}

std::string WriteLookupTable(const LookupTable& table) {
  std::string bytes;
  bytes.reserve(table.size() * kLookupRecordSize);
  for (const LookupRow& row : table) {
    AppendDouble(bytes, row.input);
    AppendDouble(bytes, row.ret);
  }
  return bytes;
}

std::optional<double> RatioLookup(const LookupTable& table, double x) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The negated test also skips every row when x is NaN, which then ends in 0.
    if (!(table[i].input >= x)) continue;
    const LookupRow* taken = &table[i];
    // Example: rows (10, 5) and (20, 12), x 14: 6 up exceeds 4 down, so row 10 is taken and the
    // result is 14 * 5 / 10 = 7; at x 15 the tie keeps row 20.
    if (i > 0 && (table[i].input - x) > (x - table[i - 1].input)) taken = &table[i - 1];
    if (taken->input == 0) return std::nullopt;
    const double result = x * taken->ret / taken->input;
    if (!std::isfinite(result)) return std::nullopt;
    return result;
  }
  // Reached when x is above every Input or the table is empty.
  return 0.0;
}

std::optional<double> StepLookup(const LookupTable& table, double t) {
  if (table.empty()) return std::nullopt;
  for (const LookupRow& row : table) {
    if (row.input >= t) return row.ret;
  }
  return table.back().ret;
}

}  // namespace qx::tables
