// The Report page's dialogs as the user sees them: the font dialog with a
// colour button, and Qt's page set-up and print dialogs.
#pragma once

#include "ui/report/report_dialogs.h"

class QWidget;

namespace qx::ui {

class QtReportDialogs final : public ReportDialogs {
 public:
  // The dialogs open over the active window, else over `parent`.
  explicit QtReportDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }

  std::optional<FontChoice> ChooseFont(const FontChoice& initial) override;
  bool SetUpPrinter(QPrinter& printer) override;
  bool ChoosePrinter(QPrinter& printer) override;

 private:
  QWidget* Parent() const;

  QWidget* parent_;
};

}  // namespace qx::ui
