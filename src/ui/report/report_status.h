// The "Report Status" window of long report work: a report run that goes past
// its first page, or a print job of more than one page, shows which page is
// being made. A one-page report shows nothing.
#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "report/page_progress.h"

class QProgressDialog;
class QWidget;

namespace qx::ui {

class ReportStatus {
 public:
  // The window opens over `parent` when first needed and closes when this
  // object goes.
  explicit ReportStatus(QWidget* parent);
  ~ReportStatus();
  ReportStatus(const ReportStatus&) = delete;
  ReportStatus& operator=(const ReportStatus&) = delete;

  // "Generating page %p" for a report run.
  PageProgress Generating();
  // "Printing page %p" for a print job.
  PageProgress Printing();

  // The window, once shown (nullptr before).
  QProgressDialog* dialog() const { return dialog_.get(); }

 private:
  void Show(const QString& text, int page_number, int page_count);

  QPointer<QWidget> parent_;
  std::unique_ptr<QProgressDialog> dialog_;
};

// "Printing page %p" with the page number in place of %p.
QString ReportStatusText(const QString& text, int page_number);

}  // namespace qx::ui
