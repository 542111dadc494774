// Pictures of the main window: the Home page, the Headings page of every kind
// and two dialogs. Each picture must show a drawn window of its full size
// (not a blank or single-coloured one), and switching the kind or the heading
// font size must change what is shown. When QX_UI_SCREENSHOT_DIR names a
// folder, the pictures are also written there for a person to look at.
#include <QAction>
#include <QApplication>
#include <QPixmap>

#include <cstdlib>
#include <string>

#include "support/picture_summary.h"
#include "ui/company_editor.h"
#include "ui/date_picker.h"
#include "ui/headings_page.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace qx::ui {
namespace {

using ScreenshotTest = testing::MainWindowTest;
using testing::Summarize;

// Grabs `widget`, checks that the picture is a drawn window of the widget's
// size and saves it when a folder is given.
QImage CheckedPicture(QWidget& widget, const std::string& name) {
  QApplication::processEvents();
  const QPixmap picture = widget.grab();
  const testing::PictureSummary summary = Summarize(picture);
  EXPECT_EQ(summary.size, widget.size()) << name;
  EXPECT_GE(summary.colours, 8) << name << ": a blank or single-coloured picture";
  EXPECT_GT(summary.dark, 0) << name << ": no text drawn";
  if (const char* folder = std::getenv("QX_UI_SCREENSHOT_DIR")) {
    EXPECT_TRUE(picture.save(QString::fromUtf8(folder) + QStringLiteral("/") +
                             QString::fromStdString(name) + QStringLiteral(".png")));
  }
  return picture.toImage();
}

TEST_F(ScreenshotTest, HomeAndHeadingsOfEveryKind) {
  Create();
  window().resize(1100, 720);
  const QImage home = CheckedPicture(window(), "home");
  QImage headings;
  for (const KindInfo& info : AllKinds()) {
    window().menus().kind_action(info.kind)->trigger();
    const std::string name = "headings_" + std::string(info.name);
    headings = CheckedPicture(window(), name);
    EXPECT_NE(headings, home) << name << " still shows the Home page";
  }
  window().headings_page()->SetFontSize(14);
  EXPECT_NE(CheckedPicture(window(), "headings_14pt"), headings)
      << "the larger heading font is not shown";

  DatePickerDialog picker;
  picker.show();
  CheckedPicture(picker, "date_picker");
  CompanyEditorDialog editor;
  editor.SetCompanyText(session_->configuration().company_text);
  editor.show();
  CheckedPicture(editor, "company_editor");
}

}  // namespace
}  // namespace qx::ui
