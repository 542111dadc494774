// Pictures of the Report page and the floating preview for a person to look
// at; written only when QX_SCREENSHOT_DIR names a folder (run under a
// display, e.g. xvfb-run with QT_QPA_PLATFORM=xcb).
#include <QApplication>
#include <QCheckBox>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "report_page_fixture.h"
#include "ui/report/floating_preview.h"
#include "ui/report/report_tool_bar.h"

namespace qx::ui {
namespace {

using testing::ReportPageTest;

TEST_F(ReportPageTest, ScreenshotsOfTheReportPage) {
  const char* folder = std::getenv("QX_SCREENSHOT_DIR");
  if (folder == nullptr) GTEST_SKIP() << "QX_SCREENSHOT_DIR is not set";
  const std::filesystem::path out(folder);
  page()->resize(1100, 800);
  controller_->Generate();
  QApplication::processEvents();
  EXPECT_TRUE(page()->grab().save(QString::fromStdString((out / "report_page.png").string())));

  controller_->FloatOrDock();
  QApplication::processEvents();
  tool_bar()->stay_on_top_box()->setChecked(true);
  QApplication::processEvents();
  EXPECT_TRUE(controller_->floating_window()->grab().save(
      QString::fromStdString((out / "floating_preview.png").string())));
}

}  // namespace
}  // namespace qx::ui
