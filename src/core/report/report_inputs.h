// Everything a report run takes from outside the canvas: the document, the
// workspace's company text, pictures and folders, the unit system, the
// resolved disclaimer, the concrete options the page head reads, the report
// fonts and where messages go.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/document/document.h"
#include "core/report/disclaimer.h"
#include "core/report/file_lookup.h"
#include "core/report/report_fonts.h"

namespace qx {

// The concrete options and Concrete page fields that the page head uses.
struct ConcreteFrameOptions {
  std::string justification = "Left";  // "Upper Area: Right Side": Left, Right or Tight
  bool show_location_in_upper_area = false;
  bool show_dates_in_upper_area = false;
  std::string cylinders;  // the Concrete page's cylinders field, printed after slot 9
};
inline constexpr std::string_view kCylindersLabel = "Cylinders";

struct ReportInputs {
  const Document* document = nullptr;  // required

  std::string company_text;  // name on the first line, address after it (CR LF)
  std::string letterhead_path;
  bool letterhead_found = false;  // false: the company text heads the page instead

  std::filesystem::path images_folder;     // certification pictures
  std::filesystem::path signature_folder;  // <current signature>.bmp
  FileLookup find_file = ExactFileLookup;
  // The path of a picture built into the program, by name without extension;
  // nullopt when there is none.
  std::function<std::optional<std::string>(std::string_view name)> built_in_picture;

  bool imperial = false;  // the unit system: metric unless imperial
  std::string disclaimer = std::string(kBuiltInDisclaimer);  // see ResolveDisclaimer
  ConcreteFrameOptions concrete;
  std::string log_plate_number;  // "*BH-12" replaces the report title with "BH-12"

  ReportFonts fonts;
  std::function<void(std::string_view message)> show_message;
};

}  // namespace qx
