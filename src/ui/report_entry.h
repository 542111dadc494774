// The doors between the main window and the report engine: drawing the
// report into the Report page, exporting it as PDF or HTML, and printing it.
// The report engine fills these in; until it does, the window shows a
// placeholder and says that the output is not available.
#pragma once

#include <functional>
#include <string>

#include "core/base/result.h"

class QWidget;

namespace qx::ui {

enum class ReportFormat { kPdf, kHtml };

struct ReportEntryPoints {
  // Runs the report for the open document and shows it on `report_page`.
  std::function<void(QWidget* report_page)> generate;
  // Writes the report to `path`.
  std::function<Status(const std::string& path, ReportFormat format)> export_report;
  // Sends the report to the printer through the report system, with no
  // dialog (the "PRINT" command line).
  std::function<Status()> print;
  // File > Print: the printer set-up dialog, then the report system; a
  // cancelled dialog is no error.
  std::function<Status()> print_with_dialog;
  // The Report view while the floating preview shows: bring it to the front.
  std::function<void()> raise_floating_preview;
  // The embedded preview's zoom in percent, kept in the local settings.
  std::function<double()> preview_zoom;
  std::function<void(double)> set_preview_zoom;
  // Whether the floating preview window is showing (the Report view then
  // brings it to the front, and "Refresh" redraws it).
  std::function<bool()> floating_preview_visible;
};

}  // namespace qx::ui
