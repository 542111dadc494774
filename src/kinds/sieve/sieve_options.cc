/*
 * Reads and writes the sieve report options in one IniFile section. Fields map to numbered keys
 * through the kSieveSwitches and kSievePrecisions tables and through Boundaries, so reordering any
 * of them moves values between keys. GetSieveOptions starts from the struct defaults and parses
 * the boundaries at once. LoadSieveOptionsForm starts from the window proposal, keeps the boundary
 * texts and resolves them last. Saving writes every key and removes surplus FM keys.
 */
#include "kinds/sieve/sieve_options.h"

#include <algorithm>
#include <array>

#include "core/base/number_format.h"
#include "core/base/text_util.h"

namespace qx::sieve {
namespace {

// Member pointers for range1, range2 and range3 in that order; the same index also picks the
// form's boundary text and kProposedBoundaryTexts entry.
std::array<double SieveReportOptions::*, 3> Boundaries() {
  return {&SieveReportOptions::gravel_sand, &SieveReportOptions::sand_silt,
          &SieveReportOptions::silt_clay};
}

std::string Key(std::string_view stem, std::size_t number) {
  return std::string(stem) + std::to_string(number);
}

// Keys count from 1 while table indexes count from 0, so index 0 gives "checkbox1".
std::string SwitchKey(std::size_t index) {
  return Key("checkbox", index + 1);
}
std::string BoundaryKey(std::size_t index) {
  return Key("range", index + 1);
}
std::string PrecisionKey(std::size_t index) {
  return Key("spinedit", index + 1);
}
constexpr std::string_view kXLabelKey = "edit1";
constexpr std::string_view kYLabelKey = "edit2";

// Missing keys keep the values `options` holds; a stored count of decimals
// outside 0-6 is brought into that range.
void ReadPrecisions(const IniFile& settings, std::string_view section,
                    SieveReportOptions& options) {
  for (std::size_t i = 0; i < kSievePrecisions.size(); ++i) {
    int SieveReportOptions::*field = kSievePrecisions[i].field;
    const int stored = settings.ReadInteger(section, PrecisionKey(i), options.*field);
    // The clamp runs after the read, so a stored 9 becomes 6 and -2 becomes 0; a missing key
    // yields the value already held, which is clamped too.
    options.*field = std::clamp(stored, 0, kMaxPrecisionDecimals);
  }
}

}  // namespace

std::string FmKey(std::size_t number) {
  return Key("FM", number);
}

SieveReportOptions OptionsWindowProposal() {
  SieveReportOptions options;
  options.show_table = true;
  options.size_decimals = 2;
  options.percent_decimals = 2;
  options.weight_decimals = 2;
  options.fm_sieves = {"10.0", "5.0", "2.5", "1.25", "0.63", "0.315", "0.160"};
  return options;
}

SieveOptionsForm LoadSieveOptionsForm(const IniFile& settings, std::string_view section) {
  SieveOptionsForm form;
  SieveReportOptions& options = form.options;
  // Starting from the proposal means a missing key shows the proposal (2 decimals, show_table on)
  // rather than the struct defaults.
  options = OptionsWindowProposal();
  for (std::size_t i = 0; i < kSieveSwitches.size(); ++i) {
    bool SieveReportOptions::*field = kSieveSwitches[i].field;
    options.*field = settings.ReadBool(section, SwitchKey(i), options.*field);
  }
  for (std::size_t i = 0; i < form.boundary_texts.size(); ++i) {
    form.boundary_texts[i] =
        settings.ReadString(section, BoundaryKey(i), kProposedBoundaryTexts[i]);
  }
  options.x_label = settings.ReadString(section, kXLabelKey, options.x_label);
  options.y_label = settings.ReadString(section, kYLabelKey, options.y_label);
  ReadPrecisions(settings, section, options);
  std::vector<std::string> sizes;
  // Stops at the first absent key, not at an empty value, so an empty FM3 between FM2 and FM4
  // stays as an empty entry.
  for (std::size_t k = 1;
       k <= static_cast<std::size_t>(kMaxFmSieves) && settings.KeyExists(section, FmKey(k)); ++k) {
    sizes.push_back(settings.ReadString(section, FmKey(k), ""));
  }
  if (!sizes.empty()) options.fm_sieves = std::move(sizes);
  // Overwrites the boundaries with those parsed from the texts; a text such as "abc" falls back to
  // the struct default, 5.0 for range1.
  options = form.Resolved();
  return form;
}

SieveOptionsForm LoadSieveOptionsForm(const KindContext& context, std::string_view section) {
  return LoadSieveOptionsForm(context.MainSettings(), section);
}

SieveReportOptions GetSieveOptions(const IniFile& settings, std::string_view section) {
  // Starts from the struct defaults, whose fm_sieves is empty, so the FM loop below appends to an
  // empty list.
  SieveReportOptions options;
  for (std::size_t i = 0; i < kSieveSwitches.size(); ++i) {
    bool SieveReportOptions::*field = kSieveSwitches[i].field;
    options.*field = settings.ReadBool(section, SwitchKey(i), options.*field);
  }
  const auto boundaries = Boundaries();
  for (std::size_t i = 0; i < boundaries.size(); ++i) {
    options.*boundaries[i] = settings.ReadDouble(section, BoundaryKey(i), options.*boundaries[i]);
  }
  options.x_label = settings.ReadString(section, kXLabelKey, options.x_label);
  options.y_label = settings.ReadString(section, kYLabelKey, options.y_label);
  ReadPrecisions(settings, section, options);
  for (std::size_t k = 1; k <= static_cast<std::size_t>(kMaxFmSieves); ++k) {
    std::string size = settings.ReadString(section, FmKey(k), "");
    if (size.empty()) break;
    // Longer sizes are cut, so a 12-character entry keeps its first 10 characters.
    if (size.size() > kMaxFmSieveText) size.resize(kMaxFmSieveText);
    options.fm_sieves.push_back(std::move(size));
  }
  return options;
}

void SaveSieveOptions(IniFile& settings, std::string_view section,
                      const SieveReportOptions& options) {
  for (std::size_t i = 0; i < kSieveSwitches.size(); ++i) {
    settings.WriteBool(section, SwitchKey(i), options.*kSieveSwitches[i].field);
  }
  const auto boundaries = Boundaries();
  for (std::size_t i = 0; i < boundaries.size(); ++i) {
    settings.WriteDouble(section, BoundaryKey(i), options.*boundaries[i]);
  }
  settings.WriteString(section, kXLabelKey, options.x_label);
  settings.WriteString(section, kYLabelKey, options.y_label);
  for (std::size_t i = 0; i < kSievePrecisions.size(); ++i) {
    settings.WriteInteger(section, PrecisionKey(i), options.*kSievePrecisions[i].field);
  }
  const std::size_t count =
      std::min(options.fm_sieves.size(), static_cast<std::size_t>(kMaxFmSieves));
  for (std::size_t k = 1; k <= count; ++k) {
    settings.WriteString(section, FmKey(k), options.fm_sieves[k - 1]);
  }
  // Both loaders read FM keys until one is missing, so saving 5 sizes after 7 must erase FM6
  // onward, or FM6 and FM7 would come back.
  for (std::size_t k = count + 1; k <= static_cast<std::size_t>(kMaxFmSieves); ++k) {
    settings.EraseKey(section, FmKey(k));
  }
}

SieveReportOptions SieveOptionsForm::Resolved() const {
  SieveReportOptions resolved = options;
  // Every boundary is overwritten from its text; a blank or non-numeric text gives 5.0, 0.074 or
  // 0.005 by position.
  const SieveReportOptions defaults;
  const auto boundaries = Boundaries();
  for (std::size_t i = 0; i < boundaries.size(); ++i) {
    resolved.*boundaries[i] = ParseNumber(boundary_texts[i]).value_or(defaults.*boundaries[i]);
  }
  return resolved;
}

void SaveSieveOptions(IniFile& settings, std::string_view section, const SieveOptionsForm& form) {
  SaveSieveOptions(settings, section, form.Resolved());
  // The range keys are first written as doubles by the options save, then overwritten here with
  // the trimmed text, so this order keeps "5.0" as typed.
  for (std::size_t i = 0; i < form.boundary_texts.size(); ++i) {
    settings.WriteString(section, BoundaryKey(i), TrimBlanks(form.boundary_texts[i]));
  }
}

Status StoreSieveOptions(const KindContext& context, std::string_view section,
                         const SieveOptionsForm& form) {
  return context.EditMainSettings(
      [&](IniFile& settings) { SaveSieveOptions(settings, section, form); });
}

}  // namespace qx::sieve
