// The current printer of the Report page and of File > Print: its set-up
// decides the paper of every report and the orientation of the report
// system's runs (File > Print, the "PRINT" command line, PDF and HTML).
#pragma once

#include <memory>

#include "core/base/result.h"
#include "core/report/canvas_style.h"
#include "report/page_progress.h"
#include "report/recorded_report.h"

class QPrinter;

namespace qx::ui {

class ReportPrinter {
 public:
  ReportPrinter();
  ~ReportPrinter();
  ReportPrinter(const ReportPrinter&) = delete;
  ReportPrinter& operator=(const ReportPrinter&) = delete;

  // Made on first use (a system's printer list can be slow to read): the
  // system's default printer on its own default paper, portrait.
  QPrinter& printer();

  PageOrientation orientation();
  // A4 when the printer is set up for A4, Letter otherwise.
  PaperSize paper();

  // Prints the pages with their own paper and orientation. The printer's
  // set-up stays as the user left it, and a page range chosen for one job
  // does not carry over to the next.
  Status Print(const RecordedReport& report, const PageProgress& progress = {});

 private:
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace qx::ui
