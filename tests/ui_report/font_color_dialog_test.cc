// The font dialog of a report font role: face, size and style from Qt's font
// chooser, and the colour from its own button.
#include "ui/report/font_color_dialog.h"

#include <QFontDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include "report/canvas_font.h"
#include "ui/report/role_font_conversion.h"

namespace qx::ui {
namespace {

TEST(FontColorDialogTest, StartsWithTheRoleAndGivesFontAndColour) {
  QFont initial(QStringLiteral("DejaVu Sans"));
  initial.setPointSize(14);
  initial.setBold(true);
  FontColorDialog dialog(FontChoice{initial, QColor(0xC0, 0, 0)});
  EXPECT_EQ(dialog.choice().font.family(), "DejaVu Sans");
  EXPECT_EQ(dialog.choice().font.pointSize(), 14);
  EXPECT_TRUE(dialog.choice().font.bold());
  EXPECT_EQ(dialog.choice().color, QColor(0xC0, 0, 0));
  EXPECT_FALSE(dialog.color_button()->icon().isNull());
  // The font chooser sits inside the dialog, without buttons of its own.
  EXPECT_FALSE(dialog.font_chooser()->isWindow());
  EXPECT_TRUE(dialog.font_chooser()->testOption(QFontDialog::NoButtons));

  QFont other = initial;
  other.setItalic(true);
  dialog.font_chooser()->setCurrentFont(other);
  dialog.SetColor(QColor(0, 0x80, 0));
  EXPECT_TRUE(dialog.choice().font.italic());
  EXPECT_EQ(dialog.choice().color, QColor(0, 0x80, 0));
}

TEST(FontColorDialogTest, ReportColoursAreBlueGreenRed) {
  struct Case {
    ReportColor report;
    QColor dialog;
  };
  const Case cases[] = {{0x000000, QColor(0, 0, 0)},
                        {0x0000FF, QColor(0xFF, 0, 0)},
                        {0xF08010, QColor(0x10, 0x80, 0xF0)},
                        {0xFFFFFF, QColor(0xFF, 0xFF, 0xFF)}};
  for (const Case& c : cases) {
    EXPECT_EQ(ToQColor(c.report), c.dialog) << c.report;
    EXPECT_EQ(FromQColor(c.dialog), c.report) << c.report;
  }
}

}  // namespace
}  // namespace qx::ui
