/*
 * Sorts rows by one column through precomputed keys. Each row's cell is turned into a key once, a
 * stable sort orders row indices by those keys, and the rows are then moved into that order.
 * NextSortState only picks the column and direction that SortRows later applies.
 */
#include "search/search_sort.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/date.h"
#include "core/base/text_util.h"

namespace qx::search {
namespace {

// A cell's sort key: a converted number (a whole number, or a date as its
// day count in calendar order), or the cell's text when it does not convert.
struct SortKey {
  bool converted = false;
  std::int64_t number = 0;
  // Points into the row's own cell, so it stays valid only while the rows stay where they are.
  const std::string* text = nullptr;
};

// Allows blanks around the number and one leading plus. from_chars must use up the whole rest, so
// "12a" and "" do not convert, and a value beyond 64 bits fails as out of range.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int64_t> DateNumber(std::string_view text) {
  const std::optional<Date> date = ParseDate(text);
  if (!date) return std::nullopt;
  // Month stays below 13 and day below 32, so neither carries into the next field and later dates
  // give larger numbers: 2011-02-15 gives (2011*13+2)*32+15 = 836655.
  return (static_cast<std::int64_t>(date->year) * 13 + date->month) * 32 + date->day;
}

SortKey KeyOf(const SearchRow& row, int column) {
  SortKey key;
  key.text = &row.cells[column];
  std::optional<std::int64_t> number;
  // Only Report and the two date columns try a conversion; every other column keeps `converted`
  // false and sorts as text.
  if (column == kReportColumn) {
    number = WholeNumber(*key.text);
  } else if (column == kFileDateColumn || column == kReportDateColumn) {
    number = DateNumber(*key.text);
  }
  if (number) {
    key.converted = true;
    key.number = *number;
  }
  return key;
}

bool KeyLess(const SortKey& a, const SortKey& b) {
  // A converted key ranks before an unconverted one, whatever its number or text.
  if (a.converted != b.converted) return a.converted;
  if (a.converted) return a.number < b.number;
  // Character codes: UTF-8 byte order is code point order.
  return std::string_view(*a.text) < std::string_view(*b.text);
}

}  // namespace

SortState NextSortState(const SortState& current, int column) {
  SortState next;
  next.column = column;
  // For example, ascending on column 4 turns descending on a click on 4, ascending again on the
  // next click on 4, and a click on 5 gives ascending on 5.
  next.order = current.column == column && current.order == SortOrder::kAscending
                   ? SortOrder::kDescending
                   : SortOrder::kAscending;
  return next;
}

void SortRows(std::vector<SearchRow>& rows, const SortState& state) {
  // An out-of-range column, such as -1 before any title click, leaves the rows as they are.
  if (state.column < 0 || state.column >= kColumnCount) return;
  std::vector<SortKey> keys;
  keys.reserve(rows.size());
  for (const SearchRow& row : rows)
    keys.push_back(KeyOf(row, state.column));
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const bool descending = state.order == SortOrder::kDescending;
  // Descending swaps the arguments instead of negating the result, so equal keys still compare
  // false and stable_sort keeps their listing order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return descending ? KeyLess(keys[b], keys[a]) : KeyLess(keys[a], keys[b]);
  });
  std::vector<SearchRow> sorted;
  sorted.reserve(rows.size());
  // Each row is moved out once, by index; the keys point into the rows, so this step has to come
  // after the sort.
  for (std::size_t index : order)
    sorted.push_back(std::move(rows[index]));
  rows = std::move(sorted);
}

}  // namespace qx::search
