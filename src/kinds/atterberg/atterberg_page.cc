/*
 * Keeps the Atterberg data, the check-box choices and each grid's current column, and runs the
 * calculations on them. Recalculate records the edited column before it recomputes that column and
 * that grid's limit. Calculate later reruns only the two recorded columns and then both limits.
 * Reading a file fills the grids and then runs Calculate.
 */
#include "kinds/atterberg/atterberg_page.h"

#include "core/document/document.h"
#include "kinds/atterberg/atterberg_file.h"
#include "kinds/atterberg/atterberg_limits.h"
#include "kinds/atterberg/atterberg_report.h"

namespace qx::atterberg {

void AtterbergPage::Reset() {
  data_ = AtterbergData{};
  plastic_col_ = kFirstTrialCol;
  liquid_col_ = kFirstTrialCol;
}

void AtterbergPage::UpdateLimit(TrialGrid which) {
  if (which == TrialGrid::kPlastic) {
    data_.plastic_limit = PlasticLimit(data_.plastic);
    return;
  }
  // Value and method are stored together, so an empty limit also clears the method.
  const LiquidLimit ll = ComputeLiquidLimit(data_.liquid);
  data_.liquid_limit = ll.value;
  data_.method = ll.method;
}

void AtterbergPage::Recalculate(TrialGrid which, int col) {
  (which == TrialGrid::kPlastic ? plastic_col_ : liquid_col_) = col;
  RecalculateColumn(data_.grid(which), which, col);
  UpdateLimit(which);
}

void AtterbergPage::Calculate() {
  RecalculateColumn(data_.plastic, TrialGrid::kPlastic, plastic_col_);
  RecalculateColumn(data_.liquid, TrialGrid::kLiquid, liquid_col_);
  UpdateLimit(TrialGrid::kPlastic);
  UpdateLimit(TrialGrid::kLiquid);
}

std::vector<NamedGrid> AtterbergPage::Grids() const {
  return {{"Plastic Limit", &data_.plastic}, {"Liquid Limit", &data_.liquid}};
}

// The plasticity index and group symbol are derived from the stored limit texts on each call, and
// the natural moisture content is the computed moisture content cell of column 4.
std::vector<NamedField> AtterbergPage::Fields() const {
  return {{"Plastic Limit", data_.plastic_limit},
          {"Liquid Limit", data_.liquid_limit},
          {"Method", data_.method},
          {"Plasticity Index", PlasticityIndexText(data_.liquid_limit, data_.plastic_limit)},
          {"Natural Moisture Content",
           data_.plastic.Cell(kNaturalCol, MoistureRow(TrialGrid::kPlastic))},
          {"Classification of Sample", GroupSymbol(data_.liquid_limit, data_.plastic_limit)}};
}

Status AtterbergPage::Read(const OpenedFile& file, Document& /*document*/) {
  // Anything but a text file is refused before the data are touched.
  if (file.text == nullptr) return Error{"An Atterberg file is read as text."};
  ReadAtterbergGrids(*file.text, data_);
  Calculate();
  return Status::Ok();
}

Result<WrittenFile> AtterbergPage::Write(const Document& document) const {
  return WriteAtterbergFile(document.headings(), data_);
}

void AtterbergPage::PrintReportBody(ReportRun& run) const {
  PrintAtterbergReportBody(run, data_, choices_);
}

}  // namespace qx::atterberg
