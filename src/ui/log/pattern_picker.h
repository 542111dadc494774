// The pattern picker ("Soil Types", "Sample Types"): the list's descriptions
// and the chosen entry's picture, stretched into a square.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "tables/pattern_list.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace qx::ui {

class PatternPicker : public QDialog {
  Q_OBJECT

 public:
  PatternPicker(const QString& caption, const PatternList& list, QWidget* parent = nullptr);

  QListWidget* list_widget() const { return list_; }
  QLabel* picture() const { return picture_; }
  QPushButton* edit_button() const { return edit_button_; }
  // The entry selected when the picker closed with OK.
  std::optional<PatternEntry> Chosen() const;

  // What "&Edit" does: the caller edits the list's file and rebuilds the
  // pattern list; true when the list changed.
  std::function<bool()> edit_list;
  // The list box again from the pattern list, at the same position.
  void Refill();

 private:
  void ShowPicture(int row);
  void EditClick();

  const PatternList& patterns_;
  QListWidget* list_ = nullptr;
  QLabel* picture_ = nullptr;
  QPushButton* edit_button_ = nullptr;
};

}  // namespace qx::ui
