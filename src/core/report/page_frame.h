// The page frame every report shares: the page head (letterhead or company
// block, title, client and project, heading pairs, page number), the page
// foot (remarks, sample description, disclaimer, signature line), the
// signature picture and the certification logo.
#pragma once

#include <optional>
#include <string_view>

#include "core/report/report_run.h"

namespace qx {

// The page head; it also sets the head's run values. Bodies that start a new
// page call it again.
void PrintPageHead(ReportRun& run);

// One line of the head's right column: label + ":" at the right column edge
// and the value placed by the justification word ("LEFT" at the middle of the
// column, falling back to "TIGHT" when the label reaches past it; "TIGHT" one
// blank after the label; otherwise ending at the right edge). Printed when
// visible and not empty, or always.
void PrintHeadingPair(ReportRun& run, std::string_view label, std::string_view value, bool visible,
                      bool always = false);

// The next page under its page head, with the run's right edge back at the
// page's own (a body may have moved it for its first page).
void StartNextPage(ReportRun& run);

// Remarks and sample description under the foot rule, then the disclaimer and
// the signature line. The memos never reach the signature line (the
// disclaimer without one): lines that do not fit go on to the next page,
// under its page head, and so on; every page gets the disclaimer, the last
// one the signature line.
void PrintPageFoot(ReportRun& run);

// The chosen signature's picture in the signature box; left out when its file
// is missing.
void PrintSignature(ReportRun& run);

// Where a certification logo goes when the options place it (inches).
struct PictureBox {
  double left = 0;
  double top = 0;
  double width = 0.8;
  double height = 0.4;
};

// A certification logo (the built-in picture of that name, else the file of
// the images folder) centred under the top margin, or in `placed`, with its
// caption word-wrapped under it in the Disclaimer font at 6 points. Nothing is
// drawn when the picture cannot be loaded; y is left as it was. Gives whether
// the logo was drawn.
bool PrintCertificationLogo(ReportRun& run, std::string_view caption, std::string_view image_file,
                            const std::optional<PictureBox>& placed = std::nullopt);

}  // namespace qx
