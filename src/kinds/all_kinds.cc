/*
 * Builds the list of kind pages indexed by kind value. A placeholder first fills one slot for each
 * registry entry. Then each kind that has its own page replaces the placeholder in its slot.
 */
#include "kinds/all_kinds.h"

#include "kinds/asphalt/asphalt_page.h"
#include "kinds/atterberg/atterberg_page.h"
#include "kinds/concrete/concrete_page.h"
#include "kinds/coring/coring_page.h"
#include "kinds/densities/densities_page.h"
#include "kinds/hydrometer/hydrometer_page.h"
#include "kinds/log/log_page.h"
#include "kinds/placeholder_page.h"
#include "kinds/proctor/proctor_page.h"
#include "kinds/sieve/sieve_page.h"

namespace qx {
namespace {

using Pages = std::vector<std::unique_ptr<KindPage>>;

// Puts a kind's own page in the place of its placeholder.
template <typename Page>
void Add(Pages& pages, const KindContext& context) {
  // The slot comes from the page's own Kind(), so the Add calls may come in any order. The slot
  // must already exist; assigning to it frees the placeholder that held it.
  auto page = std::make_unique<Page>(context);
  const auto index = static_cast<std::size_t>(page->Kind());
  pages[index] = std::move(page);
}

}  // namespace

Pages CreateKindPages(const KindContext& context) {
  Pages pages;
  for (const KindInfo& info : AllKinds()) {
    // Add indexes by kind value, so this relies on AllKinds listing the kinds in value order from
    // zero, one entry each.
    pages.push_back(std::make_unique<PlaceholderPage>(info.kind, context));
  }
  Add<sieve::SievePage>(pages, context);
  Add<atterberg::AtterbergPage>(pages, context);
  Add<proctor::ProctorPage>(pages, context);
  Add<coring::CoringPage>(pages, context);
  Add<hydrometer::HydrometerPage>(pages, context);
  Add<densities::DensitiesPage>(pages, context);
  Add<concrete::ConcretePage>(pages, context);
  Add<asphalt::AsphaltPage>(pages, context);
  Add<borehole::LogPage>(pages, context);
  return pages;
}

}  // namespace qx
