// The Coring kind's part of the document: the core grid and the reporting
// choice, the Calculate command, the ".cor" file and the report body.
#pragma once

#include <string>
#include <vector>

#include "core/document/kind_page.h"
#include "kinds/coring/coring_grid.h"
#include "tables/lookup_table.h"

namespace qx::coring {

class CoringPage final : public KindPage {
 public:
  explicit CoringPage(const KindContext& context) : KindPage(context) {}

  TestKind Kind() const override { return TestKind::kCoring; }
  // Empties the grid and chooses Marshall reporting again.
  void Reset() override;
  void OnSelected(Document& document) override;
  void ComputeResults() override { Calculate(); }
  std::vector<NamedGrid> Grids() const override;
  std::vector<NamedField> Fields() const override;

  bool HasFileFormat() const override { return true; }
  Status Read(const OpenedFile& file, Document& document) override;
  Result<WrittenFile> Write(const Document& document) const override;
  // Calculates first, so that the printed results match the inputs.
  void PrintReportBody(ReportRun& run) const override;

  Grid& cores() { return cores_; }
  const Grid& cores() const { return cores_; }
  Reporting reporting() const { return reporting_; }
  // Relabels the grid, and the specified percentage field while Coring is current.
  void SetReporting(Reporting reporting);

  // Recomputes every core with the workspace's unit system and its
  // temperature correction table, read afresh from the configs folder.
  void Calculate();
  // The same on another grid (the report calculates on its own copy).
  void CalculateGrid(Grid& grid) const;

 private:
  void UpdateSpecLabel();

  Grid cores_ = NewCoreGrid();
  Reporting reporting_ = Reporting::kMarshall;
  // The document the page belongs to, once it has been selected or read
  // into, for the specified percentage field's label.
  Document* document_ = nullptr;
};

}  // namespace qx::coring
