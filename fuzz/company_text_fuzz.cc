// configs/company.txt, the company name and address: any bytes.
#include "core/workspace/company_text.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  const std::string text = CompanyTextFromFile(fuzz::Bytes(data, size));
  const std::string name = CompanyName(text);
  // The name can be no longer than the text and must stay on one line, with no CR or LF.
  QX_FUZZ_CHECK(name.size() <= text.size());
  QX_FUZZ_CHECK(name.find_first_of("\r\n") == std::string::npos);
  return 0;
}
