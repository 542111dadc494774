// Pictures of the main window for a person to look at: the Home page and the
// Headings page of every kind. Runs only when QX_UI_SCREENSHOT_DIR names the
// folder to write them to.
#include <QAction>
#include <QApplication>
#include <QPixmap>

#include <cstdlib>

#include "ui/company_editor.h"
#include "ui/date_picker.h"
#include "ui/headings_page.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace qx::ui {
namespace {

using ScreenshotTest = testing::MainWindowTest;

TEST_F(ScreenshotTest, HomeAndHeadingsOfEveryKind) {
  const char* folder = std::getenv("QX_UI_SCREENSHOT_DIR");
  if (folder == nullptr) GTEST_SKIP() << "QX_UI_SCREENSHOT_DIR is not set";
  Create();
  window().resize(1100, 720);
  QApplication::processEvents();
  const QString prefix = QString::fromUtf8(folder) + QStringLiteral("/");
  EXPECT_TRUE(window().grab().save(prefix + QStringLiteral("home.png")));
  for (const KindInfo& info : AllKinds()) {
    window().menus().kind_action(info.kind)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(window().grab().save(prefix + QStringLiteral("headings_") +
                                     QString::fromUtf8(info.name.data(), info.name.size()) +
                                     QStringLiteral(".png")));
  }
  window().headings_page()->SetFontSize(14);
  QApplication::processEvents();
  EXPECT_TRUE(window().grab().save(prefix + QStringLiteral("headings_14pt.png")));

  DatePickerDialog picker;
  picker.show();
  QApplication::processEvents();
  EXPECT_TRUE(picker.grab().save(prefix + QStringLiteral("date_picker.png")));
  CompanyEditorDialog editor;
  editor.SetCompanyText(session_->configuration().company_text);
  editor.show();
  QApplication::processEvents();
  EXPECT_TRUE(editor.grab().save(prefix + QStringLiteral("company_editor.png")));
}

}  // namespace
}  // namespace qx::ui
