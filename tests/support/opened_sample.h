// A session on the source tree's example workspace with one of its data
// files opened, under the English (United States) locale, and a temporary
// folder for what a test saves or exports: the starting point of the
// end-to-end tests of a kind. Tests only read the example workspace.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/base/locale.h"
#include "session/session.h"
#include "support/temp_folder.h"
#include "support/workspace_copy.h"

namespace qx::testing {

class OpenedSampleTest : public ::testing::Test {
 protected:
  // `file_name` names a data file in the example workspace.
  explicit OpenedSampleTest(std::string_view file_name)
      : sample_(ExampleWorkspaceFolder() + std::string(file_name)) {}

  void SetUp() override {
    ASSERT_EQ(session_.document().Open(sample_).result, OpenOutcome::Result::kOpened) << sample_;
  }

  static std::string ExampleWorkspaceFolder() { return ExampleWorkspacePath().string() + "/"; }

  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  Session session_{ExampleWorkspaceFolder()};
  TempFolder folder_;
  const std::string sample_;  // the opened file's path
};

}  // namespace qx::testing
