/*
 * Connects the Log data to the document framework. It loads the three pattern lists, the bentonite
 * picture, the options and the layout from the workspace; lists the grids and fields for display;
 * reads and writes the file body; and hands printing to the report code. OnWorkspaceLoaded fills
 * patterns_ and pattern_messages_, and ReloadPatternList can refresh one list later. The report
 * draws from data_ and patterns_ as they stand, so it uses the layout and options last loaded or
 * edited.
 */
#include "kinds/log/log_page.h"

#include <filesystem>
#include <system_error>

#include "core/base/text_util.h"
#include "core/document/document.h"
#include "core/files/text_file_reader.h"
#include "core/report/report_inputs.h"
#include "kinds/log/log_file.h"

namespace qx::borehole {
namespace {

constexpr std::string_view kLayoutFile = "log.cfg";
constexpr std::string_view kOptionsFile = "logoptions.txt";

// The list of a kind in the page's patterns, const or not.
template <typename Patterns>
auto& ListOf(Patterns& patterns, PatternKind kind) {
  // Each PatternKind returns from the switch; the final return only covers a value outside the
  // enum.
  switch (kind) {
    case PatternKind::kSoils:
      return patterns.soils;
    case PatternKind::kSamples:
      return patterns.samples;
    case PatternKind::kFills:
      return patterns.fills;
  }
  return patterns.soils;
}

}  // namespace

const PatternList& LogPage::patterns(PatternKind kind) const {
  return ListOf(patterns_, kind);
}

std::vector<std::string> LogPage::ReloadPatternList(PatternKind kind) {
  const KindContext& ctx = context();
  const std::string images = ctx.Configuration().paths.ImagesFolder();
  // The list's own picture folder sits in the workspace's images folder,
  // where its pictures are loaded from.
  std::vector<std::string> pictures;
  // Only names ending in ".bmp", in any case, are collected from the kind's image folder, and they
  // are sorted by name before the list is read.
  if (const auto folder = ctx.FindWorkspaceFile("images/" + PatternFolderName(kind))) {
    std::error_code error;
    // The error_code overload reports failure through error instead of throwing, so a folder that
    // can't be listed yields no pictures.
    for (const auto& item : std::filesystem::directory_iterator(*folder, error)) {
      const std::string name = item.path().filename().string();
      if (name.size() > 4 && EqualsIgnoreCase(name.substr(name.size() - 4), ".bmp"))
        pictures.push_back(name);
    }
    std::sort(pictures.begin(), pictures.end());
  }
  const std::string file_name(PatternListFileName(kind));
  const PatternListRead read = ReadPatternList(kind, ctx.ReadConfigFile(file_name), pictures);
  // When the read asks for the list file to be rewritten, it is written back under the same name;
  // a failed write is ignored.
  if (read.file_to_write) (void)ctx.WriteConfigFile(file_name, *read.file_to_write);
  auto in_images = [&ctx](std::string_view name) -> std::optional<std::string> {
    std::string relative = "images/" + std::string(name);
    // Backslashes become slashes, so entries written with Windows separators still resolve inside
    // the workspace.
    for (char& ch : relative)
      ch = ch == '\\' ? '/' : ch;
    return ctx.FindWorkspaceFile(relative);
  };
  BuiltPatternList built = BuildPatternList(read.lines, nullptr, in_images, images);
  // Replaces only this kind's list in patterns_.
  ListOf(patterns_, kind) = std::move(built.list);
  return std::move(built.messages);
}

void LogPage::OnWorkspaceLoaded() {
  // Messages are collected across the three kinds in the order soils, samples, fills.
  pattern_messages_.clear();
  for (PatternKind kind : {PatternKind::kSoils, PatternKind::kSamples, PatternKind::kFills}) {
    std::vector<std::string> messages = ReloadPatternList(kind);
    pattern_messages_.insert(pattern_messages_.end(), messages.begin(), messages.end());
  }
  const KindContext& ctx = context();
  // Cleared first, so a workspace without the picture leaves the path empty instead of keeping the
  // previous workspace's path.
  patterns_.bentonite.clear();
  if (const auto path = ctx.FindWorkspaceFile("images/bentonite.bmp")) patterns_.bentonite = *path;
  // Passing the current options lets a missing file keep the SPT height already set.
  data_.options = ReadLogOptions(ctx.ReadConfigFile(kOptionsFile), data_.options);
  // layout_read_ makes log.cfg load only once per page. When the file is missing, the default
  // layout from LogData stays.
  if (!layout_read_) {
    layout_read_ = true;
    if (const auto bytes = ctx.ReadConfigFile(kLayoutFile)) data_.layout = LayoutFromFile(*bytes);
  }
}

Status LogPage::SaveLayoutFile() const {
  return context().WriteConfigFile(kLayoutFile, LayoutFileBytes(data_.layout));
}

Status LogPage::SaveOptionsFile() const {
  return context().WriteConfigFile(kOptionsFile, LogOptionsBytes(data_.options));
}

std::vector<NamedGrid> LogPage::Grids() const {
  return {{"Soil Types", &data_.soils},       {"Samples", &data_.samples},
          {"Moisture", &data_.moisture},      {"Vapours", &data_.vapours},
          {"Well Construction", &data_.well}, {"Comments", &data_.comments}};
}

std::vector<NamedField> LogPage::Fields() const {
  const auto flag = [](bool on) { return std::string(on ? "on" : "off"); };
  std::vector<NamedField> fields = {{"Water Level", data_.water_level},
                                    {"Date", data_.water_date},
                                    {"Plate Number", data_.plate_number},
                                    {"2 pages", flag(data_.two_pages)},
                                    {"SPT Sample Height", data_.options.spt_height},
                                    {"Slotted pipe starts at ..", data_.slot_depth},
                                    {"Solid Pipe Comment", data_.options.solid_pipe_comment},
                                    {"Slotted Pipe Comment", data_.options.slotted_pipe_comment},
                                    {"Print Well Comments", flag(data_.print_well_comments)}};
  std::string order;
  // The Layout field lists the column titles in printed order, separated by ", ".
  for (int r : data_.layout.ColumnsInOrder()) {
    if (!order.empty()) order += ", ";
    order += data_.layout.row(r).title;
  }
  fields.push_back({"Layout", order});
  return fields;
}

Status LogPage::Read(const OpenedFile& file, Document& document) {
  // file.text must already be past the headings section, since ReadLogBody starts at the moisture
  // block.
  if (file.text == nullptr) return Error{"A Log file is read as text."};
  ReadLogBody(*file.text, document.headings(), data_);
  return Status::Ok();
}

Result<WrittenFile> LogPage::Write(const Document& document) const {
  return WrittenFile{WriteLogFile(document.headings(), data_), {}};
}

void LogPage::AdjustReportInputs(ReportInputs& inputs) const {
  // The plate number is passed as typed, with any leading "*" kept.
  inputs.log_plate_number = data().plate_number;
}

void LogPage::PrintReportBody(ReportRun& run) const {
  PrintLogReportBody(run, data_, patterns_);
}

}  // namespace qx::borehole
