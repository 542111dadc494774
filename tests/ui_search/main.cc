// Test runner of the search window: they need a QApplication, which runs
// here without a display.
#include <QApplication>

#include <gtest/gtest.h>

#include "report/headless_environment.h"

int main(int argc, char** argv) {
  qx::HeadlessEnvironment headless;
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
