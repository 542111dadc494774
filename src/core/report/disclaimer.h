// The disclaimer printed at the foot of a report: the first line of the kind's
// configs/<kind>.dsc file, the concrete options' text, or the built-in text.
#pragma once

#include <string>
#include <string_view>

#include "core/document/document.h"
#include "core/document/test_kind.h"

namespace qx {

inline constexpr std::string_view kBuiltInDisclaimer =
    "Reporting of these test results constitutes a testing service only. Engineering "
    "interpretation or evaluation of test results is provided only on written request.";

// The disclaimer of `kind`. A kind with a disclaimer file takes its first line
// (Windows-1252) when `read_config` can read the file, even an empty line; a
// file that cannot be read leaves the built-in text. Concrete takes
// `concrete_disclaimer`, the text of its options' disclaimer box.
std::string ResolveDisclaimer(TestKind kind, const Document::ConfigReader& read_config,
                              std::string_view concrete_disclaimer = kBuiltInDisclaimer);

}  // namespace qx
