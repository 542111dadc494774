// Pictures of the Report page and the floating preview. Each must show the
// report: a white page of the paper's proportions on the desk with dark text
// on it, not an empty desk or a blank window. When QX_SCREENSHOT_DIR names a
// folder, the pictures are also written there for a person to look at.
#include <QApplication>
#include <QCheckBox>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "report_page_fixture.h"
#include "support/picture_summary.h"
#include "ui/report/floating_preview.h"
#include "ui/report/preview_sheet.h"
#include "ui/report/report_preview.h"
#include "ui/report/report_tool_bar.h"

namespace qx::ui {
namespace {

using testing::ReportPageTest;
using testing::Summarize;

void SaveWhenAsked(const QPixmap& picture, const std::string& name) {
  const char* folder = std::getenv("QX_SCREENSHOT_DIR");
  if (folder == nullptr) return;
  EXPECT_TRUE(
      picture.save(QString::fromStdString((std::filesystem::path(folder) / name).string())));
}

// The shown page as the preview draws it: mostly white paper with text.
void ExpectAPageWithText(const ReportPreview& preview, const std::string& where) {
  const QSize page = preview.page_size();
  ASSERT_FALSE(page.isEmpty()) << where << ": no page shown";
  // Portrait paper, Letter (0.77) or A4 (0.71).
  const double proportion = static_cast<double>(page.width()) / page.height();
  EXPECT_GT(proportion, 0.68) << where;
  EXPECT_LT(proportion, 0.80) << where;

  const QRect on_sheet(QPoint(PreviewSheet::kDeskMargin, PreviewSheet::kDeskMargin), page);
  EXPECT_TRUE(preview.sheet()->rect().contains(on_sheet)) << where;
  const testing::PictureSummary sheet = Summarize(preview.sheet()->grab(), on_sheet);
  EXPECT_GT(sheet.WhiteShare(), 0.6) << where << ": the page is not white paper";
  EXPECT_GT(sheet.dark, 500) << where << ": no text on the page";
}

TEST_F(ReportPageTest, ScreenshotsOfTheReportPage) {
  page()->resize(1100, 800);
  controller_->Generate();
  QApplication::processEvents();
  const QPixmap docked = page()->grab();
  const testing::PictureSummary docked_summary = Summarize(docked);
  EXPECT_EQ(docked_summary.size, page()->size());
  EXPECT_GE(docked_summary.colours, 8) << "a blank or single-coloured Report page";
  ExpectAPageWithText(*preview(), "docked");
  SaveWhenAsked(docked, "report_page.png");

  controller_->FloatOrDock();
  QApplication::processEvents();
  tool_bar()->stay_on_top_box()->setChecked(true);
  QApplication::processEvents();
  QWidget& floating = *controller_->floating_window();
  const QPixmap floated = floating.grab();
  const testing::PictureSummary floated_summary = Summarize(floated);
  EXPECT_EQ(floated_summary.size, floating.size());
  EXPECT_GE(floated_summary.colours, 8) << "a blank or single-coloured floating preview";
  ExpectAPageWithText(*preview(), "floating");
  SaveWhenAsked(floated, "floating_preview.png");
}

}  // namespace
}  // namespace qx::ui
