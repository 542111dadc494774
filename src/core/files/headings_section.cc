#include "core/files/headings_section.h"

#include <array>

#include "core/files/memo_block.h"

namespace qx {
namespace {

constexpr std::array<int, 10> kFirstTenLineSlots = {1, 2, 3, 9, 10, 4, 5, 11, 12, 13};
// The memo blocks come in the order 17, 18, 21, 20, 19, not in slot order.
constexpr std::array<int, 5> kMemoBlockSlots = {17, 18, 21, 20, 19};

}  // namespace

void WriteHeadings(TextFileWriter& writer, const HeadingTexts& headings, HeadingsLayout layout) {
  for (const int slot : kFirstTenLineSlots)
    writer.WriteLine(headings.Text(slot));
  const bool with_slots = layout == HeadingsLayout::kSlots14And6;
  // Hydrometer and Log still write these two lines, empty, so that every later line stays in its
  // place.
  writer.WriteLine(with_slots ? headings.Text(14) : "");
  writer.WriteLine(with_slots ? headings.Text(6) : "");
  writer.WriteLine(headings.Text(7));
  for (const int slot : kMemoBlockSlots)
    WriteMemoBlock(writer, headings.Text(slot));
}

void ReadHeadings(TextFileReader& reader, HeadingTexts& headings) {
  for (const int slot : kFirstTenLineSlots)
    headings.SetText(slot, reader.ReadLine());
  // These lines are consumed and thrown away, so slots 14, 6 and 7 keep whatever they held before
  // the read.
  for (int line = 11; line <= 13; ++line)
    reader.ReadLine();
  for (const int slot : kMemoBlockSlots)
    headings.SetText(slot, ReadMemoBlock(reader));
}

}  // namespace qx
