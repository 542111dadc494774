// Test runner of the widget test suites: widgets need a QApplication, which
// runs here without a display unless one is chosen (e.g. under xvfb for
// screenshots).
#include <QApplication>

#include <gtest/gtest.h>

#include "report/headless_environment.h"

int main(int argc, char** argv) {
  qx::HeadlessEnvironment headless;
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
