// The one rendering path of recorded pages onto a QPainter, shared by the
// preview, the printer and PDF.
#pragma once

#include <QImage>
#include <QPainter>

#include "report/recorded_report.h"

namespace qx {

// Draws page `page_index` (0-based) with its page macros filled in. The
// painter's current transform maps device pixels (the caller may have moved
// it, e.g. to a scroll position); `dots_per_inch` is the device resolution
// times any zoom. The painter's state is restored afterwards. Draws no paper
// background.
void RenderPage(QPainter& painter, const RecordedReport& report, int page_index,
                double dots_per_inch);

// The page as a white sheet of paper at `dots_per_inch`, e.g. for a preview.
QImage RenderPageImage(const RecordedReport& report, int page_index, double dots_per_inch);

}  // namespace qx
