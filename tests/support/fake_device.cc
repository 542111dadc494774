/*
 * Gives the fake device its fixed metrics and searches its recorded texts: at 12 pt a 10-character
 * text is 10 x 0.01 x 12 = 1.2 in wide, and a line is 12 / 72 x 1.2 = 0.2 in high.
 */
#include "support/fake_device.h"

#include "core/base/text_encoding.h"

namespace qx::testing {

double FakeTextWidth(std::string_view text, double size) {
  return static_cast<double>(Utf8Length(text)) * 0.01 * size;
}

double FakeLineHeight(double size) {
  return size / 72.0 * 1.2;
}

double DrawnText::Right() const {
  return x + FakeTextWidth(text, font.size);
}

std::optional<DrawnText> FakeDevice::Find(std::string_view text) const {
  for (const DrawnText& drawn : texts) {
    if (drawn.text == text) return drawn;
  }
  return std::nullopt;
}

std::vector<std::string> FakeDevice::Texts() const {
  std::vector<std::string> result;
  for (const DrawnText& drawn : texts)
    result.push_back(drawn.text);
  return result;
}

}  // namespace qx::testing
