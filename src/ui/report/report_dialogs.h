// The Report page's own dialogs (the font dialog and the printer dialogs),
// behind an interface so that tests answer in place of a user. Messages go
// through the main window's Dialogs.
#pragma once

#include <QFont>

#include <optional>

class QPrinter;

namespace qx::ui {

class ReportDialogs {
 public:
  virtual ~ReportDialogs() = default;

  // The font dialog starting with `initial`; nullopt on Cancel.
  virtual std::optional<QFont> ChooseFont(const QFont& initial) = 0;
  // "Print Options": the printer set-up (paper and orientation). False on
  // Cancel, and then the printer is unchanged.
  virtual bool SetUpPrinter(QPrinter& printer) = 0;
  // File > Print: the print dialog (printer, pages, copies). False on Cancel.
  virtual bool ChoosePrinter(QPrinter& printer) = 0;
};

}  // namespace qx::ui
