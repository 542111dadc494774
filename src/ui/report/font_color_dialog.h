// The font dialog of a report font role: Qt's font chooser (face, size,
// style) with a colour button under it, since a role's colour is part of its
// font (the Title's also colours the foot rule) and Qt's font dialog offers
// none.
#pragma once

#include <QDialog>

#include "ui/report/report_dialogs.h"

class QFontDialog;
class QPushButton;

namespace qx::ui {

class FontColorDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FontColorDialog(const FontChoice& initial, QWidget* parent = nullptr);

  FontChoice choice() const;
  QFontDialog* font_chooser() const { return font_chooser_; }
  QPushButton* color_button() const { return color_button_; }
  void SetColor(const QColor& color);

 private:
  void ColorClick();

  QFontDialog* font_chooser_;
  QPushButton* color_button_;
  QColor color_;
};

}  // namespace qx::ui
