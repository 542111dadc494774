/*
 * Ties the asphalt data to the document. The page owns one AsphaltData and runs the recalculation
 * chain on commits. It also reads and writes the ".ash" file and passes the data to the report
 * printer. The percent decimals are read from the main settings' asphalt section each time they
 * are needed. The calibration tables are read from the config files only for specimen commits.
 */
#include "kinds/asphalt/asphalt_page.h"

#include "core/base/number_format.h"
#include "core/document/document.h"
#include "kinds/asphalt/asphalt_file.h"
#include "kinds/asphalt/asphalt_report.h"
#include "kinds/sieve/check_data.h"
#include "kinds/sieve/sieve_options.h"

namespace qx::asphalt {

void AsphaltPage::Reset() {
  // The current method and MTD option are passed back in so they survive the reset. The manual
  // flag and the dry masses return to their defaults.
  data_ = NewAsphaltData(data_.method, data_.mtd_air_voids);
  Refresh();
}

void AsphaltPage::Refresh() {
  RefreshAll(data_, PercentDecimals());
}

tables::LookupTables AsphaltPage::LoadTables() const {
  tables::LookupTables tables;
  tables::LoadLookupTables(
      tables, [this](std::string_view name) { return context().ReadConfigFile(name); });
  return tables;
}

int AsphaltPage::PercentDecimals() const {
  return sieve::GetSieveOptions(context().MainSettings(), sieve::kAsphaltOptionsSection)
      .percent_decimals;
}

Status AsphaltPage::Commit(Event event, int col, int row) {
  ChainInputs inputs;
  inputs.col = col;
  inputs.row = row;
  // For any event other than the specimen event the tables stay empty and inputs.tables is not
  // set. The pointer targets a local, so it is valid only during Recalculate.
  tables::LookupTables tables;
  if (event == Event::kSpecimen) {
    tables = LoadTables();
    inputs.tables = &tables;
  }
  // Only the gradation event reads the decimals setting.
  if (event == Event::kGradation) inputs.percent_decimals = PercentDecimals();
  return Recalculate(data_, event, inputs);
}

std::string AsphaltPage::CheckData() {
  // The callback ignores the grid it is given and recalculates the page's own gradation. The
  // commit's status is discarded.
  return sieve::CheckData(data_.gradation, data_.dirty_dry, data_.clean_dry,
                          [this](Grid&) { (void)Commit(Event::kGradation); })
      .message;
}

void AsphaltPage::SwitchMethod(Method method) {
  asphalt::SwitchMethod(data_, method);
}

void AsphaltPage::SwitchMtd(bool on) {
  asphalt::SwitchMtd(data_, on);
}

// The pointers refer into data_ and stay valid only while this page lives.
std::vector<NamedGrid> AsphaltPage::Grids() const {
  return {{"Gradation", &data_.gradation},
          {"Specimens", &data_.specimens},
          {"Mix Properties", &data_.mix},
          {"Extraction", &data_.extraction},
          {"Results", &data_.results},
          {"Moisture", &data_.moisture},
          {"Maximum Density", &data_.max_density}};
}

std::vector<NamedField> AsphaltPage::Fields() const {
  return {{"Method", std::string(MethodName(data_.method))},
          {"MTD", data_.mtd_air_voids ? "on" : "off"},
          {"Manual", data_.manual ? "on" : "off"},
          {"Dirty Dry", data_.dirty_dry},
          {"Clean Dry", data_.clean_dry},
          {"Total Surface Area", FormatDecimals(data_.total_surface_area, 4)}};
}

Status AsphaltPage::Read(const OpenedFile& file, Document& /*document*/) {
  if (file.text == nullptr) return Error{"An Asphalt file is read as text."};
  // ReadAsphaltFile takes the reader positioned after the headings, so the flag line is cut from
  // the raw bytes instead. It is everything before the first CR or LF, or all the bytes if there
  // is neither.
  TextFileReader first(std::string(file.bytes.substr(0, file.bytes.find_first_of("\r\n"))));
  const std::string flag = first.ReadLine();
  ReadAsphaltFile(flag, *file.text, data_);
  // The extraction results follow the typed values; the specimen results
  // are kept as stored.
  Refresh();
  return Status::Ok();
}

Result<WrittenFile> AsphaltPage::Write(const Document& document) const {
  return WriteAsphaltFile(document.headings(), data_);
}

void AsphaltPage::PrintReportBody(ReportRun& run) const {
  PrintAsphaltReportBody(
      run, data_, sieve::GetSieveOptions(context().MainSettings(), sieve::kAsphaltOptionsSection));
}

}  // namespace qx::asphalt
