#include "kinds/sieve/sieve_options.h"

#include <algorithm>
#include <array>

#include "core/base/number_format.h"
#include "core/base/text_util.h"

namespace qx::sieve {
namespace {

// The nine switches in key order ("checkbox1" ... "checkbox9").
std::array<bool SieveReportOptions::*, 9> Switches() {
  return {&SieveReportOptions::show_table,
          &SieveReportOptions::show_distribution,
          &SieveReportOptions::show_percent_retained,
          &SieveReportOptions::show_ranges,
          &SieveReportOptions::print_fm,
          &SieveReportOptions::show_limits,
          &SieveReportOptions::natural_logs,
          &SieveReportOptions::red_limit_lines,
          &SieveReportOptions::reverse};
}

std::array<double SieveReportOptions::*, 3> Boundaries() {
  return {&SieveReportOptions::gravel_sand, &SieveReportOptions::sand_silt,
          &SieveReportOptions::silt_clay};
}

std::array<int SieveReportOptions::*, 3> Precisions() {
  return {&SieveReportOptions::size_decimals, &SieveReportOptions::percent_decimals,
          &SieveReportOptions::weight_decimals};
}

std::string Key(std::string_view stem, std::size_t number) {
  return std::string(stem) + std::to_string(number);
}

}  // namespace

SieveReportOptions OptionsWindowProposal() {
  SieveReportOptions options;
  options.show_table = true;
  options.size_decimals = 2;
  options.percent_decimals = 2;
  options.weight_decimals = 2;
  options.fm_sieves = {"10.0", "5.0", "2.5", "1.25", "0.63", "0.315", "0.160"};
  return options;
}

SieveReportOptions GetSieveOptions(const IniFile& settings, std::string_view section) {
  SieveReportOptions options;
  const auto switches = Switches();
  for (std::size_t i = 0; i < switches.size(); ++i) {
    options.*switches[i] = settings.ReadBool(section, Key("checkbox", i + 1), options.*switches[i]);
  }
  const auto boundaries = Boundaries();
  for (std::size_t i = 0; i < boundaries.size(); ++i) {
    options.*boundaries[i] =
        settings.ReadDouble(section, Key("range", i + 1), options.*boundaries[i]);
  }
  options.x_label = settings.ReadString(section, "edit1", options.x_label);
  options.y_label = settings.ReadString(section, "edit2", options.y_label);
  const auto precisions = Precisions();
  for (std::size_t i = 0; i < precisions.size(); ++i) {
    const int stored =
        settings.ReadInteger(section, Key("spinedit", i + 1), options.*precisions[i]);
    options.*precisions[i] = std::clamp(stored, 0, 6);
  }
  for (std::size_t k = 1; k <= static_cast<std::size_t>(kMaxFmSieves); ++k) {
    std::string size = settings.ReadString(section, Key("FM", k), "");
    if (size.empty()) break;
    if (size.size() > kMaxFmSieveText) size.resize(kMaxFmSieveText);
    options.fm_sieves.push_back(std::move(size));
  }
  return options;
}

void SaveSieveOptions(IniFile& settings, std::string_view section,
                      const SieveReportOptions& options) {
  const auto switches = Switches();
  for (std::size_t i = 0; i < switches.size(); ++i) {
    settings.WriteBool(section, Key("checkbox", i + 1), options.*switches[i]);
  }
  const auto boundaries = Boundaries();
  for (std::size_t i = 0; i < boundaries.size(); ++i) {
    settings.WriteDouble(section, Key("range", i + 1), options.*boundaries[i]);
  }
  settings.WriteString(section, "edit1", options.x_label);
  settings.WriteString(section, "edit2", options.y_label);
  const auto precisions = Precisions();
  for (std::size_t i = 0; i < precisions.size(); ++i) {
    settings.WriteInteger(section, Key("spinedit", i + 1), options.*precisions[i]);
  }
  const std::size_t count =
      std::min(options.fm_sieves.size(), static_cast<std::size_t>(kMaxFmSieves));
  for (std::size_t k = 1; k <= count; ++k) {
    settings.WriteString(section, Key("FM", k), options.fm_sieves[k - 1]);
  }
  for (std::size_t k = count + 1; k <= static_cast<std::size_t>(kMaxFmSieves); ++k) {
    settings.EraseKey(section, Key("FM", k));
  }
}

SieveReportOptions SieveOptionsForm::Resolved() const {
  SieveReportOptions resolved = options;
  const SieveReportOptions defaults;
  const auto boundaries = Boundaries();
  for (std::size_t i = 0; i < boundaries.size(); ++i) {
    resolved.*boundaries[i] = ParseNumber(boundary_texts[i]).value_or(defaults.*boundaries[i]);
  }
  return resolved;
}

void SaveSieveOptions(IniFile& settings, std::string_view section, const SieveOptionsForm& form) {
  SaveSieveOptions(settings, section, form.Resolved());
  for (std::size_t i = 0; i < form.boundary_texts.size(); ++i) {
    settings.WriteString(section, Key("range", i + 1), TrimBlanks(form.boundary_texts[i]));
  }
}

}  // namespace qx::sieve
