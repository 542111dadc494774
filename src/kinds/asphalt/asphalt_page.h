// The Asphalt kind's part of the document: the seven grids, the extraction
// method and the two switches, the recalculation chain run on commits, the
// ".ash" file and the report body.
#pragma once

#include <string>
#include <vector>

#include "core/document/kind_page.h"
#include "kinds/asphalt/asphalt_data.h"
#include "kinds/asphalt/recalculation.h"
#include "tables/lookup_tables.h"

namespace qx::asphalt {

class AsphaltPage final : public KindPage {
 public:
  explicit AsphaltPage(const KindContext& context) : KindPage(context) {}

  TestKind Kind() const override { return TestKind::kAsphalt; }
  // A new document: empty grids, manual entry off, every computed cell in
  // line with the empty inputs. The method and the MTD option stay.
  void Reset() override;
  void ComputeResults() override { Refresh(); }
  std::vector<NamedGrid> Grids() const override;
  std::vector<NamedField> Fields() const override;

  bool HasFileFormat() const override { return true; }
  Status Read(const OpenedFile& file, Document& document) override;
  Result<WrittenFile> Write(const Document& document) const override;
  void PrintReportBody(ReportRun& run) const override;

  AsphaltData& data() { return data_; }
  const AsphaltData& data() const { return data_; }

  // A committed value or a switch: runs the event's steps. The specimen
  // event needs the committed cell. The error is the one a specimen cell that
  // is not a number gives.
  Status Commit(Event event, int col = 0, int row = 0);
  void SwitchMethod(Method method);
  void SwitchMtd(bool on);
  void SetManual(bool on) { data_.manual = on; }
  // The Check Data command on the gradation grid and the two dry masses;
  // the message box's text.
  std::string CheckData();
  // The gradation, extraction, moisture and maximum density commits.
  void Refresh();

 private:
  // The three calibration tables, read afresh so an edited table applies.
  tables::LookupTables LoadTables() const;
  int PercentDecimals() const;

  AsphaltData data_ = NewAsphaltData();
};

}  // namespace qx::asphalt
