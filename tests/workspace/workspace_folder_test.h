// A fixture with an empty workspace folder (and its configs folder) in a
// fresh temporary folder.
#pragma once

#include <gtest/gtest.h>

#include "core/workspace/workspace_paths.h"
#include "support/temp_folder.h"

namespace qx {

class WorkspaceFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.MakeFolder("configs");
    paths_.workspace_folder = folder_.folder();
  }
  testing::TempFolder folder_;
  WorkspacePaths paths_;
};

}  // namespace qx
