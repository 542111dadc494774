// The ".cnc" value stream reader: any bytes, whole values or not.
#include <string>

#include "core/headings/heading_slots.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "kinds/concrete/concrete_data.h"
#include "kinds/concrete/concrete_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  HeadingTexts headings;
  concrete::ConcreteData concrete;
  concrete::ReadConcreteFile(fuzz::Bytes(data, size), headings, concrete);

  // Whatever was read is saved whole, and a second save of what the first
  // save gave is byte for byte the same.
  const std::string first = concrete::WriteConcreteFile(headings, concrete);
  QX_FUZZ_CHECK(first.size() >= 363);
  HeadingTexts first_headings;
  concrete::ConcreteData first_concrete;
  concrete::ReadConcreteFile(first, first_headings, first_concrete);
  QX_FUZZ_CHECK(first_concrete.cylinders == concrete.cylinders);
  QX_FUZZ_CHECK(concrete::WriteConcreteFile(first_headings, first_concrete) == first);
  return 0;
}
