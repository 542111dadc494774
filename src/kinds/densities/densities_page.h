// The Densities kind's part of the document: the density grid, the
// correction method and the report options, and the workspace's column
// layout, roles, precisions and repeat flags that the grid works with.
#pragma once

#include <string>
#include <vector>

#include "core/document/kind_page.h"
#include "core/workspace/workspace_paths.h"
#include "kinds/densities/density_calc.h"
#include "kinds/densities/density_columns.h"
#include "kinds/densities/density_data.h"
#include "kinds/densities/density_rows.h"

namespace qx::densities {

class DensitiesPage final : public KindPage {
 public:
  // Reads density.lbl, density.cfg and density.cf2 of the context's
  // workspace; they are read again whenever a workspace load has chosen
  // another workspace.
  explicit DensitiesPage(const KindContext& context);

  TestKind Kind() const override { return TestKind::kDensities; }
  void Reset() override;
  void SetNewDocumentHeadings(HeadingTexts& headings) const override;
  void OnSelected(Document& document) override;
  void ComputeResults() override;
  std::vector<NamedGrid> Grids() const override;
  std::vector<NamedField> Fields() const override;

  bool HasFileFormat() const override { return true; }
  Status Read(const OpenedFile& file, Document& document) override;
  Result<WrittenFile> Write(const Document& document) const override;
  bool StoresDateInSlot(int slot) const override;
  void PrintReportBody(ReportRun& run) const override;

  DensityData& data() { return data_; }
  const DensityData& data() const { return data_; }
  const LayoutTable& layout() const { return layout_; }
  const ColumnRoles& roles() const { return roles_; }
  const DensityPrecision& precision() const { return precision_; }
  const RepeatFlags& repeat_flags() const { return repeat_; }
  // What the configuration files held that could not be used, for a message.
  const std::vector<std::string>& config_problems() const { return config_problems_; }

  // What the calculation reads besides the grid, with the given headings.
  DensitySetup Setup(const HeadingTexts& headings) const;
  // The headings of the document the page belongs to (empty ones before it
  // was first selected or read).
  const HeadingTexts& headings() const;

  void RecalculateRow(int row);
  void RecalculateAll();
  // Leaving a cell: a Date cell that is not empty is normalised ("dd-mmm-yy");
  // false when it is not a date, so that the cursor stays. Leaving a column
  // the calculation reads recalculates the row.
  bool LeaveCell(int col, int row);

  // Page commands. Each recalculates what it changes.
  void SetMethod(CorrectionMethod method);
  // Also rewrites density.cf2.
  Status SetPrecision(const DensityPrecision& precision);
  // Shows a hidden column at the default width or hides a shown one.
  void ToggleColumn(int col);
  void SetColumnWidth(int col, int width);
  // The report titles and fractions of the layout window.
  void SetReportColumns(const std::vector<std::pair<std::string, double>>& columns);
  // Toggles a repeat flag and rewrites repeaters.q3.
  Status ToggleRepeat(int col);
  // The grid's font-size steps: every shown column 1.1 times wider or
  // narrower, rounded.
  void ScaleColumnWidths(bool larger);
  int AppendRow();

  // density.lbl as the layout is now, written when the program ends.
  std::string LayoutFileBytes() const;
  Status SaveLayoutFile() const;

 private:
  void LoadWorkspaceConfiguration();
  void Retitle();

  WorkspacePaths loaded_from_;
  bool loaded_ = false;
  LayoutTable layout_ = DefaultLayout();
  ColumnRoles roles_;
  DensityPrecision precision_;
  RepeatFlags repeat_{};
  std::vector<std::string> config_problems_;
  DensityData data_;
  HeadingTexts* headings_ = nullptr;
};

}  // namespace qx::densities
