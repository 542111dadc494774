// The lookup table reader, the lookups and the editor over any bytes: the
// lookups never fail on odd values (NaN, infinities, Inputs out of order),
// and a table opened in the editor and saved unedited is the same table.
#include <string>

#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "tables/lookup_table.h"
#include "tables/lookup_tables.h"
#include "tables/table_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx::tables;
  const std::string bytes(qx::fuzz::Bytes(data, size));
  const LookupTable table = ReadLookupTable(bytes);
  QX_FUZZ_CHECK(table.size() == bytes.size() / kLookupRecordSize);
  const std::string whole = bytes.substr(0, table.size() * kLookupRecordSize);
  QX_FUZZ_CHECK(WriteLookupTable(table) == whole);
  for (const LookupRow& row : table) {
    for (const double x : {row.input, row.ret, row.input + 0.5, -row.input}) {
      (void)RatioLookup(table, x);
      (void)StepLookup(table, x);
    }
  }

  LookupTableEditor editor;
  editor.Open(kTemperatureCorrectionFile, kTemperatureCorrectionTitle, bytes);
  const auto saved = editor.TableBytes();
  QX_FUZZ_CHECK(saved.ok() && saved.value() == whole);
  editor.Import(bytes);
  (void)editor.TableBytes();
  return 0;
}
