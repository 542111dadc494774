// The Concrete data file (".cnc"): a value stream of 177 counted texts in a
// fixed order, headings and page fields mixed, the cylinder grid column by
// column after the marker "newstyle1".
#pragma once

#include <string>
#include <string_view>

#include "core/headings/heading_slots.h"
#include "kinds/concrete/concrete_data.h"

namespace qx::concrete {

inline constexpr std::string_view kGridMarker = "newstyle1";
inline constexpr int kFileFieldCount = 177;

// The file's bytes. Memos are stored with a line break after every line.
std::string WriteConcreteFile(const HeadingTexts& headings, const ConcreteData& data);

// Reads the file into empty headings and data. A file that ends early leaves
// the fields it lacks empty; a grid stored without the marker (older files)
// reads the same. The computed columns come back as stored: the page
// recalculates them.
void ReadConcreteFile(std::string_view bytes, HeadingTexts& headings, ConcreteData& data);

}  // namespace qx::concrete
