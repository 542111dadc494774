// The Proctor kind's part of the document: the points and details grids,
// the specific gravity, the switches and the plotting range, and the steps
// the program runs when Proctor becomes current, when a point is edited and
// when a file is read or written.
#pragma once

#include <string>
#include <vector>

#include "core/document/kind_page.h"
#include "core/workspace/settings.h"
#include "kinds/proctor/proctor_data.h"

namespace qx::proctor {

class ProctorPage final : public KindPage {
 public:
  // The precisions and unit switches belong to the workspace (section
  // "ProctorPrecision" of "Quarnix.ini"): the page takes them from the
  // context's configuration when it is made and after every workspace load,
  // and hands its own back for the next load and the program end. A file
  // sets the two unit switches.
  explicit ProctorPage(const KindContext& context);

  TestKind Kind() const override { return TestKind::kProctor; }
  void Reset() override;
  void OnWorkspaceLoaded() override;
  void KeepSettings(WorkspaceConfiguration& configuration) const override;
  // The maximum dry density and optimum moisture, and in automatic mode the
  // range the chart uses, written into the six range fields.
  void ComputeResults() override;
  std::vector<NamedGrid> Grids() const override;
  std::vector<NamedField> Fields() const override;

  bool HasFileFormat() const override { return true; }
  Status Read(const OpenedFile& file, Document& document) override;
  Result<WrittenFile> Write(const Document& document) const override;
  bool StoresDateInSlot(int slot) const override;
  void PrintReportBody(ReportRun& run) const override;

  ProctorData& data() { return data_; }
  const ProctorData& data() const { return data_; }
  const ProctorPrecision& precision() const { return precision_; }
  // The cells the last recalculation could not read, named.
  const std::vector<std::string>& problems() const { return problems_; }

  // New precisions or unit switches: relabel, then recalculate every point.
  void SetPrecision(const ProctorPrecision& precision);
  // One point column after an edit.
  void RecalculatePoint(int col);
  // The cursor entered a cell of the points grid: an empty mould mass or
  // volume takes the one of the point to its left, and that point is
  // recalculated. Returns whether the cell was filled.
  bool EnterPointCell(int col, int row);
  // Every point column.
  void RecalculateAll();

 private:
  ProctorData data_;
  ProctorPrecision precision_;
  std::vector<std::string> problems_;
  std::string max_dry_density_;
  std::string optimum_moisture_;
};

}  // namespace qx::proctor
