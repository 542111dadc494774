// The log sheet's layout: twelve columns, each with its width in inches, its
// position from the left, its heading title and its on/off switch. The row
// number (1..12) is the column's identity.
//
// On disk (log.cfg, and the copy at the end of a log data file): for rows
// 1..12 the width, order and title texts (36 lines), then 12 lines "yes" or
// "no" for the switches.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qx::borehole {

inline constexpr int kLayoutRows = 12;
inline constexpr int kLayoutLines = 48;

enum LogColumn {
  kDepthMeters = 1,
  kDepthFeet = 2,
  kMoistures = 3,
  kDescriptions = 4,
  kSoilSymbols = 5,
  kClassification = 6,
  kSampleSymbols = 7,
  kSampleIds = 8,
  kBlowCounts = 9,
  kVapors = 10,
  kWellConstruction = 11,
  kComments = 12,
};

struct LayoutRow {
  std::string width;
  std::string order;
  std::string title;
  bool on = false;
  friend bool operator==(const LayoutRow&, const LayoutRow&) = default;
};

// The " Column" texts of the layout grid, row 1..12.
const std::array<std::string, kLayoutRows>& LayoutColumnNames();

class LogLayout {
 public:
  // The layout used when log.cfg is missing.
  LogLayout();

  LayoutRow& row(int r) { return rows_[static_cast<std::size_t>(r - 1)]; }
  const LayoutRow& row(int r) const { return rows_[static_cast<std::size_t>(r - 1)]; }

  // Ticking: width "1.0" when the cell is empty, and the last position.
  void Tick(int r);
  // Unticking: the order is cleared and the later positions close the gap.
  void Untick(int r);

  // The rows with an order, by position: sorted by (order, row) and the
  // orders renumbered 1..n, so that duplicates, gaps, text or a position out
  // of range still give one column per row. An order that is not a whole
  // number goes after the numbered ones.
  void NormaliseOrders();
  std::vector<int> ColumnsInOrder() const;

  // The 48 lines; reading takes exactly 48 (missing ones read as empty) and
  // then normalises the orders.
  std::vector<std::string> Lines() const;
  void ReadLines(const std::vector<std::string>& lines);

  friend bool operator==(const LogLayout&, const LogLayout&) = default;

 private:
  std::array<LayoutRow, kLayoutRows> rows_;
};

// log.cfg's bytes (Windows-1252, CR LF) and back; nullopt bytes give the
// defaults.
std::string LayoutFileBytes(const LogLayout& layout);
LogLayout LayoutFromFile(const std::string& bytes);

}  // namespace qx::borehole
