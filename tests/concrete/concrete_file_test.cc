// Tests of the ".cnc" value stream: the bytes of an empty and of a filled
// document against hand-computed ones, and reading older and damaged files.
#include "kinds/concrete/concrete_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx::concrete {
namespace {

using namespace std::string_literals;

const std::string kEmptyValue = "\0\0"s;
const std::string kMarkerValue = "\x09newstyle1\0"s;

// The bytes of 177 values, each given as its stored bytes; value n of the
// file is values[n - 1].
std::string Join(const std::vector<std::string>& values) {
  std::string bytes;
  for (const std::string& value : values)
    bytes += value;
  return bytes;
}

std::vector<std::string> EmptyValues() {
  std::vector<std::string> values(kFileFieldCount, kEmptyValue);
  values[42] = kMarkerValue;  // value 43
  return values;
}

TEST(ConcreteFileTest, EmptyDocumentIs176EmptyTextsAndTheMarker) {
  const std::string bytes = WriteConcreteFile(HeadingTexts(), ConcreteData());
  EXPECT_EQ(bytes.size(), 363u);
  EXPECT_EQ(bytes, Join(EmptyValues()));
}

// A document with a value in most kinds of place, and its bytes worked out
// field by field.
struct Sample {
  HeadingTexts headings;
  ConcreteData data;
  std::vector<std::string> values = EmptyValues();

  Sample() {
    headings.SetText(kProjectNumberSlot, "P-7");
    values[0] = "\x03P-7\0"s;
    data[Field::kSupplier] = "B\u00e9ton Ltd";
    values[1] =
        "\x09"
        "B\xE9ton Ltd\0"s;
    data[Field::kAuthorizedBy] = "Lee\u2019s";  // a right quote: Windows-1252 0x92
    values[8] = "\x05Lee\x92s\0"s;
    data[Field::kMaterialTemp] = "21";
    values[9] =
        "\x02"
        "21\0"s;
    data[Field::kSpecSlump] = "80";
    values[12] =
        "\x02"
        "80\0"s;
    headings.SetText(9, "S-12");  // "Set Number"
    values[15] = "\x04S-12\0"s;
    headings.SetText(11, "3/1/2024 14:00");  // "*Sample Cast"
    values[17] =
        "\x0E"
        "3/1/2024 14:00\0"s;
    headings.set_cylinders("4");
    values[20] =
        "\x01"
        "4\0"s;
    data[Field::kSpecStrength] = "30 MPa";
    values[21] =
        "\x06"
        "30 MPa\0"s;
    headings.SetText(kClientSlot, "ACME\r\nMain St");
    values[24] =
        "\x0F"
        "ACME\r\nMain St\r\n\0"s;  // every memo line ends with a break
    headings.set_weather("Sunny");
    values[26] = "\x05Sunny\0"s;
    headings.SetText(3, "Kim");  // "Tested By"
    values[29] = "\x03Kim\0"s;
    data[Field::kCuringTempMax] = "24";
    values[33] =
        "\x02"
        "24\0"s;
    headings.SetText(kRemarksSlot, std::string(300, 'r'));
    values[37] = "\xFF"s + std::string(300, 'r') + "\r\n\0"s;  // 302 characters: 255
    data.cylinders.SetCell(kSpecimenCol, 1, "C1");
    values[43] =
        "\x02"
        "C1\0"s;  // column 0, row 1
    data.cylinders.SetCell(kSpecimenCol, 10, "C10");
    values[52] =
        "\x03"
        "C10\0"s;  // column 0, row 10
    data.cylinders.SetCell(kDiameterCol, 1, "100");
    values[83] =
        "\x03"
        "100\0"s;  // column 4, row 1
    data.cylinders.SetCell(kStrengthCol, 2, "60.0");
    values[134] =
        "\x04"
        "60.0\0"s;                                           // column 9, row 2: stored as shown
    data.cylinders.SetCell(kFractureTypeCol, 10, "\u0100");  // not in Windows-1252
    values[152] = "\x01?\0"s;  // column 10, row 10: the last grid value
    data[Field::kCementType] = "GU";
    values[153] = "\x02GU\0"s;
    headings.SetText(4, "Cylinder");  // "Speciment Type"
    values[160] =
        "\x08"
        "Cylinder\0"s;
    data[Field::kDeviation] = "Line 1\r\nLine 2";
    values[166] = "\x0ELine 1\r\nLine 2\0"s;  // no break after the last line
    data[Field::kClassOfConcrete] = "C-2";
    values[173] =
        "\x03"
        "C-2\0"s;
    headings.SetText(7, "Pat");  // "Cast by"
    values[175] = "\x03Pat\0"s;
    data[Field::kWinterHeat] = "Yes";
    values[176] = "\x03Yes\0"s;
  }
};

TEST(ConcreteFileTest, SampleDocumentBytesFieldByField) {
  const Sample sample;
  EXPECT_EQ(WriteConcreteFile(sample.headings, sample.data), Join(sample.values));
}

TEST(ConcreteFileTest, SampleDocumentReadsBack) {
  const Sample sample;
  HeadingTexts headings;
  ConcreteData data;
  ReadConcreteFile(Join(sample.values), headings, data);

  HeadingTexts expected_headings = sample.headings;
  expected_headings.SetText(kRemarksSlot, std::string(300, 'r'));  // whole, past 255
  ConcreteData expected_data = sample.data;
  expected_data.cylinders.SetCell(kFractureTypeCol, 10, "?");
  EXPECT_EQ(headings, expected_headings);
  EXPECT_EQ(data, expected_data);
  // Written again, the same bytes.
  EXPECT_EQ(WriteConcreteFile(headings, data), Join(sample.values));
}

TEST(ConcreteFileTest, OlderFileWithoutTheMarkerReadsTheSameGrid) {
  Sample sample;
  std::vector<std::string> older = sample.values;
  older.erase(older.begin() + 42);  // no marker: the grid follows value 42
  HeadingTexts headings;
  ConcreteData data;
  ReadConcreteFile(Join(older), headings, data);
  EXPECT_EQ(data.cylinders.Cell(kSpecimenCol, 1), "C1");
  EXPECT_EQ(data.cylinders.Cell(kDiameterCol, 1), "100");
  EXPECT_EQ(data[Field::kWinterHeat], "Yes");
}

TEST(ConcreteFileTest, WeatherIsReadAsOneLine) {
  std::vector<std::string> values = EmptyValues();
  values[26] =
      "\x0B"
      "Rain\r\nlater\0"s;
  HeadingTexts headings;
  ConcreteData data;
  ReadConcreteFile(Join(values), headings, data);
  EXPECT_EQ(headings.weather(), "Rain later");
}

TEST(ConcreteFileTest, TruncatedFileKeepsWhatItHolds) {
  const Sample sample;
  const std::string bytes = Join(sample.values);
  // Cut inside the grid, in the middle of a value.
  const std::size_t cut = Join({sample.values.begin(), sample.values.begin() + 84}).size() - 2;
  HeadingTexts headings;
  ConcreteData data;
  ReadConcreteFile(std::string_view(bytes).substr(0, cut), headings, data);
  EXPECT_EQ(headings.Text(kProjectNumberSlot), "P-7");
  EXPECT_EQ(data.cylinders.Cell(kSpecimenCol, 10), "C10");
  EXPECT_EQ(data.cylinders.Cell(kDiameterCol, 1), "10");  // the part before the cut
  EXPECT_EQ(data[Field::kWinterHeat], "");
  EXPECT_EQ(data.cylinders.Cell(kSpecimenCol, 0), "Specimen");  // headings untouched
}

}  // namespace
}  // namespace qx::concrete
