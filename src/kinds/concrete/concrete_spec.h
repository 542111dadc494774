// Specification files (".spec"): the ten fields of the Concrete page's
// "Specifications" box, one value line each, so that a lab can reuse a
// specified mix.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/result.h"
#include "kinds/concrete/concrete_data.h"

namespace qx::concrete {

inline constexpr std::string_view kSpecExtension = ".spec";

// The name chosen in the save dialog with ".spec" appended unless it already
// ends so (in any case): "mix30" and "mix30.spec" both give "mix30.spec".
std::filesystem::path SpecFilePath(const std::filesystem::path& chosen);

// The ten value lines, Windows-1252 with CR LF.
std::string WriteSpecification(const ConcreteData& data);
// The file's first ten lines replace the ten fields; missing lines empty them.
void ReadSpecification(std::string_view bytes, ConcreteData& data);

// "Save Spec" and "Load Spec". A failure says "error opening ", the name, and the
// system's text.
Status SaveSpecification(const ConcreteData& data, const std::filesystem::path& chosen);
Status LoadSpecification(const std::filesystem::path& path, ConcreteData& data);

}  // namespace qx::concrete
