// "Concrete Test Report Options": the cylinder headings for screen and
// report, the multiplier and precisions, and the report's layout switches.
// The window only shows and collects the options; the Concrete page applies
// them (saving configs/concrete.cfg and recalculating). A switch applies at
// once, "OK" applies and closes; the window is not modal.
#pragma once

#include <QDialog>

#include <string>

#include "kinds/concrete/concrete_page.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace qx::ui {

class Dialogs;

class ConcreteOptionsWindow : public QDialog {
  Q_OBJECT

 public:
  ConcreteOptionsWindow(concrete::ConcretePage& page, Dialogs& dialogs, QWidget* parent = nullptr);

  // Shows the page's options in the controls.
  void Load();
  // The options as the controls hold them.
  concrete::ConcreteOptions Collected() const;

  QTableWidget* headings_table() const { return headings_; }
  QLineEdit* multiplier_edit() const { return multiplier_; }
  QSpinBox* area_precision() const { return area_precision_; }
  QSpinBox* strength_precision() const { return strength_precision_; }
  QCheckBox* fracture_types_box() const { return fracture_types_; }
  QPushButton* ok_button() const { return ok_button_; }
  QPushButton* cancel_button() const { return cancel_button_; }

 signals:
  // The options were applied; from a switch the views are drawn again.
  void applied(bool from_switch);
  // The multiplier is being typed: the grid shows the new strengths.
  void multiplierTyped();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QCheckBox* AddSwitch(const char* text, bool concrete::ConcreteOptions::*option);
  QLineEdit* AddText(const char* text, std::string concrete::ConcreteOptions::*option,
                     const char* hint = nullptr);
  void Apply(bool from_switch);
  void OkClick();

  concrete::ConcretePage& page_;
  Dialogs& dialogs_;
  QTableWidget* headings_ = nullptr;
  QLineEdit* multiplier_ = nullptr;
  QSpinBox* area_precision_ = nullptr;
  QSpinBox* strength_precision_ = nullptr;
  QCheckBox* fracture_types_ = nullptr;
  QPushButton* ok_button_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
  std::vector<std::pair<QCheckBox*, bool concrete::ConcreteOptions::*>> switches_;
  std::vector<std::pair<QLineEdit*, std::string concrete::ConcreteOptions::*>> texts_;
  bool loading_ = false;
};

}  // namespace qx::ui
