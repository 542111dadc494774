/*
 * Reads and writes the concrete options file by line position, with no key lookup. The first
 * kCylinderCols lines each hold one column's screen and report headings separated by a bar; the 23
 * lines after them come from KeyLines, whose member pointers route each value to a text, flag or
 * number option. Writing and reading walk the same table, so its order is the file's order, and
 * reading stops at the end of the input, leaving the options not yet reached as they were.
 */
#include "kinds/concrete/concrete_options.h"

#include "core/base/number_format.h"
#include "core/base/safe_save.h"
#include "core/base/text_util.h"
#include "core/files/text_file_reader.h"
#include "core/files/text_file_writer.h"
#include "core/report/disclaimer.h"

namespace qx::concrete {
namespace {

constexpr std::string_view kDefaultLogoText =
    "CERTIFIED LABORATORY FOR TESTING CONCRETE IN ACCORDANCE WITH STANDARD A283";

// One key line of the file: its key, and the option it holds.
struct KeyLine {
  std::string_view key;
  std::string ConcreteOptions::*text = nullptr;
  bool ConcreteOptions::*flag = nullptr;
  int ConcreteOptions::*number = nullptr;
};

// Lines 12-34 in file order. The centre margin line is written empty and
// never read.
const std::array<KeyLine, 23>& KeyLines() {
  using O = ConcreteOptions;
  static const std::array<KeyLine, 23> lines = {{
      {"disclaimer=", &O::disclaimer},
      {"strength multiplier=", &O::strength_multiplier},
      {"fractypes=", nullptr, &O::fracture_types},
      {"calcdates=", nullptr, &O::calculate_test_dates},
      {"signature=", nullptr, &O::signature_line},
      {"area precision=", nullptr, nullptr, &O::area_decimals},
      {"force precision=", nullptr, nullptr, &O::strength_decimals},
      {"innerMarg=", &O::left_position},
      {"BlueBars=", nullptr, &O::filled_section_headings},
      {"CertificationLogo=", nullptr, &O::certification_logo},
      {"CertificationTop=", &O::logo_top},
      {"CertificationLeft=", &O::logo_left},
      {"CertificationHeight=", &O::logo_height},
      {"CertificationWidth=", &O::logo_width},
      {"CenterMarginUpperArea="},
      {"UpperRightSide=", &O::lower_right_side},
      {"LowerRightSide=", &O::upper_right_side},
      {"CommentPosition=", &O::comment_position},
      {"CertificationText=", &O::logo_text},
      {"CertificationImageFile=", &O::logo_image_file},
      {"OuterRectangles=", nullptr, &O::rectangle_borders},
      {"DatesInUpperArea=", nullptr, &O::dates_in_upper_area},
      {"LocationInUpperArea=", nullptr, &O::location_in_upper_area},
  }};
  return lines;
}

}  // namespace

// Both heading arrays start from the built-in set, so a file with fewer than 11 heading lines
// leaves the rest with built-in text.
ConcreteOptions::ConcreteOptions() : disclaimer(kBuiltInDisclaimer), logo_text(kDefaultLogoText) {
  screen_headings = BuiltInHeadings();
  report_headings = BuiltInHeadings();
}

void ReadConcreteOptions(std::string_view bytes, ConcreteOptions& options) {
  TextFileReader reader{std::string(bytes)};
  for (std::size_t col = 0; col < options.screen_headings.size(); ++col) {
    if (reader.AtEnd()) return;
    const std::string line = reader.ReadLine();
    const std::size_t bar = line.find('|');
    // Everything before the first bar is the screen heading: "Max. Load|Load (kN)" gives "Max.
    // Load" and "Load (kN)", and a line with no bar gives the whole line to the screen and an
    // empty report heading.
    options.screen_headings[col] = line.substr(0, bar);
    options.report_headings[col] = bar == std::string::npos ? "" : line.substr(bar + 1);
  }
  // The key is not compared: each line's place says what it holds.
  for (const KeyLine& key_line : KeyLines()) {
    if (reader.AtEnd()) return;
    const std::string line = reader.ReadLine();
    const std::size_t equals = line.find('=');
    // The value is everything after the first '=', so "signature=TRUE" gives "TRUE", and a line
    // with no '=' gives an empty value.
    const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
    if (key_line.text) options.*key_line.text = value;
    // Flags are compared with TRUE case-insensitively: "true" and "True" set them, and anything
    // else, including empty, clears them.
    if (key_line.flag) options.*key_line.flag = ToUpperAscii(value) == "TRUE";
    if (key_line.number) {
      const auto number = ParseInteger(value);
      // A precision outside 0 to 10, or one that is not an integer, falls back to 1: "3" gives 3,
      // while "12" or "two" gives 1.
      options.*key_line.number =
          (number && *number >= 0 && *number <= 10) ? static_cast<int>(*number) : 1;
    }
  }
}

std::string WriteConcreteOptions(const ConcreteOptions& options) {
  TextFileWriter writer;
  for (std::size_t col = 0; col < options.screen_headings.size(); ++col) {
    writer.WriteLine(options.screen_headings[col] + "|" + options.report_headings[col]);
  }
  for (const KeyLine& key_line : KeyLines()) {
    std::string value;
    if (key_line.text) value = options.*key_line.text;
    // Flags are written as TRUE or FALSE and numbers in decimal, the forms the reader accepts
    // back.
    if (key_line.flag) value = options.*key_line.flag ? "TRUE" : "FALSE";
    if (key_line.number) value = std::to_string(options.*key_line.number);
    writer.WriteLine(std::string(key_line.key) + value);
  }
  return writer.Bytes();
}

Status SaveConcreteOptions(const ConcreteOptions& options, const std::filesystem::path& path) {
  const std::string bytes = WriteConcreteOptions(options);
  const Status saved = SaveFileSafely(path, bytes);
  // The message from SaveFileSafely is kept behind a prefix naming the concrete configs.
  if (!saved) return Error{"cannot save concrete configs: " + saved.error().message};
  return Status::Ok();
}

}  // namespace qx::concrete
