/*
 * Ties the core grid to the document. Reset and Read rebuild the grid and the reporting choice.
 * SetReporting keeps the grid's headings and the document's specified-percent label in step.
 * Calculate runs the core calculation with the workspace's unit system and a freshly read
 * temperature table. The label is written only after OnSelected or Read has given the page a
 * document, and only while that document's kind is Coring. Printing calculates a copy, so the
 * report never changes the stored cells.
 */
#include "kinds/coring/coring_page.h"

#include "core/document/document.h"
#include "kinds/coring/core_calculation.h"
#include "kinds/coring/coring_file.h"
#include "kinds/coring/coring_report.h"
#include "tables/lookup_tables.h"

namespace qx::coring {

// document_ is left as it is, so SetReporting still relabels the field of a document already
// selected.
void CoringPage::Reset() {
  cores_ = NewCoreGrid();
  SetReporting(Reporting::kMarshall);
}

void CoringPage::OnSelected(Document& document) {
  document_ = &document;
  UpdateSpecLabel();
}

void CoringPage::SetReporting(Reporting reporting) {
  reporting_ = reporting;
  SetReportingHeadings(cores_, reporting_);
  UpdateSpecLabel();
}

void CoringPage::UpdateSpecLabel() {
  // Other kinds use the slot for their own fields.
  if (document_ == nullptr || document_->kind() != TestKind::kCoring) return;
  document_->labels().Set(kSpecifiedPercentSlot, SpecLabel(reporting_));
}

void CoringPage::CalculateGrid(Grid& grid) const {
  // The table is read for each run, so an edited table applies at once.
  const auto bytes = context().ReadConfigFile(tables::kTemperatureCorrectionFile);
  // When the table file cannot be read, CalculateCores is still called, with an empty table rather
  // than an error.
  const tables::LookupTable table = bytes ? tables::ReadLookupTable(*bytes) : tables::LookupTable{};
  CalculateCores(grid, context().Configuration().unit_system, table);
}

void CoringPage::Calculate() {
  CalculateGrid(cores_);
}

std::vector<NamedGrid> CoringPage::Grids() const {
  return {{"Cores", &cores_}};
}

std::vector<NamedField> CoringPage::Fields() const {
  return {{"Reporting", reporting_ == Reporting::kMarshall ? "Marshall Density"
                                                           : "Maximum Theoretical Density"}};
}

Status CoringPage::Read(const OpenedFile& file, Document& document) {
  if (file.text == nullptr) return Error{"A Coring file is read as text."};
  // This must come before SetReporting so that the label follows the reporting the file held.
  document_ = &document;
  const Reporting reporting = ReadCoringGrid(*file.text, cores_);
  SetReporting(reporting);
  // The computed columns are recomputed from the inputs just read.
  Calculate();
  return Status::Ok();
}

Result<WrittenFile> CoringPage::Write(const Document& document) const {
  return WriteCoringFile(document.headings(), cores_, reporting_);
}

void CoringPage::PrintReportBody(ReportRun& run) const {
  Grid cores = cores_;
  CalculateGrid(cores);
  PrintCoringReportBody(run, cores, reporting_, context().Configuration().unit_system);
}

}  // namespace qx::coring
