/*
 * Reads and writes the density grid's three configuration files. Each parser splits the
 * Windows-1252 bytes into lines first. The layout parser lays line i over column i of the current
 * table. The roles parser matches each line against the ten role keys and then rejects shared
 * columns as a whole. The precision parser starts from zeros and clamps what it finds. The two
 * formatters write the same line shapes back through TextFileWriter.
 */
#include "kinds/densities/density_config.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/base/number_format.h"
#include "core/base/text_encoding.h"
#include "core/base/text_util.h"
#include "core/files/text_file_writer.h"

namespace qx::densities {
namespace {

// Configuration files are plain text: they are read as Windows-1252 whatever
// the locale.
std::vector<std::string> Lines(std::string_view bytes) {
  return SplitLines(Cp1252ToUtf8(bytes));
}

// The decimal separator is fixed at '.', the separator FormatLayoutFile writes, so a file reads
// the same on a workstation whose locale uses a comma.
std::optional<double> ParseFraction(std::string_view text) {
  Locale dot;
  dot.decimal_separator = '.';
  return ParseNumber(text, dot);
}

// One line of density.lbl over the column it replaces.
ColumnLayout ParseLayoutLine(const std::string& line, const ColumnLayout& current) {
  const auto first = line.find(',');
  // A line with no comma, or whose width is not a whole number, leaves the column exactly as it
  // was in `current`.
  if (first == std::string::npos) return current;
  const auto width = ParseInteger(std::string_view(line).substr(0, first));
  if (!width) return current;
  ColumnLayout column = current;
  // Any negative width hides the column: "-5,Moisture" gives kHiddenWidth, and Visible() is then
  // false.
  column.grid_width = *width < 0 ? kHiddenWidth : static_cast<int>(*width);
  const auto second = line.find(',', first + 1);
  // With only width and title on the line, the report fraction and report title keep their values
  // from `current`.
  if (second == std::string::npos) {
    column.grid_title = line.substr(first + 1);
    return column;
  }
  column.grid_title = line.substr(first + 1, second - first - 1);
  std::string rest = line.substr(second + 1);
  auto third = rest.find(',');
  std::string fraction = rest.substr(0, third);
  // "0,15,Wet Density" from a workstation with a decimal comma: the whole
  // part, then two decimals, then the title.
  if (third != std::string::npos && IsAllDigits(fraction)) {
    const auto fourth = rest.find(',', third + 1);
    const std::string decimals = rest.substr(
        third + 1, fourth == std::string::npos ? std::string::npos : fourth - third - 1);
    if (fourth != std::string::npos && decimals.size() == 2 && IsAllDigits(decimals)) {
      fraction += "." + decimals;
      third = fourth;
    }
  }
  // A fraction that does not parse, or a negative one, becomes 0, which leaves the column off the
  // report.
  column.report_fraction = std::max(0.0, ParseFraction(fraction).value_or(0));
  column.report_title = third == std::string::npos ? std::string() : rest.substr(third + 1);
  return column;
}

std::optional<long long> ValueOfKey(const std::string& line, std::string_view key) {
  // The key must start the line; a value that is not a whole number gives nullopt, and the line
  // then counts as if the key were absent.
  if (line.compare(0, key.size(), key) != 0) return std::nullopt;
  const auto equals = line.find('=');
  if (equals == std::string::npos) return std::nullopt;
  return ParseInteger(std::string_view(line).substr(equals + 1));
}

}  // namespace

LayoutTable ParseLayoutFile(std::string_view bytes, const LayoutTable& current) {
  LayoutTable layout = current;
  const auto lines = Lines(bytes);
  // Lines past the sixteenth are ignored; columns beyond the file's last line keep their layout
  // from `current`.
  for (int col = 0; col < kColumnCount && col < static_cast<int>(lines.size()); ++col) {
    layout[col] = ParseLayoutLine(lines[col], current[col]);
  }
  return layout;
}

std::string FormatLayoutFile(const LayoutTable& layout) {
  TextFileWriter writer;
  for (const ColumnLayout& column : layout) {
    char fraction[32];
    // "%.2f" keeps the fraction's own text free of commas, so 0.15 is written as "0.15" and the
    // line still splits on its commas.
    std::snprintf(fraction, sizeof fraction, "%.2f", column.report_fraction);
    writer.WriteLine(std::to_string(column.grid_width) + "," + column.grid_title + "," + fraction +
                     "," + column.report_title);
  }
  return writer.Bytes();
}

ParsedRoles ParseRolesFile(std::string_view bytes) {
  ParsedRoles parsed;
  const ColumnRoles defaults;
  const auto keys = RoleKeys();
  // These are pointers into parsed.roles, so writing through roles[i] sets the matching role
  // field.
  auto roles = parsed.roles.All();
  const auto default_columns = defaults.All();
  for (const std::string& line : Lines(bytes)) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const auto value = ValueOfKey(line, keys[i]);
      if (!value) continue;
      // Only columns 3..14 are accepted: "moisture=15" adds a problem and puts moisture back on
      // its default column 8.
      if (*value < kDepthCol || *value >= kPercentCol) {
        parsed.problems.push_back(std::string(keys[i]) + "=" + std::to_string(*value) +
                                  " names no usable column; column " +
                                  std::to_string(default_columns[i]) + " is used.");
        *roles[i] = default_columns[i];
      } else {
        *roles[i] = static_cast<int>(*value);
      }
      // A line sets at most one role, the first key that matches it; a later line with the same
      // key overrides an earlier one.
      break;
    }
  }
  // std::as_const picks the const All(), which returns the column numbers by value, so sorting
  // reorders a copy and not the roles. Roles the file leaves out keep their defaults and count
  // here too: "moisture=5" alone collides with optmoisture's 5, and every role returns to its
  // default.
  auto columns = std::as_const(parsed.roles).All();
  std::sort(columns.begin(), columns.end());
  if (std::adjacent_find(columns.begin(), columns.end()) != columns.end()) {
    parsed.problems.push_back(
        "Two roles of density.cfg share a column; the default columns are used.");
    parsed.roles = defaults;
  }
  return parsed;
}

DensityPrecision ParsePrecisionFile(std::string_view bytes) {
  // Starts at zeros rather than the struct's defaults of 1, so a key missing from the file gives 0
  // decimals.
  DensityPrecision precision{0, 0, 0};
  // Out-of-range values are pulled to the nearest end: "precision2=9" gives 5 and "precision2=-1"
  // gives 0.
  const auto clamp = [](long long value) { return static_cast<int>(std::clamp(value, 0LL, 5LL)); };
  for (const std::string& line : Lines(bytes)) {
    if (auto v = ValueOfKey(line, "precision1=")) precision.percent = clamp(*v);
    if (auto v = ValueOfKey(line, "precision2=")) precision.moisture = clamp(*v);
    if (auto v = ValueOfKey(line, "precision3=")) precision.density = clamp(*v);
  }
  return precision;
}

std::string FormatPrecisionFile(const DensityPrecision& precision) {
  TextFileWriter writer;
  writer.WriteLine("precision1=" + std::to_string(precision.percent));
  writer.WriteLine("precision2=" + std::to_string(precision.moisture));
  writer.WriteLine("precision3=" + std::to_string(precision.density));
  return writer.Bytes();
}

}  // namespace qx::densities
