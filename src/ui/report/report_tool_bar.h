// The Report page's tool bar, left to right: "Refresh", "Print Options",
// "Print", "Previous Page", "Next Page", "Zoom In", "Zoom Out", "Fonts",
// "Save Fonts", "Layout", "Float"/"Dock", "Stay on Top", "Landscape", "<" and
// ">". It only shows and reports clicks; the report controller acts on them.
#pragma once

#include <QWidget>

#include "core/report/report_fonts.h"

class QCheckBox;
class QMenu;
class QPushButton;
class QToolButton;

namespace qx::ui {

class ReportToolBar : public QWidget {
  Q_OBJECT

 public:
  explicit ReportToolBar(QWidget* parent = nullptr);

  // Floating: the button reads "Dock" and "Stay on Top" shows; docked: the
  // button reads "Float" and "Stay on Top" hides.
  void SetFloating(bool floating);
  // The tool tip of "<" and ">".
  void SetFontSizeToolTip(const QString& tool_tip);
  // "Previous Page" and "Next Page" as far as there are pages to go to.
  void SetPagePosition(int page_index, int page_count);

  QPushButton* refresh_button() const { return refresh_; }
  QToolButton* print_options_button() const { return print_options_; }
  QToolButton* print_button() const { return print_; }
  QToolButton* previous_page_button() const { return previous_page_; }
  QToolButton* next_page_button() const { return next_page_; }
  QToolButton* zoom_in_button() const { return zoom_in_; }
  QToolButton* zoom_out_button() const { return zoom_out_; }
  QToolButton* fonts_button() const { return fonts_; }
  QMenu* fonts_menu() const { return fonts_menu_; }
  // The "Fonts" drop-down's command for a role.
  QAction* font_action(FontRole role) const;
  QToolButton* save_fonts_button() const { return save_fonts_; }
  QToolButton* layout_button() const { return layout_; }
  QPushButton* float_button() const { return float_; }
  QCheckBox* stay_on_top_box() const { return stay_on_top_; }
  QCheckBox* landscape_box() const { return landscape_; }
  QPushButton* smaller_text_button() const { return smaller_text_; }
  QPushButton* larger_text_button() const { return larger_text_; }

 signals:
  void FontRoleChosen(qx::FontRole role);

 private:
  QPushButton* refresh_;
  QToolButton* print_options_;
  QToolButton* print_;
  QToolButton* previous_page_;
  QToolButton* next_page_;
  QToolButton* zoom_in_;
  QToolButton* zoom_out_;
  QToolButton* fonts_;
  QMenu* fonts_menu_;
  QToolButton* save_fonts_;
  QToolButton* layout_;
  QPushButton* float_;
  QCheckBox* stay_on_top_;
  QCheckBox* landscape_;
  QPushButton* smaller_text_;
  QPushButton* larger_text_;
};

}  // namespace qx::ui
