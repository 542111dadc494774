// The ".siv" record file reader: any bytes, whole records or not.
#include "core/base/grid.h"
#include "core/headings/heading_slots.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"
#include "kinds/sieve/sieve_data.h"
#include "kinds/sieve/sieve_file.h"
#include "kinds/sieve/sieve_grid.h"

namespace {

void TrimAfterLastMeasuredRow(qx::Grid& grid) {
  int last = 0;
  for (int row = 1; row <= grid.LastRow(); ++row) {
    for (int col : {qx::sieve::kSizeCol, qx::sieve::kMassCol, qx::sieve::kPassingCol}) {
      if (!grid.IsEmpty(col, row)) last = row;
    }
  }
  grid.SetRowCount(last + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  HeadingTexts headings;
  sieve::SieveData sieve;
  if (!sieve::ReadSieveFile(fuzz::Bytes(data, size), headings, sieve)) return 0;

  // A file once read and saved is read back as it was saved: a second save of
  // what the first save gave reads back unchanged.
  const auto first = sieve::WriteSieveFile(headings, sieve);
  if (!first) return 0;
  HeadingTexts first_headings;
  sieve::SieveData first_sieve;
  QX_FUZZ_CHECK(sieve::ReadSieveFile(first.value().bytes, first_headings, first_sieve));
  const auto second = sieve::WriteSieveFile(first_headings, first_sieve);
  QX_FUZZ_CHECK(second);
  HeadingTexts second_headings;
  sieve::SieveData second_sieve;
  QX_FUZZ_CHECK(sieve::ReadSieveFile(second.value().bytes, second_headings, second_sieve));
  QX_FUZZ_CHECK(second_headings == first_headings);
  // A last row holding only limits is not stored (nor, after that, the one
  // before it if it too holds only limits), so the grids are compared up to
  // their last sieve size, mass or % passing.
  TrimAfterLastMeasuredRow(first_sieve.grid);
  TrimAfterLastMeasuredRow(second_sieve.grid);
  QX_FUZZ_CHECK(second_sieve == first_sieve);
  return 0;
}
