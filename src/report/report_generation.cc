/*
 * Runs one report into a RecordingDevice, hands back its recorded pages titled from the document,
 * and passes a recorded report to the PDF or HTML exporter.
 */
#include "report/report_generation.h"

#include "core/report/report_run.h"
#include "report/html_export.h"
#include "report/pdf_export.h"
#include "report/recording_device.h"

namespace qx {

RecordedReport GenerateReport(const ReportInputs& inputs, PageOrientation orientation,
                              PaperSize paper, const PageProgress& progress) {
  RecordingDevice device(orientation, paper);
  device.SetPageProgress(progress);
  ReportCanvas canvas(device);
  ReportRun run(canvas, inputs);
  run.Run();
  RecordedReport report = device.TakeReport();
  // TakeReport leaves the title empty, so without a document it stays empty and ExportPdf then
  // names the PDF after its file.
  if (inputs.document != nullptr) report.title = inputs.document->PrintTitle();
  return report;
}

Status ExportReport(const RecordedReport& report, const std::filesystem::path& path,
                    ReportFileFormat format) {
  return format == ReportFileFormat::kPdf ? ExportPdf(report, path) : ExportHtml(report, path);
}

}  // namespace qx
