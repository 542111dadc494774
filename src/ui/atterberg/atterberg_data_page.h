// The "Atterberg" data page: the plastic limit and liquid limit trial grids,
// the limits they give, and the check boxes for the other tests on the
// sample and the plasticity charts of the report. The page shows and edits
// the document's Atterberg data in place; every calculation is the Atterberg
// kind's own, run through its page object after each key.
#pragma once

#include "kinds/atterberg/atterberg_page.h"
#include "session/session.h"
#include "ui/data_page.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qx::ui {

class Dialogs;
class GridEditor;

class AtterbergDataPage : public DataPage {
  Q_OBJECT

 public:
  // `page` is the document's Atterberg page, shown and edited in place.
  AtterbergDataPage(atterberg::AtterbergPage& page, Session& session, Dialogs& dialogs,
                    QWidget* parent = nullptr);

  atterberg::AtterbergPage& atterberg_page() { return page_; }

  GridEditor* grid_editor(atterberg::TrialGrid which) const {
    return which == atterberg::TrialGrid::kPlastic ? plastic_editor_ : liquid_editor_;
  }
  QLineEdit* plastic_limit_edit() const { return plastic_limit_edit_; }
  QLineEdit* liquid_limit_edit() const { return liquid_limit_edit_; }
  QLabel* method_label() const { return method_label_; }
  QCheckBox* organic_content_box() const { return organic_content_box_; }
  QCheckBox* grain_size_box() const { return grain_size_box_; }
  QCheckBox* proctor_box() const { return proctor_box_; }
  QCheckBox* uscs_box() const { return uscs_box_; }
  QCheckBox* aashto_box() const { return aashto_box_; }

 public slots:
  // Shows the document's Atterberg data again (after Open, New, a kind change).
  void Refresh() override;

 private:
  GridEditor* BuildGrid(atterberg::TrialGrid which);
  QWidget* BuildSidePanel();
  QCheckBox* AddChoice(QWidget* parent, const char* text,
                       bool atterberg::AtterbergChoices::*choice);
  // A key changed a cell: that column and the grid's limit, then the boxes.
  void GridEdited();
  void ShowLimits();

  Session& session_;
  atterberg::AtterbergPage& page_;
  GridEditor* plastic_editor_ = nullptr;
  GridEditor* liquid_editor_ = nullptr;
  QLineEdit* plastic_limit_edit_ = nullptr;
  QLineEdit* liquid_limit_edit_ = nullptr;
  QLabel* method_label_ = nullptr;
  QCheckBox* organic_content_box_ = nullptr;
  QCheckBox* grain_size_box_ = nullptr;
  QCheckBox* proctor_box_ = nullptr;
  QCheckBox* uscs_box_ = nullptr;
  QCheckBox* aashto_box_ = nullptr;
};

}  // namespace qx::ui
