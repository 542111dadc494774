// The heading slots: the header details every test carries. Slots 1-14 are
// one-line fields and 17-21 memos; the same numbers name the fields in the
// data files, the page head and the search window.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx {

inline constexpr int kProjectNumberSlot = 1;
inline constexpr int kReportNumberSlot = 9;
inline constexpr int kReportDateSlot = 10;
inline constexpr int kClientSlot = 17;
inline constexpr int kProjectDescriptionSlot = 18;
inline constexpr int kSampleDescriptionSlot = 19;
inline constexpr int kRemarksSlot = 20;
inline constexpr int kCopiesToSlot = 21;
inline constexpr int kLastSlot = 21;

bool IsHeadingSlot(int slot);  // 1..14 and 17..21
bool IsMemoSlot(int slot);     // 17..21

// The one-line slots 1..14 in slot order, and the memo slots 17..21.
const std::vector<int>& OneLineSlots();
const std::vector<int>& MemoSlots();

// The texts of the heading fields. A memo's lines are joined with CR LF.
class HeadingTexts {
 public:
  const std::string& Text(int slot) const;
  void SetText(int slot, std::string text);

  // A memo's lines (none for an empty memo).
  std::vector<std::string> Lines(int slot) const;
  bool HasLines(int slot) const { return !Lines(slot).empty(); }

  // The two fields of the block that only Concrete shows and that have no
  // slot number: the cylinders of the set and the weather.
  const std::string& cylinders() const { return cylinders_; }
  void set_cylinders(std::string text) { cylinders_ = std::move(text); }
  const std::string& weather() const { return weather_; }
  void set_weather(std::string text) { weather_ = std::move(text); }

  void Clear();
  friend bool operator==(const HeadingTexts&, const HeadingTexts&) = default;

 private:
  std::array<std::string, kLastSlot + 1> texts_;
  std::string cylinders_;
  std::string weather_;
};

}  // namespace qx
