// PDF output of a recorded report: real text in embedded fonts, pictures
// stored losslessly.
#pragma once

#include <QByteArray>

#include <filesystem>
#include <string>

#include "core/base/result.h"
#include "report/recorded_report.h"

namespace qx {

// The PDF document of the report; `title` goes into its properties.
Result<QByteArray> RenderPdf(const RecordedReport& report, const std::string& title = {});

// Writes the PDF, titled with the report's title (the file's own name when
// the report has none), to `path` through a temporary file beside it, so a failed
// export leaves an earlier file of that name whole. The Error names the file
// and gives the system's message.
Status ExportPdf(const RecordedReport& report, const std::filesystem::path& path);

}  // namespace qx
