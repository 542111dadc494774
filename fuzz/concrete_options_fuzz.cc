// configs/concrete.cfg: any bytes, any number of lines.
#include <string>

#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "kinds/concrete/concrete_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  concrete::ConcreteOptions options;
  concrete::ReadConcreteOptions(fuzz::Bytes(data, size), options);
  QX_FUZZ_CHECK(options.area_decimals >= 0 && options.area_decimals <= 10);
  QX_FUZZ_CHECK(options.strength_decimals >= 0 && options.strength_decimals <= 10);

  // The options written read back as the same options and the same lines.
  const std::string written = concrete::WriteConcreteOptions(options);
  concrete::ConcreteOptions again;
  concrete::ReadConcreteOptions(written, again);
  QX_FUZZ_CHECK(again == options);
  QX_FUZZ_CHECK(concrete::WriteConcreteOptions(again) == written);
  return 0;
}
