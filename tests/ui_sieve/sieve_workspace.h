// The Sieve kind's workspace session.
#pragma once

#include "kinds/sieve/sieve_page.h"
#include "support/kind_workspace.h"

namespace qx::testing {

using SieveWorkspace = KindWorkspace<sieve::SievePage, TestKind::kSieve>;

}  // namespace qx::testing
