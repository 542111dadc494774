/*
 * Opens the report's dialogs modally and returns whether the user accepted. The page set-up and
 * print dialogs edit the given QPrinter in place. ChooseFont returns the font and colour picked in
 * FontColorDialog.
 */
#include "ui/report/qt_report_dialogs.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/report/font_color_dialog.h"

namespace qx::ui {

QWidget* QtReportDialogs::Parent() const {
  QWidget* active = QApplication::activeWindow();
  // The active window may be the floating preview. Without an active window `parent_` is used, and
  // it may itself be null.
  return active != nullptr ? active : parent_;
}

std::optional<FontChoice> QtReportDialogs::ChooseFont(const FontChoice& initial) {
  FontColorDialog dialog(initial, Parent());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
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
