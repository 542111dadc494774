// Heading files (configs/<name>.hdg): "H<slot>=<caption>" lines, any bytes.
#include "core/headings/heading_labels.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qx::HeadingLabels labels;
  labels.ResetForKind();
  labels.ApplyHeadingFileText(qx::fuzz::Bytes(data, size));
  return 0;
}
