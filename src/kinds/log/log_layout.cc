/*
 * Holds the twelve column settings of the log sheet and keeps their order texts a dense 1..n
 * sequence. Tick, Untick and ReadLines each call NormaliseOrders, which ranks rows through
 * ColumnsInOrder and rewrites their orders. Lines and ReadLines share the 48-line format, which
 * LayoutFileBytes and LayoutFromFile encode as Windows-1252 with CR LF.
 */
#include "kinds/log/log_layout.h"

#include <algorithm>
#include <climits>

#include "core/base/number_format.h"
#include "core/base/text_encoding.h"
#include "core/base/text_util.h"

namespace qx::borehole {
namespace {

// Text that doesn't parse, and numbers beyond half the int range, get INT_MAX so they sort after
// every numbered order.
int OrderKey(const std::string& order) {
  const auto value = ParseInteger(TrimBlanks(order));
  if (!value || *value > INT_MAX / 2 || *value < INT_MIN / 2) return INT_MAX;
  return static_cast<int>(*value);
}

}  // namespace

const std::array<std::string, kLayoutRows>& LayoutColumnNames() {
  static const std::array<std::string, kLayoutRows> names = {
      " Depth in Meters", " Depth in Feet",  " Moistures",         " Descriptions",
      " Soil Symbols",    " Classification", " Sample Symbols",    " Sample IDs",
      " Blow Counts",     " Vapors",         " Well Construction", " Comments"};
  return names;
}

LogLayout::LogLayout() {
  rows_ = {{{"0.2", "1", "Meters", true},
            {"0.2", "8", "Feet", true},
            {"2", "2", "% Moisture/Atterberg Limits", true},
            {"2", "3", "Soil Description", true},
            {".5", "4", "Symbol", true},
            {"0.4", "", "USC", false},
            {".2", "5", "Sample", true},
            {"0.2", "", "ID", false},
            {"0.2", "6", "N", true},
            {"2", "", "Headspace Vapor", false},
            {"1.5", "", "Well", false},
            {"1.8", "7", "Comments", true}}};
}

void LogLayout::Tick(int r) {
  // An already ticked row is left alone, so it keeps its position.
  if (r < 1 || r > kLayoutRows || row(r).on) return;
  LayoutRow& ticked = row(r);
  ticked.on = true;
  if (ticked.width.empty()) ticked.width = "1.0";
  // The order is cleared before normalising so the ticked row isn't counted; it then takes the
  // next position. With three rows ordered it becomes "4".
  ticked.order.clear();
  NormaliseOrders();
  int count = 0;
  for (const LayoutRow& each : rows_)
    count += each.order.empty() ? 0 : 1;
  ticked.order = std::to_string(count + 1);
}

void LogLayout::Untick(int r) {
  if (r < 1 || r > kLayoutRows) return;
  row(r).on = false;
  row(r).order.clear();
  NormaliseOrders();
}

std::vector<int> LogLayout::ColumnsInOrder() const {
  std::vector<std::pair<int, int>> keyed;
  for (int r = 1; r <= kLayoutRows; ++r) {
    // Whether a row appears depends only on its order text, not on its on switch.
    if (!TrimBlanks(row(r).order).empty()) keyed.emplace_back(OrderKey(row(r).order), r);
  }
  // Pairs sort by key, then by row. Orders "2" and "2" on rows 3 and 5 put row 3 first.
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> columns;
  for (const auto& [key, r] : keyed)
    columns.push_back(r);
  return columns;
}

void LogLayout::NormaliseOrders() {
  const std::vector<int> columns = ColumnsInOrder();
  // Rewrites the orders as ranks. Orders "5", "2" and "x" on rows 1, 2 and 3 become "2", "1" and
  // "3".
  for (std::size_t i = 0; i < columns.size(); ++i)
    row(columns[i]).order = std::to_string(i + 1);
}

std::vector<std::string> LogLayout::Lines() const {
  std::vector<std::string> lines;
  // Three lines for each of the twelve rows, then twelve switch lines: 36 + 12 = 48.
  for (const LayoutRow& r : rows_) {
    lines.push_back(r.width);
    lines.push_back(r.order);
    lines.push_back(r.title);
  }
  for (const LayoutRow& r : rows_)
    lines.push_back(r.on ? "yes" : "no");
  return lines;
}

void LogLayout::ReadLines(const std::vector<std::string>& lines) {
  auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    rows_[r].width = line(3 * r);
    rows_[r].order = line(3 * r + 1);
    rows_[r].title = line(3 * r + 2);
    // Switch lines start at 36, after the 12 × 3 text lines. Anything other than exactly "yes"
    // reads as off.
    rows_[r].on = line(36 + r) == "yes";
  }
  NormaliseOrders();
}

std::string LayoutFileBytes(const LogLayout& layout) {
  std::string bytes;
  for (const std::string& line : layout.Lines())
    bytes += Utf8ToCp1252(ReplaceLineBreaks(line, " ")) + "\r\n";
  return bytes;
}

LogLayout LayoutFromFile(const std::string& bytes) {
  // Starts from the defaults, but ReadLines overwrites every field. A short file therefore gives
  // empty texts and off switches, not default values.
  LogLayout layout;
  layout.ReadLines(SplitLines(Cp1252ToUtf8(bytes)));
  return layout;
}

}  // namespace qx::borehole
