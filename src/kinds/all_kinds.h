// The data pages of all nine kinds, in kind order. Adding a kind means
// creating its page here; nothing else dispatches on the kind.
#pragma once

#include <memory>
#include <vector>

#include "core/document/kind_page.h"

namespace qx {

std::vector<std::unique_ptr<KindPage>> CreateKindPages();

}  // namespace qx
