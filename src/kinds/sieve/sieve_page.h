// The Sieve kind's part of the document: its data, the results shown beside
// the grid, and the steps the program runs when Sieve becomes current, when
// the grid is edited and when a file is read or written.
#pragma once

#include <functional>

#include "core/document/kind_page.h"
#include "kinds/sieve/characteristic_diameters.h"
#include "kinds/sieve/percent_passing.h"
#include "kinds/sieve/sieve_data.h"
#include "kinds/sieve/sieve_options.h"

namespace qx::sieve {

class SievePage final : public KindPage {
 public:
  // Where the page gets its options: the report options of the
  // "SieveOptions.txt" section and the grid's two mode settings.
  struct Environment {
    std::function<SieveReportOptions()> load_options;
    std::function<GridModes()> grid_modes;
  };

  SievePage() = default;
  explicit SievePage(Environment environment) : environment_(std::move(environment)) {}
  void set_environment(Environment environment) { environment_ = std::move(environment); }

  TestKind Kind() const override { return TestKind::kSieve; }
  void Reset() override;
  void OnSelected(Document& document) override;
  void ComputeResults() override { ComputeDiameters(); }
  std::vector<NamedGrid> Grids() const override;
  std::vector<NamedField> Fields() const override;

  bool HasFileFormat() const override { return true; }
  Status Read(const OpenedFile& file, Document& document) override;
  Result<WrittenFile> Write(const Document& document) const override;
  void PrintReportBody(ReportRun& run) const override;

  SieveData& data() { return data_; }
  const SieveData& data() const { return data_; }
  const SieveReportOptions& options() const { return options_; }
  GridModes modes() const { return modes_; }
  const Diameters& diameters() const { return diameters_; }
  const std::string& fm_text() const { return fm_text_; }

  // Reloads the options and mode settings from the environment.
  void ReloadOptions();
  // After every edit of the grid: % Passing, then the fineness modulus.
  void Recompute();
  // The "Calculate" button of the "Fineness Modulus" group.
  void CalculateFm();
  // The "Compute" button: D10, D30, D60, Cu and Cc.
  void ComputeDiameters();
  // The "Check" button: the mass check's message.
  std::string CheckData();

 private:
  Environment environment_;
  SieveData data_;
  SieveReportOptions options_;
  GridModes modes_;
  Diameters diameters_;
  std::string fm_text_;
};

}  // namespace qx::sieve
