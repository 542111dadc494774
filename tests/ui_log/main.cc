// Test runner of the Log page widgets: they need a QApplication, which runs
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
