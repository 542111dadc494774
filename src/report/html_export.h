// HTML output of a recorded report: one block per sheet of paper, with the
// texts placed absolutely in the report's fonts, the lines and shapes as
// inline SVG and the pictures embedded as PNG, so that a browser shows and
// prints the pages the PDF shows.
#pragma once

#include <filesystem>
#include <string>

#include "core/base/result.h"
#include "report/recorded_report.h"

namespace qx {

// The HTML document (UTF-8); `title` is the browser's window title.
std::string RenderHtml(const RecordedReport& report, const std::string& title = {});

// Writes the HTML to `path` through a temporary file beside it; the Error
// names the file and gives the system's message.
Status ExportHtml(const RecordedReport& report, const std::filesystem::path& path);

}  // namespace qx
