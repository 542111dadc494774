/*
 * Shows a window-modal progress dialog with no cancel button for report runs and print jobs. It is
 * made on the first update worth showing and reused after that. Generating and Printing return
 * callbacks that capture this object, so they must not outlive it. Each update processes pending
 * non-input events so the dialog can paint while the work keeps the UI thread busy.
 */
#include "ui/report/report_status.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>

namespace qx::ui {

QString ReportStatusText(const QString& text, int page_number) {
  QString shown = text;
  return shown.replace(QStringLiteral("%p"), QString::number(page_number));
}

ReportStatus::ReportStatus(QWidget* parent) : parent_(parent) {}

ReportStatus::~ReportStatus() = default;

PageProgress ReportStatus::Generating() {
  return [this](int page_number, int page_count) {
    Show(QStringLiteral("Generating page %p"), page_number, page_count);
  };
}

PageProgress ReportStatus::Printing() {
  return [this](int page_number, int page_count) {
    Show(QStringLiteral("Printing page %p"), page_number, page_count);
  };
}

void ReportStatus::Show(const QString& text, int page_number, int page_count) {
  // Single-page work never opens the window: (1, 1) or (1, 0) returns here, while (2, 0) or (1, 3)
  // opens it. Once it is open, every later call updates it.
  if (!dialog_ && page_number < 2 && page_count < 2) return;
  if (!dialog_) {
    dialog_ = std::make_unique<QProgressDialog>(parent_);
    dialog_->setWindowTitle(QStringLiteral("Report Status"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setCancelButton(nullptr);  // a report run or a job cannot stop halfway
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
  }
  // A run does not know its page count: the bar then only shows it is busy.
  dialog_->setRange(0, page_count);
  dialog_->setLabelText(ReportStatusText(text, page_number));
  if (page_count > 0) dialog_->setValue(page_number);
  dialog_->show();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace qx::ui
