/*
 * ConcretePage keeps the document's cylinder grid and fields in data_ and the workspace's concrete
 * options in options_, and hands both to the file, calculation, report and specification helpers.
 * Row 0 of the grid carries the screen headings from options_. The file stores only rows 1 to 10
 * and the options can change, so every path that resets, reloads, applies or reads ends by writing
 * those headings back. Area and strength are recalculated from options_ after a file is read and
 * after options are applied.
 */
#include "kinds/concrete/concrete_page.h"

#include "core/base/text_util.h"
#include "core/document/document.h"
#include "core/report/report_inputs.h"
#include "core/workspace/file_io.h"
#include "core/workspace/workspace_paths.h"
#include "kinds/concrete/concrete_file.h"
#include "kinds/concrete/concrete_report.h"
#include "kinds/concrete/concrete_spec.h"
#include "kinds/concrete/cylinder_calculation.h"

namespace qx::concrete {

ConcretePage::ConcretePage(const KindContext& context) : KindPage(context) {
  ReloadOptions();
}

void ConcretePage::Reset() {
  // The options (and so the headings) belong to the workspace: a new
  // document keeps them.
  ClearCylinders(data_.cylinders);
  for (std::string& field : data_.fields)
    field.clear();
  SetHeadings(data_.cylinders, options_.screen_headings);
}

void ConcretePage::OnSelected(Document& document) {
  document.labels().Set(kSampleDescriptionSlot, kCuringBoxLocationLabel);
}

void ConcretePage::ReloadOptions() {
  // When the file cannot be read, options_ keeps its current values, which at construction are the
  // built-in defaults.
  if (const auto bytes = context().ReadConfigFile(kConcreteOptionsFileName)) {
    ReadConcreteOptions(*bytes, options_);
  }
  SetHeadings(data_.cylinders, options_.screen_headings);
}

std::filesystem::path ConcretePage::OptionsPath() const {
  const WorkspacePaths& paths = context().Configuration().paths;
  // An existing options file found by FindWorkspaceFile is used; otherwise the path is built in
  // the configs folder, where a new file will be saved.
  if (const auto found = FindWorkspaceFile(paths.ConfigsFolder(), kConcreteOptionsFileName)) {
    return PathFromUtf8(*found);
  }
  return PathFromUtf8(paths.ConfigsFolder()) / std::string(kConcreteOptionsFileName);
}

Status ConcretePage::ApplyOptions(const ConcreteOptions& options) {
  // options_ is replaced before saving, so a failed save still leaves the new options in force and
  // the recalculation below uses them; the save's status is returned only after the grid is
  // updated.
  options_ = options;
  const Status saved = SaveConcreteOptions(options_, OptionsPath());
  RecalculateAll();
  SetHeadings(data_.cylinders, options_.screen_headings);
  return saved;
}

void ConcretePage::PreviewMultiplier(const std::string& multiplier) {
  // Only a copy of the settings carries the typed multiplier; options_ is untouched, so the next
  // RecalculateAll uses the stored multiplier again.
  CalculationSettings settings = options_.Calculation();
  settings.strength_multiplier = multiplier;
  CalculateAllRows(data_.cylinders, settings);
}

void ConcretePage::RecalculateRow(int row) {
  CalculateRow(data_.cylinders, row, options_.Calculation());
}

void ConcretePage::RecalculateAll() {
  CalculateAllRows(data_.cylinders, options_.Calculation());
}

std::optional<std::string> ConcretePage::CalculateTestDate(int row, const HeadingTexts& headings) {
  // With the option off this returns nullopt without touching the grid; otherwise the cast date
  // comes from heading slot kCastDateSlot and the result goes to the Test Date column.
  if (!options_.calculate_test_dates) return std::nullopt;
  return concrete::CalculateTestDate(data_.cylinders, row, headings.Text(kCastDateSlot),
                                     kTestDateTargetCol);
}

std::vector<NamedGrid> ConcretePage::Grids() const {
  return {{"Cylinders", &data_.cylinders}};
}

std::vector<NamedField> ConcretePage::Fields() const {
  std::vector<NamedField> fields;
  for (const FieldInfo& info : AllFields()) {
    // "Water Added" and "Other" are in two boxes: the box names them apart.
    fields.push_back({std::string(TrimBlanks(BoxTitle(info.box))) + ": " + std::string(info.label),
                      data_[info.field]});
  }
  return fields;
}

Status ConcretePage::Read(const OpenedFile& file, Document& document) {
  ReadConcreteFile(file.bytes, document.headings(), data_);
  SetHeadings(data_.cylinders, options_.screen_headings);
  // Recalculating right after reading replaces the stored area and strength with values computed
  // from the current options.
  RecalculateAll();
  return Status::Ok();
}

Result<WrittenFile> ConcretePage::Write(const Document& document) const {
  return WrittenFile{WriteConcreteFile(document.headings(), data_), {}};
}

void ConcretePage::AdjustReportInputs(ReportInputs& inputs) const {
  inputs.concrete.justification = options_.upper_right_side;
  inputs.concrete.show_location_in_upper_area = options_.location_in_upper_area;
  inputs.concrete.show_dates_in_upper_area = options_.dates_in_upper_area;
  inputs.disclaimer = options_.disclaimer;  // the options' text, not a file
}

void ConcretePage::PrintReportBody(ReportRun& run) const {
  PrintConcreteReportBody(run, data_, options_);
}

bool ConcretePage::DebugMode() const {
  return context().MainSettings().ReadBool("concrete", "debug", false);
}

Status ConcretePage::SaveSpec(const std::filesystem::path& chosen) const {
  return SaveSpecification(data_, chosen);
}

Status ConcretePage::LoadSpec(const std::filesystem::path& path) {
  return LoadSpecification(path, data_);
}

}  // namespace qx::concrete
