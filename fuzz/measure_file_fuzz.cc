// configs/measure.opt, the stored unit system: any bytes.
#include "core/workspace/unit_system.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)qx::ParseMeasureFile(qx::fuzz::Bytes(data, size));
  return 0;
}
