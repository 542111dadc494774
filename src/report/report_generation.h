// One report run of the open document recorded into pages, and its export
// to a PDF or HTML file: the path shared by the Report page, the printer,
// the save dialog and the command-line tool.
#pragma once

#include <filesystem>

#include "core/base/result.h"
#include "core/report/report_inputs.h"
#include "report/page_progress.h"
#include "report/recorded_report.h"

namespace qx {

// Runs the report (page head, the kind's body, page foot, signature) into a
// recording. Needs a QGuiApplication. `progress` hears of every page after
// the first as the run starts it.
RecordedReport GenerateReport(const ReportInputs& inputs,
                              PageOrientation orientation = PageOrientation::kPortrait,
                              PaperSize paper = PaperSize::kLetter,
                              const PageProgress& progress = {});

enum class ReportFileFormat { kPdf, kHtml };

// Writes a recorded report to a file; the previous file survives a failure.
Status ExportReport(const RecordedReport& report, const std::filesystem::path& path,
                    ReportFileFormat format);

}  // namespace qx
