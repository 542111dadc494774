// The "Report Status" window: only long work shows it, and it names the page.
#include "ui/report/report_status.h"

#include <QProgressDialog>
#include <QWidget>

#include <gtest/gtest.h>

namespace qx::ui {
namespace {

TEST(ReportStatusTest, OnePageShowsNothing) {
  QWidget window;
  ReportStatus printing(&window);
  printing.Printing()(1, 1);
  EXPECT_EQ(printing.dialog(), nullptr);
}

TEST(ReportStatusTest, NamesThePageOfLongWork) {
  struct Case {
    bool printing;
    int page;
    int count;
    const char* label;
    int maximum;
  };
  const Case cases[] = {
      {true, 1, 3, "Printing page 1", 3},
      {true, 3, 3, "Printing page 3", 3},
      {false, 2, 0, "Generating page 2", 0},  // a run has no count yet: a busy bar
  };
  QWidget window;
  for (const Case& c : cases) {
    ReportStatus status(&window);
    (c.printing ? status.Printing() : status.Generating())(c.page, c.count);
    ASSERT_NE(status.dialog(), nullptr) << c.label;
    EXPECT_EQ(status.dialog()->windowTitle(), "Report Status");
    EXPECT_EQ(status.dialog()->labelText(), c.label);
    EXPECT_EQ(status.dialog()->maximum(), c.maximum) << c.label;
    EXPECT_TRUE(status.dialog()->isVisible());
  }
}

}  // namespace
}  // namespace qx::ui
