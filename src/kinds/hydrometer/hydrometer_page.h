// The Hydrometer kind's part of the document: the readings with their
// corrections, the sieve part of the test, the defaults files a new test
// starts from, and the steps the program runs when Hydrometer becomes
// current, when a grid or box is edited and when a file is read or written.
#pragma once

#include <string>
#include <vector>

#include "core/document/kind_page.h"
#include "core/workspace/settings.h"
#include "kinds/hydrometer/hydrometer_data.h"
#include "kinds/hydrometer/readings.h"
#include "kinds/sieve/sieve_options.h"

namespace qx::hydrometer {

class HydrometerPage final : public KindPage {
 public:
  // The sieve grid's switches come from the context's configuration
  // (section "hydrooptions.txt" of "Quarnix.ini"), the report options from
  // the same section, the defaults files from its configs folder.
  explicit HydrometerPage(const KindContext& context);

  TestKind Kind() const override { return TestKind::kHydrometer; }
  // Empties the readings and the sieve grid and puts back the boxes' values;
  // the elapsed times and the temperature correction table come from the
  // defaults files. The limits, hygroscopic and specified sieves
  // grids, the hydrometer type and the correction switches stay as they were.
  void Reset() override;
  void OnSelected(Document& document) override;
  void ComputeResults() override { RecalculateAll(); }
  std::vector<NamedGrid> Grids() const override;
  std::vector<NamedField> Fields() const override;

  bool HasFileFormat() const override { return true; }
  Status Read(const OpenedFile& file, Document& document) override;
  Result<WrittenFile> Write(const Document& document) const override;
  // Stores the elapsed times and the temperature correction table as the
  // defaults of the next new test; a configs folder that cannot be written
  // gives a warning, the data file being saved already.
  std::vector<std::string> AfterSave() const override;
  void PrintReportBody(ReportRun& run) const override;

  HydrometerData& data() { return data_; }
  const HydrometerData& data() const { return data_; }
  const HydrometerGridOptions& grid_options() const { return grid_options_; }
  const sieve::SieveReportOptions& report_options() const { return report_options_; }
  // The computed cells of the readings grid to show in red.
  const std::vector<CellMark>& marks() const { return marks_; }

  // The readings grid, after any edit that changes its inputs.
  void RecalculateReadings();
  // The hygroscopic grid, then the readings.
  void RecalculateHygroscopic();
  void RecalculateSpecifiedSieves();
  // The sieve grid's % Passing, then the readings.
  void RecalculateSieve();
  // Everything, in the order the calculations feed each other.
  void RecalculateAll();

  // "Calculate % passing" and "Retained is cummulative": stored in
  // "Quarnix.ini" with the "Hydrometer" switch, then the sieve grid
  // recomputed. The error when the settings cannot be written.
  Status SetSieveGridModes(SieveGridModes modes);
  // The "Hydrometer" switch (stored with the next change of the modes).
  void SetUseHydrometer(bool on) { grid_options_.hydrometer = on; }

 private:
  void ReloadOptions();

  HydrometerData data_;
  HydrometerGridOptions grid_options_;
  HydrometerGridOptions configured_;
  sieve::SieveReportOptions report_options_;
  std::vector<CellMark> marks_;
};

}  // namespace qx::hydrometer
