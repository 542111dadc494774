// "Density Print Layout": the report title and width (as a percentage of the
// page) of each of the sixteen density columns. OK stores them in the page's
// layout, which is written to density.lbl when the program ends.
#pragma once

#include <QDialog>

#include "kinds/densities/densities_page.h"

class QTableWidget;

namespace qx::ui {

class Dialogs;

class DensityLayoutWindow : public QDialog {
  Q_OBJECT

 public:
  DensityLayoutWindow(densities::DensitiesPage& page, Dialogs& dialogs, QWidget* parent = nullptr);

  QTableWidget* table() const { return table_; }
  // Shows the layout's titles and widths afresh.
  void Load();

 public slots:
  // A width that is not a number is reported and the window stays open.
  void accept() override;

 private:
  densities::DensitiesPage& page_;
  Dialogs& dialogs_;
  QTableWidget* table_ = nullptr;
};

}  // namespace qx::ui
