// Printing a recorded report as it is, pages and orientation included.
#pragma once

#include <QPrinter>

#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.h"
#include "report/recorded_report.h"

namespace qx {

// Why a job for the system printer `chosen_printer` ("" when none is chosen)
// cannot start, given the printers the system offers; Ok when it can.
Status CheckPrinterReady(std::string_view chosen_printer,
                         const std::vector<std::string>& available_printers);

// Prints the report on `printer` with the report's paper and orientation,
// honouring a page range chosen in the print dialog. A printer that writes to
// a file (PDF format) needs no installed printer; a system printer that is
// missing gives an Error instead of a job that never ends.
Status PrintReport(const RecordedReport& report, QPrinter& printer);

}  // namespace qx
