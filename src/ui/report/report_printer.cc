#include "ui/report/report_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/report/paper_size.h"
#include "report/report_printing.h"

namespace qx::ui {

ReportPrinter::ReportPrinter() = default;
ReportPrinter::~ReportPrinter() = default;

QPrinter& ReportPrinter::printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The printer's own default paper, as its queue is set up; a printer
    // that reports none (or no printer at all) takes the system's paper.
    const QPageSize page_size =
        QPrinterInfo::printerInfo(printer_->printerName()).defaultPageSize();
    printer_->setPageSize(page_size.isValid() ? page_size : PageSizeOf(SystemPaper()));
    printer_->setPageOrientation(QPageLayout::Portrait);
  }
  return *printer_;
}

PageOrientation ReportPrinter::orientation() {
  return printer().pageLayout().orientation() == QPageLayout::Landscape
             ? PageOrientation::kLandscape
             : PageOrientation::kPortrait;
}

PaperSize ReportPrinter::paper() {
  return PaperOfPageSize(printer().pageLayout().pageSize());
}

Status ReportPrinter::Print(const RecordedReport& report, const PageProgress& progress) {
  QPrinter& device = printer();
  // Printing sets the report's own paper, orientation and margins.
  const QPageLayout layout = device.pageLayout();
  const bool full_page = device.fullPage();
  Status printed = PrintReport(report, device, progress);
  device.setFullPage(full_page);
  device.setPageLayout(layout);
  device.setPrintRange(QPrinter::AllPages);
  device.setFromTo(0, 0);
  return printed;
}

}  // namespace qx::ui
