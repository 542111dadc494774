// The Concrete value stream: counted text values, any bytes.
#include <string>
#include <vector>

#include "core/files/value_stream.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  ValueStreamReader reader{std::string(fuzz::Bytes(data, size))};
  std::vector<std::string> values;
  while (!reader.AtEnd())
    values.push_back(reader.Read());
  QX_FUZZ_CHECK(reader.Read().empty());

  // The values read, written again, read back as the same values.
  ValueStreamWriter writer;
  for (const std::string& value : values)
    writer.Write(value);
  ValueStreamReader again(writer.Bytes());
  for (const std::string& value : values)
    QX_FUZZ_CHECK(again.Read() == value);
  QX_FUZZ_CHECK(again.AtEnd());
  return 0;
}
