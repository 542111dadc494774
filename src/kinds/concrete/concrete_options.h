// The concrete options: the cylinder grid's headings for screen and report,
// the strength multiplier and precisions of the calculations, and the
// switches and texts of the concrete report's layout. The workspace keeps
// them in configs/concrete.cfg, a text file of 34 lines read by position.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/result.h"
#include "kinds/concrete/concrete_grid.h"
#include "kinds/concrete/cylinder_calculation.h"

namespace qx::concrete {

inline constexpr std::string_view kConcreteOptionsFileName = "concrete.cfg";

struct ConcreteOptions {
  ConcreteOptions();

  std::array<std::string, kCylinderCols> screen_headings;
  std::array<std::string, kCylinderCols> report_headings;
  std::string disclaimer;
  std::string strength_multiplier = "1";
  bool fracture_types = true;  // "Show Fracture Types on Reports"
  bool calculate_test_dates = false;
  bool signature_line = true;  // "Show Signature Line on Reports"
  int area_decimals = 0;
  int strength_decimals = 0;
  std::string left_position = "0.1";  // "Lower Area Margins": "Left Position"
  bool filled_section_headings = true;
  bool certification_logo = true;
  std::string logo_top = "0.75";
  std::string logo_left = "3.7";
  std::string logo_height = "0.6";
  std::string logo_width = "1.0";
  std::string lower_right_side = "Right";   // lower area pairs: Right, Left or Tight
  std::string upper_right_side = "Left";    // the page head's pairs: Left, Right or Tight
  std::string comment_position = "beside";  // Below, Beside or combined
  std::string logo_text;
  std::string logo_image_file = "certification.bmp";
  bool rectangle_borders = true;
  bool dates_in_upper_area = false;
  bool location_in_upper_area = false;

  CalculationSettings Calculation() const {
    return {strength_multiplier, area_decimals, strength_decimals};
  }

  friend bool operator==(const ConcreteOptions&, const ConcreteOptions&) = default;
};

// Reads the lines the file holds over `options`: a file cut short keeps the
// values of the lines it lacks.
void ReadConcreteOptions(std::string_view bytes, ConcreteOptions& options);
// The file's 34 lines, Windows-1252 with CR LF.
std::string WriteConcreteOptions(const ConcreteOptions& options);
// Writes the file; the error says the options could not be saved and why.
Status SaveConcreteOptions(const ConcreteOptions& options, const std::filesystem::path& path);

}  // namespace qx::concrete
