/*
 * Turns a Concrete document into a flat sequence of text values and back. HeadPlaces and
 * TailPlaces map each value position to a heading slot, a memo, a page field or a special case,
 * and the same two tables drive both writing and reading, so the order in each table is the file
 * format. Between them sit the marker and the 110 cylinder cells of rows 1 to 10, column by
 * column; row 0 is not stored. ValueAt produces one value for writing and Store puts one read
 * value back, each switching on the Place type.
 */
#include "kinds/concrete/concrete_file.h"

#include <functional>
#include <string>
#include <vector>

#include "core/base/text_util.h"
#include "core/files/value_stream.h"

namespace qx::concrete {
namespace {

using enum Field;

// Where one value of the file lives in the document.
struct Place {
  // The type decides which member counts: slot for kSlot and kMemo, field for kField, neither for
  // the rest. kEmpty is written as an empty value and its read value is dropped, which keeps later
  // positions in step.
  enum class Type { kSlot, kMemo, kField, kCylinders, kWeather, kDeviation, kEmpty };
  Type type;
  int slot = 0;
  Field field = kSupplier;
};

Place Slot(int slot) {
  return {Place::Type::kSlot, slot};
}
Place Memo(int slot) {
  return {Place::Type::kMemo, slot};
}
Place Of(Field field) {
  return {Place::Type::kField, 0, field};
}
Place Empty() {
  return {Place::Type::kEmpty};
}

// Values 1-42, before the grid.
const std::vector<Place>& HeadPlaces() {
  // 42 entries; a value's position in this list is its position in the file, so inserting or
  // reordering an entry shifts every later value, grid included, for both reading and writing.
  static const std::vector<Place> places = {
      Slot(kProjectNumberSlot),
      Of(kSupplier),
      Of(kTruckNumber),
      Of(kMixNumber),
      Of(kTicketNumber),
      Of(kLoadVolume),
      Of(kCummVolume),
      Of(kTicketWaterAdded),
      Of(kAuthorizedBy),
      Of(kMaterialTemp),
      Of(kAirTemp),
      Of(kMeasuredSlump),
      Of(kSpecSlump),
      Of(kMeasuredAir),
      Of(kSpecAir),
      Slot(9),
      Slot(10),
      Slot(11),
      Slot(12),
      Slot(13),
      {Place::Type::kCylinders},
      Of(kSpecStrength),
      Of(kSpecDays),
      Of(kMaxAggSize),
      Memo(kClientSlot),
      Memo(kProjectDescriptionSlot),
      {Place::Type::kWeather},
      Memo(kCopiesToSlot),
      Slot(2),
      Slot(3),
      Of(kCuringConditions),
      Of(kMould),
      Of(kCuringTempMin),
      Of(kCuringTempMax),
      Of(kCementContent),
      Of(kPozzolanContent),
      Of(kAdmixture),
      Memo(kRemarksSlot),
      Memo(kSampleDescriptionSlot),
      Of(kPlasticDensity),
      Of(kHardenedDensity),
      Empty(),
  };
  return places;
}

// Values 154-177, after the grid.
const std::vector<Place>& TailPlaces() {
  // 24 entries after the 110 grid cells, so the first one lands at position 42 + 1 + 110 + 1 =
  // 154.
  static const std::vector<Place> places = {
      Of(kCementType),
      Of(kPozzolanType),
      Of(kBatchTime),
      Of(kOrderedStrength),
      Of(kOrderedSlump),
      Of(kOrderedAir),
      Empty(),
      Slot(4),
      Slot(5),
      Of(kPlacement),
      Slot(6),
      Of(kCylinderCure),
      Of(kReviewBy),
      {Place::Type::kDeviation},
      Of(kSlumpBeforeSp),
      Of(kAeaAdded),
      Of(kFieldWaterAdded),
      Of(kElement),
      Of(kLocation),
      Of(kSpecOther),
      Of(kClassOfConcrete),
      Of(kTicketOther),
      Slot(7),
      Of(kWinterHeat),
  };
  return places;
}

// A memo as stored: every line followed by a line break.
std::string StoredMemo(const HeadingTexts& headings, int slot) {
  // For lines "a" and "b" this gives "a", a break, "b", a break, so a memo with lines always ends
  // with a line break.
  std::string text;
  for (const std::string& line : headings.Lines(slot)) {
    text += line;
    text += kLineBreak;
  }
  return text;
}

std::string ValueAt(const Place& place, const HeadingTexts& headings, const ConcreteData& data) {
  switch (place.type) {
    case Place::Type::kSlot:
      return headings.Text(place.slot);
    case Place::Type::kMemo:
      return StoredMemo(headings, place.slot);
    case Place::Type::kField:
      return data[place.field];
    case Place::Type::kCylinders:
      return headings.cylinders();
    case Place::Type::kWeather:
      return headings.weather();
    // Deviation is the only page field whose line breaks are normalized on write and split and
    // rejoined on read; other fields go out as typed.
    case Place::Type::kDeviation:
      return NormalizeLineBreaks(data[kDeviation]);
    case Place::Type::kEmpty:
      break;
  }
  return "";
}

void Store(const Place& place, std::string value, HeadingTexts& headings, ConcreteData& data) {
  switch (place.type) {
    case Place::Type::kSlot:
      headings.SetText(place.slot, std::move(value));
      break;
    case Place::Type::kMemo:
      headings.SetText(place.slot, JoinLines(SplitLines(value)));
      break;
    case Place::Type::kField:
      data[place.field] = std::move(value);
      break;
    case Place::Type::kCylinders:
      headings.set_cylinders(std::move(value));
      break;
    case Place::Type::kWeather: {
      // A one-line field: a CR becomes a blank and an LF goes.
      std::string flat;
      // For example "Sunny\r\nCold" becomes "Sunny Cold": the CR turns into a blank and the LF is
      // dropped, while a lone LF joins its neighbours with no blank.
      for (char c : value) {
        if (c == '\r')
          flat += ' ';
        else if (c != '\n')
          flat += c;
      }
      headings.set_weather(std::move(flat));
      break;
    }
    case Place::Type::kDeviation:
      data[kDeviation] = JoinLines(SplitLines(value));
      break;
    case Place::Type::kEmpty:
      break;
  }
}

}  // namespace

std::string WriteConcreteFile(const HeadingTexts& headings, const ConcreteData& data) {
  ValueStreamWriter writer;
  // Writes exactly the positions the reader consumes: 42 head values, the marker, 110 cells and 24
  // tail values, 177 in all, as kFileFieldCount says.
  for (const Place& place : HeadPlaces())
    writer.Write(ValueAt(place, headings, data));
  writer.Write(kGridMarker);
  // Column-major: all ten cylinders of column 0, then of column 1, so cell (col, row) is value 44
  // + col * 10 + (row - 1).
  for (int col = 0; col < kCylinderCols; ++col) {
    for (int row = kFirstCylinder; row <= kLastCylinder; ++row) {
      writer.Write(data.cylinders.Cell(col, row));
    }
  }
  for (const Place& place : TailPlaces())
    writer.Write(ValueAt(place, headings, data));
  return writer.Bytes();
}

void ReadConcreteFile(std::string_view bytes, HeadingTexts& headings, ConcreteData& data) {
  ValueStreamReader reader{std::string(bytes)};
  for (const Place& place : HeadPlaces())
    Store(place, reader.Read(), headings, data);
  // The marker stands where the grid begins; older files have the first cell
  // there. Only that place is checked, so a cell that happens to hold the
  // marker's text does not shift the cells after it.
  std::string first = reader.Read();
  if (first == kGridMarker) first = reader.Read();
  for (int col = 0; col < kCylinderCols; ++col) {
    for (int row = kFirstCylinder; row <= kLastCylinder; ++row) {
      // The first cell takes the value already read, whether it came after the marker or, in a
      // file without one, was the cell itself; every other cell reads a new value.
      std::string text = (col == 0 && row == kFirstCylinder) ? std::move(first) : reader.Read();
      data.cylinders.SetCell(col, row, std::move(text));
    }
  }
  for (const Place& place : TailPlaces())
    Store(place, reader.Read(), headings, data);
}

}  // namespace qx::concrete
