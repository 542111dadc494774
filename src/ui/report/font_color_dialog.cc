/*
 * Builds a dialog that embeds Qt's font chooser as a plain child widget, with a colour row and
 * OK/Cancel buttons below it. The colour is kept in `color_`, apart from the chooser. SetColor
 * stores it and paints a swatch on the button. choice() pairs the chooser's current font with that
 * colour. The colour button opens Qt's colour dialog and keeps its pick only when it is valid.
 */
#include "ui/report/font_color_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx::ui {
namespace {

constexpr int kSwatchSize = 16;

}  // namespace

FontColorDialog::FontColorDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent),
      font_chooser_(new QFontDialog(initial.font, this)),
      color_button_(new QPushButton(QStringLiteral("&Colour..."), this)) {
  setWindowTitle(QStringLiteral("Font"));
  // The font chooser lives inside this dialog, which has the buttons.
  font_chooser_->setWindowFlags(Qt::Widget);
  // NoButtons is set because this dialog's own button box accepts and rejects. A native dialog
  // cannot be embedded as a widget, hence DontUseNativeDialog.
  font_chooser_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  font_chooser_->setCurrentFont(initial.font);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(font_chooser_);
  auto* color_row = new QHBoxLayout;
  color_row->addWidget(new QLabel(QStringLiteral("Colour"), this));
  color_row->addWidget(color_button_);
  color_row->addStretch(1);
  layout->addLayout(color_row);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);

  connect(color_button_, &QPushButton::clicked, this, &FontColorDialog::ColorClick);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // This runs last, so the button already shows the initial colour's swatch when the dialog opens.
  SetColor(initial.color);
}

FontChoice FontColorDialog::choice() const {
  return FontChoice{font_chooser_->currentFont(), color_};
}

void FontColorDialog::SetColor(const QColor& color) {
  color_ = color;
  QPixmap swatch(kSwatchSize, kSwatchSize);
  swatch.fill(color_);
  color_button_->setIcon(QIcon(swatch));
}

void FontColorDialog::ColorClick() {
  const QColor chosen = QColorDialog::getColor(color_, this, QStringLiteral("Colour"));
  // A cancelled colour dialog returns an invalid colour, so the previous colour stays.
  if (chosen.isValid()) SetColor(chosen);
}

}  // namespace qx::ui
