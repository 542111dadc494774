#include "ui/report/qt_report_dialogs.h"

#include <QApplication>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace qx::ui {

QWidget* QtReportDialogs::Parent() const {
  QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active : parent_;
}

std::optional<QFont> QtReportDialogs::ChooseFont(const QFont& initial) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, Parent());
  if (!ok) return std::nullopt;
  return chosen;
}

bool QtReportDialogs::SetUpPrinter(QPrinter& printer) {
  QPageSetupDialog dialog(&printer, Parent());
  dialog.setWindowTitle(QStringLiteral("Print Options"));
  return dialog.exec() == QDialog::Accepted;
}

bool QtReportDialogs::ChoosePrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, Parent());
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qx::ui
