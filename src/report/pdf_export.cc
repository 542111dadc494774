// PDF rendering through QPdfWriter into memory, then one safe save.
#include "report/pdf_export.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <string_view>

#include "core/base/safe_save.h"
#include "report/page_renderer.h"

namespace qx {
namespace {

// Fine enough for the thinnest lines and the text positions of a printer.
constexpr int kPdfDotsPerInch = 1200;

// Zero margins put the PDF page's origin at the paper's corner, where the recorded inches start;
// only A4 maps to A4, and any other paper maps to Letter.
QPageLayout PageLayoutOf(const RecordedReport& report) {
  const QPageSize size(report.paper == PaperSize::kA4 ? QPageSize::A4 : QPageSize::Letter);
  const auto orientation = report.orientation == PageOrientation::kLandscape
                               ? QPageLayout::Landscape
                               : QPageLayout::Portrait;
  return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0));
}

}  // namespace

Result<QByteArray> RenderPdf(const RecordedReport& report, const std::string& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer lives in this inner block so it is gone before the buffer closes and the bytes
    // are returned.
    QPdfWriter writer(&buffer);
    // The same resolution goes to RenderPage, so each recorded inch becomes 1200 writer dots.
    writer.setResolution(kPdfDotsPerInch);
    writer.setPageLayout(PageLayoutOf(report));
    writer.setCreator(QStringLiteral("Quarnix"));
    writer.setTitle(QString::fromStdString(title));
    QPainter painter;
    if (!painter.begin(&writer)) return Error{"Cannot start the PDF document"};
    for (int page = 0; page < report.PageCount(); ++page) {
      // The first page exists once the painter has begun, so newPage is needed only between pages.
      if (page > 0 && !writer.newPage())
        return Error{"Cannot start page " + std::to_string(page + 1) + " of the PDF document"};
      RenderPage(painter, report, page, kPdfDotsPerInch);
    }
    if (!painter.end()) return Error{"Cannot complete the PDF document"};
  }
  buffer.close();
  return bytes;
}

Status ExportPdf(const RecordedReport& report, const std::filesystem::path& path) {
  // A report with no title is named after the file: for "out/report.pdf" the title is "report".
  Result<QByteArray> pdf =
      RenderPdf(report, report.title.empty() ? path.stem().string() : report.title);
  if (!pdf) return Error{pdf.error().message + " for \"" + path.string() + "\""};
  return SaveFileSafely(path,
                        std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())));
}

}  // namespace qx
