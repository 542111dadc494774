// The fixture of a kind's data page tests: the page on its kind's workspace
// session (see kind_workspace.h), shown at a size that fits its grids, with
// dialogs that record what they were asked instead of showing it.
#pragma once

#include <QSize>

#include <gtest/gtest.h>

#include "core/document/document.h"
#include "support/fake_dialogs.h"

namespace qx::testing {

template <typename DataPage, typename Workspace>
class DataPageTest : public ::testing::Test {
 protected:
  explicit DataPageTest(QSize size) : page_(workspace_.page(), workspace_.session(), dialogs_) {
    page_.resize(size);
    page_.show();
  }

  Document& document() { return workspace_.document(); }

  Workspace workspace_;
  FakeDialogs dialogs_;
  DataPage page_;
};

}  // namespace qx::testing
