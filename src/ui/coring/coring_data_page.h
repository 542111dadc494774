// The "Coring" data page: the core grid with its grey computed columns, the
// "Calculate" command below it (and in the main menu), and the "Reporting"
// choice between the
// Marshall density and the maximum theoretical density. The page edits the
// document's core grid in place; the calculation is the Coring kind's own,
// run only by "Calculate" (typing does not recompute).
#pragma once

#include "kinds/coring/coring_page.h"
#include "session/session.h"
#include "ui/data_page.h"

class QAction;
class QPushButton;
class QRadioButton;

namespace qx::ui {

class Dialogs;
class GridEditor;

class CoringDataPage : public DataPage {
  Q_OBJECT

 public:
  // `page` is the document's Coring page, shown and edited in place.
  CoringDataPage(coring::CoringPage& page, Session& session, Dialogs& dialogs,
                 QWidget* parent = nullptr);

  coring::CoringPage& coring_page() { return page_; }
  GridEditor* grid_editor() const { return grid_editor_; }
  QPushButton* calculate_button() const { return calculate_button_; }
  // The main menu's "Calculate", the same command as the button.
  QAction* calculate_action() const { return calculate_action_; }
  QRadioButton* marshall_button() const { return marshall_button_; }
  QRadioButton* mtd_button() const { return mtd_button_; }

 public slots:
  void Refresh() override;
  QList<QAction*> MenuCommands() const override { return {calculate_action_}; }
  // "Calculate": every core's results.
  void CalculateClick();

 private:
  void ReportingClick(coring::Reporting reporting);

  Session& session_;
  coring::CoringPage& page_;
  GridEditor* grid_editor_ = nullptr;
  QPushButton* calculate_button_ = nullptr;
  QAction* calculate_action_ = nullptr;
  QRadioButton* marshall_button_ = nullptr;
  QRadioButton* mtd_button_ = nullptr;
};

}  // namespace qx::ui
