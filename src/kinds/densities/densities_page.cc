/*
 * Keeps the density grid together with the workspace settings it is calculated under: the column
 * layout, the column roles, the precisions and the repeat flags. These settings load from the
 * workspace's config files once for each set of workspace paths and load again when the paths
 * change. Reset keeps them while replacing data_. Each route to new results builds a DensitySetup
 * from the settings and a set of headings, then runs the row calculation. The report works on a
 * copy of the data. Commands that change the precisions or the repeat flags write their file back
 * at once.
 */
#include "kinds/densities/densities_page.h"

#include <cmath>
#include <filesystem>

#include "core/base/date.h"
#include "core/base/number_format.h"
#include "core/base/text_util.h"
#include "core/document/document.h"
#include "core/files/record_layout.h"
#include "core/workspace/unit_system.h"
#include "kinds/densities/density_config.h"
#include "kinds/densities/density_file.h"
#include "kinds/densities/density_layout.h"
#include "kinds/densities/density_report.h"

namespace qx::densities {
namespace {

// The config file for the repeat flags; it is read on every selection of the page.
inline constexpr std::string_view kRepeatFileName = "repeaters.q3";

// headings() returns this before the page belongs to a document, so it can always return a
// reference.
const HeadingTexts& NoHeadings() {
  static const HeadingTexts kEmpty;
  return kEmpty;
}

}  // namespace

DensitiesPage::DensitiesPage(const KindContext& context) : KindPage(context) {
  // The configuration loads first, so the grid Reset builds takes its titles from the loaded
  // layout.
  LoadWorkspaceConfiguration();
  Reset();
}

void DensitiesPage::LoadWorkspaceConfiguration() {
  const WorkspacePaths& paths = context().Configuration().paths;
  // Reloading only on a change of paths keeps in-page layout changes, such as toggled or resized
  // columns, across repeated selections in the same workspace.
  if (loaded_ && paths == loaded_from_) return;
  loaded_ = true;
  loaded_from_ = paths;
  config_problems_.clear();
  // A file that cannot be read leaves the default layout or roles. precision_, by contrast, keeps
  // whatever value it already had when its file is missing.
  layout_ = DefaultLayout();
  if (const auto bytes = context().ReadConfigFile(kLayoutFileName)) {
    layout_ = ParseLayoutFile(*bytes);
  }
  roles_ = ColumnRoles();
  if (const auto bytes = context().ReadConfigFile(kRolesFileName)) {
    ParsedRoles parsed = ParseRolesFile(*bytes);
    roles_ = parsed.roles;
    config_problems_ = std::move(parsed.problems);
  }
  if (const auto bytes = context().ReadConfigFile(kPrecisionFileName)) {
    precision_ = ParsePrecisionFile(*bytes);
  }
  // Row 0's titles follow the layout just loaded.
  Retitle();
}

void DensitiesPage::Retitle() {
  for (int col = 0; col < kColumnCount; ++col)
    data_.grid.SetCell(col, 0, layout_[col].grid_title);
}

void DensitiesPage::Reset() {
  // The layout, roles, precisions and repeat flags belong to the workspace;
  // a new document keeps them.
  data_ = DensityData();
  data_.grid = NewDensityGrid(layout_);
}

void DensitiesPage::SetNewDocumentHeadings(HeadingTexts& headings) const {
  // Setup reads slots 12 and 13 as the required compaction and the moisture tolerance, so a new
  // document checks against 98 with a tolerance of 2.
  headings.SetText(6, "ASTMD2922");
  headings.SetText(7, "ASTMD698");
  headings.SetText(12, "98");
  headings.SetText(13, "2");
}

void DensitiesPage::OnSelected(Document& document) {
  headings_ = &document.headings();
  LoadWorkspaceConfiguration();
  // The current flags are passed to the parser along with the file's bytes.
  if (const auto bytes = context().ReadConfigFile(kRepeatFileName)) {
    repeat_ = ParseRepeatFile(*bytes, repeat_);
  }
}

const HeadingTexts& DensitiesPage::headings() const {
  return headings_ ? *headings_ : NoHeadings();
}

// Hidden columns count as not visible, so the calculation uses the heading fields 4 and 5 in place
// of the per-row Proctor columns.
DensitySetup DensitiesPage::Setup(const HeadingTexts& headings) const {
  DensitySetup setup;
  setup.roles = roles_;
  for (int col = 0; col < kColumnCount; ++col)
    setup.visible[col] = layout_[col].Visible();
  setup.method = data_.method;
  setup.precision = precision_;
  setup.metric = context().Configuration().unit_system == UnitSystem::kMetric;
  setup.proctor_density = headings.Text(4);
  setup.optimum_moisture = headings.Text(5);
  setup.compaction_required = headings.Text(12);
  setup.moisture_tolerance = headings.Text(13);
  return setup;
}

void DensitiesPage::RecalculateRow(int row) {
  densities::RecalculateRow(data_.grid, row, Setup(headings()));
}

void DensitiesPage::RecalculateAll() {
  densities::RecalculateAll(data_.grid, Setup(headings()));
}

bool DensitiesPage::LeaveCell(int col, int row) {
  Grid& grid = data_.grid;
  // Rows outside the data, the title row 0 among them, are left without any check.
  if (row < 1 || row > grid.LastRow()) return true;
  if (col == kDateCol && !TrimBlanks(grid.Cell(col, row)).empty()) {
    std::string text = grid.Cell(col, row);
    // When the text is not a date, the cell keeps what was typed and the caller is told to keep
    // the cursor there.
    if (!NormalizeDate(text)) return false;
    grid.SetCell(col, row, std::move(text));
  }
  // Only the input columns the calculation reads trigger a row recalculation. Leaving any other
  // column, including a computed one, does not.
  if (col == roles_.maxdry || col == roles_.wetdensity || col == roles_.moisture ||
      col == roles_.drydensity || col == roles_.percentover) {
    RecalculateRow(row);
  }
  return true;
}

void DensitiesPage::ComputeResults() {
  RecalculateAll();
}

std::vector<NamedGrid> DensitiesPage::Grids() const {
  return {{"Densities", &data_.grid}};
}

std::vector<NamedField> DensitiesPage::Fields() const {
  const auto flag = [](bool on) { return std::string(on ? "on" : "off"); };
  // The method name is looked up by the enum's integer value, so kCorrectionMethodNames must list
  // the methods in the enum's order.
  return {{"Correction Method", kCorrectionMethodNames[static_cast<int>(data_.method)]},
          {"%Proctor", std::to_string(precision_.percent)},
          {"Moisture", std::to_string(precision_.moisture)},
          {"Density", std::to_string(precision_.density)},
          {"First Row", data_.first_row},
          {"Last Row", data_.last_row},
          {"Row Numbers", flag(data_.row_numbers)},
          {"Double Space", flag(data_.double_space)}};
}

Status DensitiesPage::Read(const OpenedFile& file, Document& document) {
  headings_ = &document.headings();
  LoadWorkspaceConfiguration();
  Retitle();
  // The older form is recognised by the ".den" extension alone, compared without regard to case.
  const bool older = ToLowerAscii(std::filesystem::path(file.path).extension().string()) == ".den";
  if (older) {
    if (file.text == nullptr) return Error{"A Density file of the older form is read as text."};
    // The older file keeps its computed cells as stored.
    ReadOlderDensityFile(*file.text, document.headings(), data_);
    return Status::Ok();
  }
  // The grid is recalculated even when the read reports a problem, and that status is still
  // returned.
  const Status read = ReadDensityFile(file.bytes, document.headings(), data_, Setup(headings()));
  RecalculateAll();
  return read;
}

Result<WrittenFile> DensitiesPage::Write(const Document& document) const {
  // Uses the headings of the document passed in, not those the page last stored.
  return WriteDensityFile(document.headings(), data_, Setup(document.headings()));
}

bool DensitiesPage::StoresDateInSlot(int slot) const {
  return qx::StoresDateInSlot(kDensityLayout, slot);
}

void DensitiesPage::PrintReportBody(ReportRun& run) const {
  // The report recalculates before it prints, on a copy: drawing never
  // changes the document.
  DensityData printed = data_;
  // The setup takes the headings of the document being printed.
  densities::RecalculateAll(printed.grid, Setup(run.document().headings()));
  PrintDensityReportBody(run, printed, layout_, roles_);
}

void DensitiesPage::SetMethod(CorrectionMethod method) {
  data_.method = method;
  RecalculateAll();
}

Status DensitiesPage::SetPrecision(const DensityPrecision& precision) {
  precision_ = precision;
  RecalculateAll();
  // Recalculation comes before the write, so a failed write still leaves the new precision in use
  // for the grid.
  return context().WriteConfigFile(kPrecisionFileName, FormatPrecisionFile(precision_));
}

void DensitiesPage::ToggleColumn(int col) {
  if (col < 0 || col >= kColumnCount) return;
  ColumnLayout& column = layout_[col];
  // A hidden column comes back at kShownWidth, not at the width it had before it was hidden.
  column.grid_width = column.Visible() ? kHiddenWidth : kShownWidth;
  RecalculateAll();
}

void DensitiesPage::SetColumnWidth(int col, int width) {
  // Hidden columns keep their width, and a negative width becomes 0.
  if (col < 0 || col >= kColumnCount || !layout_[col].Visible()) return;
  layout_[col].grid_width = std::max(0, width);
}

void DensitiesPage::SetReportColumns(const std::vector<std::pair<std::string, double>>& columns) {
  // Entries beyond kColumnCount are ignored, a shorter list leaves the later columns unchanged,
  // and negative fractions become 0.
  for (int col = 0; col < kColumnCount && col < static_cast<int>(columns.size()); ++col) {
    layout_[col].report_title = columns[col].first;
    layout_[col].report_fraction = std::max(0.0, columns[col].second);
  }
}

Status DensitiesPage::ToggleRepeat(int col) {
  if (col < 0 || col >= static_cast<int>(repeat_.size())) return Status::Ok();
  repeat_[col] = !repeat_[col];
  return context().WriteConfigFile(kRepeatFileName, FormatRepeatFile(repeat_));
}

void DensitiesPage::ScaleColumnWidths(bool larger) {
  for (ColumnLayout& column : layout_) {
    if (!column.Visible()) continue;
    // Example: 72 grows to 79.2 and rounds to 79; 79 shrinks to 71.8 and rounds to 72. Hidden
    // columns are skipped, so they stay hidden.
    const double scaled = larger ? column.grid_width * 1.1 : column.grid_width / 1.1;
    column.grid_width = static_cast<int>(RoundHalfEven(scaled));
  }
}

int DensitiesPage::AppendRow() {
  // The new row is filled according to the workspace's repeat flags.
  return AppendDensityRow(data_.grid, repeat_);
}

std::string DensitiesPage::LayoutFileBytes() const {
  return FormatLayoutFile(layout_);
}

Status DensitiesPage::SaveLayoutFile() const {
  return context().WriteConfigFile(kLayoutFileName, LayoutFileBytes());
}

}  // namespace qx::densities
