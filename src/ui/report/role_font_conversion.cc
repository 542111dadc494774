/*
 * Converts a report font role to a QFont for the font dialog and back, copying face, size and
 * style.
 */
#include "ui/report/role_font_conversion.h"

#include "ui/qt_text.h"

namespace qx::ui {

QFont ToDialogFont(const RoleFont& role) {
  QFont font(ToQString(role.font.name));
  // A size of zero or less is not applied, which leaves QFont's default size.
  if (role.font.size > 0) font.setPointSizeF(role.font.size);
  font.setBold(role.font.bold);
  font.setItalic(role.font.italic);
  font.setUnderline(role.font.underline);
  font.setStrikeOut(role.font.strike_out);
  return font;
}

RoleFont FromDialogFont(const QFont& font, RoleFont role) {
  role.font.name = ToStdString(font.family());
  // A font sized in pixels reports a point size of -1, so the role keeps its old size. The height
  // is then computed from whichever size remains.
  if (font.pointSizeF() > 0) role.font.size = font.pointSizeF();
  role.font.bold = font.bold();
  role.font.italic = font.italic();
  role.font.underline = font.underline();
  role.font.strike_out = font.strikeOut();
  role.height = HeightForSize(role.font.size);
  return role;
}

}  // namespace qx::ui
