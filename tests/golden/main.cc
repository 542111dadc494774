// Test runner of the golden report listings: recording needs a
// QGuiApplication (pictures), which runs here without a display.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "report/headless_environment.h"

int main(int argc, char** argv) {
  qx::HeadlessEnvironment headless;
  testing::InitGoogleTest(&argc, argv);
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
