// The "Concrete" data page: the cylinder grid, the ticket, field test,
// specified-properties and comment boxes, "Load Spec" / "Save Spec", and the "+"
// button to the concrete options. The page edits the document's Concrete
// data in place; every calculation runs through the kind's page object.
#pragma once

#include <map>

#include "kinds/concrete/concrete_page.h"
#include "session/session.h"
#include "ui/data_page.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace qx::ui {

class ConcreteOptionsWindow;
class Dialogs;
class GridEditor;

class ConcreteDataPage : public DataPage {
  Q_OBJECT

 public:
  ConcreteDataPage(concrete::ConcretePage& page, Session& session, Dialogs& dialogs,
                   QWidget* parent = nullptr);

  GridEditor* grid_editor() const { return editor_; }
  QLineEdit* field_edit(concrete::Field field) const { return edits_.at(field); }
  QPlainTextEdit* deviation_edit() const { return deviation_edit_; }
  QPushButton* options_button() const { return options_button_; }
  ConcreteOptionsWindow* options_window() const { return options_window_; }

 public slots:
  void Refresh() override;
  void CloseWindows() override;
  void OpenReportOptions() override;
  void SaveSpecClick();
  void LoadSpecClick();

 private:
  QWidget* BuildBox(concrete::FieldBox box, QWidget* parent);
  void CylinderEdited();
  void ShowFields();

  concrete::ConcretePage& page_;
  Session& session_;
  Dialogs& dialogs_;
  GridEditor* editor_ = nullptr;
  std::map<concrete::Field, QLineEdit*> edits_;
  QPlainTextEdit* deviation_edit_ = nullptr;
  QPushButton* options_button_ = nullptr;
  ConcreteOptionsWindow* options_window_ = nullptr;
  bool refreshing_ = false;
};

}  // namespace qx::ui
