// A recorded report as a readable text listing, one drawing operation a
// line, so that a change of layout shows as a line difference. Positions are
// in inches to 0.01, texts name the report font role they were drawn in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/report/report_fonts.h"
#include "report/recorded_report.h"

namespace qx::testing {

// The listing: a line for the paper, then for each page a "page n" line and
// its operations in drawing order, then the report's messages, if any. Page
// macros are filled in as the outputs fill them; pictures are named by their
// file name, not their folder.
std::string ListReport(const RecordedReport& report, const ReportFonts& fonts,
                       const std::vector<std::string>& messages = {});

// A position or length to 0.01 inch ("0.00", never "-0.00").
std::string Inches(double value);

// The roles whose font has this face, size and style (colour and rotation
// aside), joined with "|" ("Name|Title" when two roles share a font); "-"
// for none.
std::string FontRoles(const ReportFont& font, const ReportFonts& fonts);

}  // namespace qx::testing
