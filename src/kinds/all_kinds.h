// The domain's list of kinds: the pages of all nine kinds, in kind order,
// each made with the one context the program runs with. A kind whose page
// is listed here has its own page; the others keep a placeholder.
//
// Adding a kind's page takes one line here and one in the windows' factory
// (src/ui/kind_pages.cc); its constants are already in the kind registry
// (core/document/test_kind.cc). The document reaches a kind only through its
// page; the page frame's own rules for some kinds (core/report) do not
// change when a kind is added.
#pragma once

#include <memory>
#include <vector>

#include "core/document/kind_context.h"
#include "core/document/kind_page.h"

namespace qx {

// `context` must outlive the pages.
std::vector<std::unique_ptr<KindPage>> CreateKindPages(const KindContext& context);

}  // namespace qx
