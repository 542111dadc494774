// The Report page's own dialogs (the font dialog with its colour, and the
// printer dialogs),
// behind an interface so that tests answer in place of a user. Messages go
// through the main window's Dialogs.
#pragma once

#include <QColor>
#include <QFont>

#include <optional>

class QPrinter;

namespace qx::ui {

// What the font dialog chooses for a report font role: face, size and style,
// and the colour the role prints in.
struct FontChoice {
  QFont font;
  QColor color;
};

class ReportDialogs {
 public:
  virtual ~ReportDialogs() = default;

  // The font dialog with the role's colour, starting with `initial`;
  // nullopt on Cancel.
  virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial) = 0;
  // "Print Options": the printer set-up (paper and orientation). False on
  // Cancel, and then the printer is unchanged.
  virtual bool SetUpPrinter(QPrinter& printer) = 0;
  // File > Print: the print dialog (printer, pages, copies). False on Cancel.
  virtual bool ChoosePrinter(QPrinter& printer) = 0;
};

}  // namespace qx::ui
