#include "kinds/all_kinds.h"

#include "kinds/placeholder_page.h"

namespace qx {

std::vector<std::unique_ptr<KindPage>> CreateKindPages() {
  std::vector<std::unique_ptr<KindPage>> pages;
  for (const KindInfo& info : AllKinds()) {
    pages.push_back(std::make_unique<PlaceholderPage>(info.kind));
  }
  return pages;
}

}  // namespace qx
