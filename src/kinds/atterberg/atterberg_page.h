// The Atterberg kind's part of the document: the two trial grids, the limits
// computed from them, and the steps the program runs when a grid is edited
// and when a file is read or written.
#pragma once

#include "core/document/kind_page.h"
#include "kinds/atterberg/atterberg_data.h"

namespace qx::atterberg {

class AtterbergPage final : public KindPage {
 public:
  explicit AtterbergPage(const KindContext& context) : KindPage(context) {}

  TestKind Kind() const override { return TestKind::kAtterberg; }
  // Empties the grids and the limits; the check boxes keep their state.
  void Reset() override;
  void ComputeResults() override { Calculate(); }
  std::vector<NamedGrid> Grids() const override;
  std::vector<NamedField> Fields() const override;

  bool HasFileFormat() const override { return true; }
  Status Read(const OpenedFile& file, Document& document) override;
  Result<WrittenFile> Write(const Document& document) const override;
  void PrintReportBody(ReportRun& run) const override;

  AtterbergData& data() { return data_; }
  const AtterbergData& data() const { return data_; }
  AtterbergChoices& choices() { return choices_; }
  const AtterbergChoices& choices() const { return choices_; }

  // After a key in a grid: that column's computed cells, then the limit of
  // that grid. The column becomes the grid's current column.
  void Recalculate(TrialGrid which, int col);
  // The Calculate command (also run after a file is read): each grid's
  // current column, then both limits.
  void Calculate();

 private:
  void UpdateLimit(TrialGrid which);

  AtterbergData data_;
  AtterbergChoices choices_;
  int plastic_col_ = kFirstTrialCol;
  int liquid_col_ = kFirstTrialCol;
};

}  // namespace qx::atterberg
