// The ".bor" reader: any bytes after the headings section. What one save
// gives is saved again unchanged, and reads back to the same log; the sheet's
// scale takes whatever the hole depth says.
#include <string>

#include "core/files/headings_section.h"
#include "core/files/text_file_reader.h"
#include "core/headings/heading_slots.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "kinds/log/log_data.h"
#include "kinds/log/log_file.h"
#include "kinds/log/log_scale.h"

namespace {

struct ReadTest {
  qx::HeadingTexts headings;
  qx::borehole::LogData data;
};

ReadTest Read(std::string bytes) {
  ReadTest test;
  qx::TextFileReader reader(std::move(bytes));
  qx::ReadHeadings(reader, test.headings);
  qx::borehole::ReadLogBody(reader, test.headings, test.data);
  return test;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx::borehole;
  const ReadTest first = Read(std::string(qx::fuzz::Bytes(data, size)));
  const double depth = HoleDepth(first.headings.Text(kHoleDepthSlot));
  QX_FUZZ_CHECK(depth > 0);
  QX_FUZZ_CHECK(DepthMarks(depth, DepthStep(6 / depth, 1)).size() <=
                static_cast<std::size_t>(kMaxDepthLines));
  const std::vector<int> columns = first.data.layout.ColumnsInOrder();
  for (std::size_t i = 0; i < columns.size(); ++i)
    QX_FUZZ_CHECK(first.data.layout.row(columns[i]).order == std::to_string(i + 1));

  const std::string saved = WriteLogFile(first.headings, first.data);
  const ReadTest second = Read(saved);
  QX_FUZZ_CHECK(WriteLogFile(second.headings, second.data) == saved);
  const ReadTest third = Read(saved);
  QX_FUZZ_CHECK(third.data == second.data);
  return 0;
}
