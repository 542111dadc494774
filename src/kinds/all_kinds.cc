#include "kinds/all_kinds.h"

#include "kinds/placeholder_page.h"
#include "kinds/sieve/sieve_page.h"

namespace qx {

std::vector<std::unique_ptr<KindPage>> CreateKindPages() {
  std::vector<std::unique_ptr<KindPage>> pages;
  for (const KindInfo& info : AllKinds()) {
    switch (info.kind) {
      case TestKind::kSieve:
        pages.push_back(std::make_unique<sieve::SievePage>());
        break;
      default:
        pages.push_back(std::make_unique<PlaceholderPage>(info.kind));
        break;
    }
  }
  return pages;
}

}  // namespace qx
