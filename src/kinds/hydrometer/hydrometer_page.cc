/*
 * Ties HydrometerData to the program's steps. Reset fills it from the defaults files in the
 * configs folder. OnSelected and Read reload the options and recompute everything. Write and
 * AfterSave store the data file and the defaults files. grid_options_ is the live copy of the
 * sieve grid switches, and configured_ is the last value seen in the configuration, so the live
 * copy is overwritten only when the configuration itself changes. The Recalculate methods call the
 * calculations of readings.cc, and marks_ keeps the readings cells to paint red.
 */
#include "kinds/hydrometer/hydrometer_page.h"

#include "core/document/document.h"
#include "core/files/text_file_reader.h"
#include "kinds/hydrometer/hydrometer_defaults.h"
#include "kinds/hydrometer/hydrometer_file.h"
#include "kinds/hydrometer/hydrometer_report.h"
#include "kinds/sieve/percent_passing.h"

namespace qx::hydrometer {

// configured_ is declared after grid_options_, so it is built from the already-set live copy. Both
// start equal, so the first ReloadOptions keeps them unless the configuration changes afterwards.
HydrometerPage::HydrometerPage(const KindContext& context)
    : KindPage(context),
      grid_options_(context.Configuration().hydrometer_grid_options),
      configured_(grid_options_) {}

void HydrometerPage::Reset() {
  // The elapsed times and the temperature table come from the files that AfterSave writes, so each
  // new test starts from the last saved one.
  data_.readings = ReadingsFromIntervals(context().ReadConfigFile(kIntervalsFile));
  data_.temperature = TemperatureFromCorrections(context().ReadConfigFile(kCorrectionsFile));
  data_.sieve = NewHydrometerSieveGrid();
  data_.mass = kDefaultMass;
  data_.gravity = kDefaultGravity;
  data_.passing10.clear();
  data_.meniscus.clear();
  data_.dispersing.clear();
  data_.slope = kDefaultSlope;
  data_.intercept = kDefaultIntercept;
  // The marks point at cells of the old readings, so they are dropped until the next recalculation
  // rebuilds them.
  marks_.clear();
}

void HydrometerPage::ReloadOptions() {
  // A workspace load that changed the stored switches wins; otherwise the
  // page keeps what was clicked or what a file read set.
  const HydrometerGridOptions& configured = context().Configuration().hydrometer_grid_options;
  // Comparing against the last configuration seen, rather than against the live copy, keeps a
  // click or a file read's switch in place when the configuration has not moved.
  if (configured != configured_) {
    configured_ = configured;
    grid_options_ = configured;
  }
  // The report options are re-read on every selection, whether or not the switches changed.
  report_options_ = sieve::GetSieveOptions(context().MainSettings(), kHydrometerOptionsSection);
}

void HydrometerPage::OnSelected(Document& /*document*/) {
  ReloadOptions();
  RecalculateAll();
}

void HydrometerPage::RecalculateReadings() {
  // The whole mark list is replaced, not appended to.
  marks_ = hydrometer::RecalculateReadings(data_);
}

void HydrometerPage::RecalculateHygroscopic() {
  hydrometer::RecalculateHygroscopic(data_);
  // The Corrected Weight computed here can become the mass behind the percent finer, so the
  // readings follow.
  RecalculateReadings();
}

void HydrometerPage::RecalculateSpecifiedSieves() {
  hydrometer::RecalculateSpecifiedSieves(data_);
}

void HydrometerPage::RecalculateSieve() {
  // The readings follow because, when the #10 box is empty, the #10 share comes from this grid's
  // %Passing.
  sieve::calcgrid(data_.sieve, grid_options_.sieve_grid, report_options_.percent_decimals);
  RecalculateReadings();
}

// The order is: sieve %Passing and hygroscopic Corrected Weight first, then the specified sieves
// and readings, which both use those two results.
void HydrometerPage::RecalculateAll() {
  sieve::calcgrid(data_.sieve, grid_options_.sieve_grid, report_options_.percent_decimals);
  hydrometer::RecalculateHygroscopic(data_);
  hydrometer::RecalculateSpecifiedSieves(data_);
  RecalculateReadings();
}

Status HydrometerPage::SetSieveGridModes(SieveGridModes modes) {
  // The new modes take effect and the grid is recomputed before the settings are written. If the
  // write fails, the page still runs with the new modes and the error is returned.
  grid_options_.sieve_grid = modes;
  RecalculateSieve();
  // The copy also carries the Hydrometer switch, so that switch is stored with the modes.
  const HydrometerGridOptions stored = grid_options_;
  return context().EditMainSettings(
      [&stored](IniFile& settings) { WriteHydrometerGridOptions(settings, stored); });
}

std::vector<NamedGrid> HydrometerPage::Grids() const {
  // The pointers refer to data_ members, so they stay valid only as long as this page does.
  return {{"Readings", &data_.readings},
          {"Temperature Correction", &data_.temperature},
          {"Hygroscopic Moisture Correction", &data_.hygroscopic},
          {"Percent Passing Specified Sieves", &data_.specified},
          {"Sieve Analysis", &data_.sieve},
          {"Specifications", &data_.specifications}};
}

std::vector<NamedField> HydrometerPage::Fields() const {
  const auto flag = [](bool on) { return std::string(on ? "on" : "off"); };
  return {{"Wt. of Air Dried Hydrometer Sample", data_.mass},
          {"Specific Gravity", data_.gravity},
          {"Precent Passing #10 Sieve", data_.passing10},
          {"Meniscus Correction", data_.meniscus},
          {"Dispersing Agent Correction", data_.dispersing},
          {"m", data_.slope},
          {"b", data_.intercept},
          {"Hydrometer Type", data_.type == HydrometerType::k151H ? "151H" : "152H"},
          {"Composite Correction", flag(data_.switches.composite)},
          {"Temperature Correction", flag(data_.switches.temperature)},
          {"Hygroscopic Moisture Correction", flag(data_.switches.hygroscopic)},
          {"Percent Passing Specified Sieves", flag(data_.switches.specified_sieves)},
          {"Calculate % passing", flag(grid_options_.sieve_grid.calculate)},
          {"Retained is cummulative", flag(grid_options_.sieve_grid.cumulative)},
          {"Hydrometer", flag(grid_options_.hydrometer)}};
}

Status HydrometerPage::Read(const OpenedFile& file, Document& document) {
  // A reader is needed because ReadHydrometerBody works line by line on text.
  if (file.text == nullptr) return Error{"A Hydrometer file is read as text."};
  // Without a stored modification date, today's date is used; that date decides how readings in
  // older files are read.
  ReadHydrometerBody(*file.text, file.last_modified.value_or(Today()), document.headings(), data_);
  // A file read always turns the Hydrometer switch on.
  grid_options_.hydrometer = true;
  RecalculateAll();
  return Status::Ok();
}

Result<WrittenFile> HydrometerPage::Write(const Document& document) const {
  return WriteHydrometerFile(document.headings(), data_);
}

std::vector<std::string> HydrometerPage::AfterSave() const {
  std::vector<std::string> warnings;
  // A failed write only adds a warning, so one defaults file failing does not stop the other from
  // being written.
  const auto store = [&](std::string_view name, const std::string& bytes) {
    const Status written = context().WriteConfigFile(name, bytes);
    if (!written) {
      warnings.push_back("The defaults for new hydrometer tests could not be stored in configs\\" +
                         std::string(name) + ": " + written.error().message);
    }
  };
  // Both files are attempted in turn, and every failure gives its own warning.
  store(kIntervalsFile, IntervalsBytes(data_.readings));
  store(kCorrectionsFile, CorrectionsBytes(data_.temperature));
  return warnings;
}

void HydrometerPage::PrintReportBody(ReportRun& run) const {
  // The report reads the options afresh, so a change in the options window
  // shows at the next refresh.
  PrintHydrometerReportBody(
      run, data_, grid_options_.hydrometer,
      sieve::GetSieveOptions(context().MainSettings(), kHydrometerOptionsSection));
}

}  // namespace qx::hydrometer
