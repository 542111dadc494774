// Printing a recorded report as it is, pages and orientation included.
#pragma once

#include <QPageSize>
#include <QPrinter>

#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"
#include "report/page_progress.h"
#include "report/recorded_report.h"

namespace qx {

// The report paper for a printer's page size: A4 for A4, Letter for any
// other sheet.
PaperSize PaperOfPageSize(const QPageSize& size);
// The printer's page size for a report paper.
QPageSize PageSizeOf(PaperSize paper);

// Why a job for the system printer `chosen_printer` ("" when none is chosen)
// cannot start, given the printers the system offers; Ok when it can.
Status CheckPrinterReady(std::string_view chosen_printer,
                         const std::vector<std::string>& available_printers);

// Prints the report on `printer` with the report's paper and orientation and
// its title as the job's name,
// honouring a page range chosen in the print dialog. A printer that writes to
// a file (PDF format) needs no installed printer; a system printer that is
// missing, or a queue that refuses the job, gives an Error instead of a job
// that never ends or a print reported as done. `progress` hears of each page.
Status PrintReport(const RecordedReport& report, QPrinter& printer,
                   const PageProgress& progress = {});

}  // namespace qx
