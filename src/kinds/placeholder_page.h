// The data page of a kind whose grids have not been built yet: no grids, no
// fields, and no file format of its own.
#pragma once

#include "core/document/kind_page.h"

namespace qx {

class PlaceholderPage final : public KindPage {
 public:
  PlaceholderPage(TestKind kind, const KindContext& context) : KindPage(context), kind_(kind) {}
  TestKind Kind() const override { return kind_; }
  void Reset() override {}

 private:
  TestKind kind_;
};

}  // namespace qx
