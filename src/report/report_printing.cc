// Printing through QPrinter with a check of the system's printers first.
#include "report/report_printing.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>
#include <QString>

#include <algorithm>

#include "report/page_renderer.h"
#include "report/print_queue.h"

namespace qx {

PaperSize PaperOfPageSize(const QPageSize& size) {
  // Only the A4 id maps to A4; every other page size, custom ones included, becomes Letter.
  return size.id() == QPageSize::A4 ? PaperSize::kA4 : PaperSize::kLetter;
}

QPageSize PageSizeOf(PaperSize paper) {
  return QPageSize(paper == PaperSize::kA4 ? QPageSize::A4 : QPageSize::Letter);
}

Status CheckPrinterReady(std::string_view chosen_printer,
                         const std::vector<std::string>& available_printers) {
  // The checks run in this order, so with no printer installed the message asks for one even when
  // a name is given.
  if (available_printers.empty())
    return Error{
        "No printer is installed. Add a printer in the system's printer settings, or save the "
        "report as a PDF file."};
  if (chosen_printer.empty())
    return Error{
        "No printer is chosen and the system has no default printer. Choose a printer "
        "in Print Options."};
  // The name must match an offered printer exactly.
  if (std::find(available_printers.begin(), available_printers.end(), chosen_printer) ==
      available_printers.end())
    return Error{"The printer \"" + std::string(chosen_printer) +
                 "\" is not available. Choose another printer in Print Options."};
  return Status::Ok();
}

Status PrintReport(const RecordedReport& report, QPrinter& printer, const PageProgress& progress) {
  // Qt turns a printer into a PDF writer without a file name when the system
  // has no printer at all: that is a print request too.
  const bool to_file =
      printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  // Printer checks apply only to system printers, because a PDF file needs none.
  if (!to_file) {
    std::vector<std::string> available;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
      available.push_back(info.printerName().toStdString());
    Status ready = CheckPrinterReady(printer.printerName().toStdString(), available);
    if (!ready) return ready;
    Status accepting = CheckQueueAcceptsJobs(printer.printerName().toStdString());
    if (!accepting) return accepting;
  }
  // In messages the name is the output file when printing to a file.
  const std::string printer_name =
      to_file ? printer.outputFileName().toStdString() : printer.printerName().toStdString();

  if (!report.title.empty()) printer.setDocName(QString::fromStdString(report.title));
  printer.setFullPage(true);  // the report's own margins place everything
  printer.setPageSize(PageSizeOf(report.paper));
  printer.setPageOrientation(report.orientation == PageOrientation::kLandscape
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait);
  // Margins of zero go with setFullPage, so report inches measure from the paper's edge.
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);

  int first = 0;
  int last = report.PageCount() - 1;
  // Pages 2 to 5 on a three-page report give first 1 and last min(2, 4) = 2, so pages 2 and 3
  // print; a toPage of 0 prints to the end.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::max(first, printer.fromPage() - 1);
    last = std::min(last, printer.toPage() > 0 ? printer.toPage() - 1 : last);
  }

  // A start past the end, such as page 5 of 3, or a report with no pages, where last is -1, leaves
  // first above last.
  if (first > last) {
    return Error{"The chosen pages are not in the report, which has " +
                 std::to_string(report.PageCount()) + " page(s)"};
  }

  QPainter painter;
  if (!painter.begin(&printer)) return Error{"Cannot start printing on \"" + printer_name + "\""};
  for (int page = first; page <= last; ++page) {
    if (page > first && !printer.newPage()) {
      // The painter is ended before returning so the job is not left open.
      painter.end();
      return Error{"Cannot start page " + std::to_string(page + 1) + " on \"" + printer_name +
                   "\""};
    }
    // Progress counts within the range: printing pages 2 and 3 reports 1 of 2, then 2 of 2.
    if (progress) progress(page - first + 1, last - first + 1);
    // The printer's own resolution serves as the dpi, so recorded inches fill the same paper on
    // any device.
    RenderPage(painter, report, page, printer.resolution());
  }
  if (!painter.end()) return Error{"Printing on \"" + printer_name + "\" did not complete"};
  // CUPS is asked right after end, because it keeps the last request's status per thread.
  return to_file ? Status::Ok() : CheckLastJobAccepted(printer_name);
}

}  // namespace qx
