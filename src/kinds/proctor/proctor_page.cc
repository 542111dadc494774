/*
 * Connects the Proctor kind to the shared page framework. It owns the test data, the unit switches
 * and the precisions, and hands the grids, the named fields, file reading and writing and the
 * report to the proctor functions. Changing the precision relabels the points grid and
 * recalculates every point. ComputeResults fits the curve, fills the maximum dry density and
 * optimum moisture texts and, in automatic mode, rewrites the range fields. The precision comes
 * from the workspace configuration at construction and on load, and goes back to it through
 * KeepSettings.
 */
#include "kinds/proctor/proctor_page.h"

#include "core/base/number_format.h"
#include "core/document/document.h"
#include "core/files/record_layout.h"
#include "kinds/proctor/point_calculation.h"
#include "kinds/proctor/proctor_curve.h"
#include "kinds/proctor/proctor_file.h"
#include "kinds/proctor/proctor_layout.h"
#include "kinds/proctor/proctor_report.h"

namespace qx::proctor {

// precision_ is set before Reset, so the relabelling in Reset uses the workspace units.
ProctorPage::ProctorPage(const KindContext& context)
    : KindPage(context), precision_(context.Configuration().proctor_precision) {
  Reset();
}

void ProctorPage::Reset() {
  // Switches, precisions and plotting range belong to the page, not to the
  // test: a new document keeps them.
  ClearPoints(data_.points);
  RelabelPointsGrid(data_.points, precision_.input_metric, precision_.output_metric);
  ResetDetailsGrid(data_.details);
  data_.specific_gravity = kDefaultSpecificGravity;
  // Problems and results from the previous test must not show on a new one.
  problems_.clear();
  max_dry_density_.clear();
  optimum_moisture_.clear();
}

void ProctorPage::OnWorkspaceLoaded() {
  SetPrecision(context().Configuration().proctor_precision);
}

void ProctorPage::KeepSettings(WorkspaceConfiguration& configuration) const {
  configuration.proctor_precision = precision_;
}

void ProctorPage::SetPrecision(const ProctorPrecision& precision) {
  precision_ = precision;
  RelabelPointsGrid(data_.points, precision_.input_metric, precision_.output_metric);
  // RecalculatePoints receives precision_, so every point is recomputed under the new precision.
  RecalculateAll();
}

void ProctorPage::RecalculatePoint(int col) {
  // Replaces problems_ with what this one point's recalculation reports.
  problems_ = proctor::RecalculatePoint(data_.points, col, precision_);
}

bool ProctorPage::EnterPointCell(int col, int row) {
  // Only a mould cell filled from the left leads to a recalculation here; for any other cell this
  // returns false and changes nothing.
  if (!CopyMouldFromLeft(data_.points, col, row)) return false;
  RecalculatePoint(col);
  return true;
}

void ProctorPage::RecalculateAll() {
  problems_ = RecalculatePoints(data_.points, precision_);
}

void ProctorPage::ComputeResults() {
  // Cleared first so that, without a fitted curve, the results show empty.
  max_dry_density_.clear();
  optimum_moisture_.clear();
  const ProctorCurve curve = FitProctorCurve(data_.points);
  // The range fields are rewritten only in automatic mode and when at least one point is on the
  // curve; otherwise they keep their text.
  if (data_.automatic_range && curve.curve_points > 0) {
    data_.range_fields = RangeFields(ChartRange(data_, curve));
  }
  if (!curve.spline.HasCurve()) return;
  max_dry_density_ = FormatDecimals(curve.max_dry_density, precision_.density_decimals);
  optimum_moisture_ = FormatDecimals(curve.optimum_moisture, precision_.moisture_decimals);
}

std::vector<NamedGrid> ProctorPage::Grids() const {
  // Pointers into data_; they are valid only while this page exists.
  return {{"Points", &data_.points}, {"Details", &data_.details}};
}

std::vector<NamedField> ProctorPage::Fields() const {
  const auto flag = [](bool on) { return std::string(on ? "on" : "off"); };
  const auto& range = data_.range_fields;
  // The last two names follow the grid labels, e.g. "Max. Dry Density (kg/m³)" with metric output.
  return {{"Specific Gravity", data_.specific_gravity},
          {"Input Values Are Metric", flag(precision_.input_metric)},
          {"Output Density is Metric", flag(precision_.output_metric)},
          {"Show Oversize Values on Report", flag(data_.show_oversize)},
          {"Mass", std::to_string(precision_.mass_decimals)},
          {"Moisture", std::to_string(precision_.moisture_decimals)},
          {"Volume", std::to_string(precision_.volume_decimals)},
          {"Density", std::to_string(precision_.density_decimals)},
          {"Plotting Range", data_.automatic_range ? "Automatic" : "Manual"},
          {"X 1", range[0]},
          {"X 2", range[1]},
          {"X Intervals", range[2]},
          {"Y 1", range[3]},
          {"Y 2", range[4]},
          {"Y Intervals", range[5]},
          {"Max. " + data_.points.Cell(kLabelCol, kDryDensityRow), max_dry_density_},
          {"Opt. " + data_.points.Cell(kLabelCol, kMoistureRow), optimum_moisture_}};
}

Status ProctorPage::Read(const OpenedFile& file, Document& document) {
  // The file's unit switches replace the page's; the derived rows are
  // computed again under the current precisions.
  const Status read = ReadProctorFile(file.bytes, document.headings(), data_, precision_);
  // Runs even when the read failed, so the labels and computed rows match what was read.
  SetPrecision(precision_);
  return read;
}

Result<WrittenFile> ProctorPage::Write(const Document& document) const {
  return WriteProctorFile(document.headings(), data_, precision_);
}

void ProctorPage::PrintReportBody(ReportRun& run) const {
  PrintProctorReportBody(run, data_, precision_);
}

bool ProctorPage::StoresDateInSlot(int slot) const {
  // Which heading slots hold dates is decided by kProctorLayout.
  return qx::StoresDateInSlot(kProctorLayout, slot);
}

}  // namespace qx::proctor
