// The Sieve kind's part of the document: its data, the results shown beside
// the grid, and the steps the program runs when Sieve becomes current, when
// the grid is edited and when a file is read or written.
#pragma once

#include "core/document/kind_page.h"
#include "kinds/sieve/characteristic_diameters.h"
#include "kinds/sieve/percent_passing.h"
#include "kinds/sieve/sieve_data.h"
#include "kinds/sieve/sieve_options.h"

namespace qx::sieve {

class SievePage final : public KindPage {
 public:
  // The report options come from the "SieveOptions.txt" section of the
  // context's "Quarnix.ini", the grid modes from its configuration.
  explicit SievePage(const KindContext& context) : KindPage(context) {}

  TestKind Kind() const override { return TestKind::kSieve; }
  void Reset() override;
  void OnSelected(Document& document) override;
  void ComputeResults() override { ComputeDiameters(); }
  std::vector<NamedGrid> Grids() const override;
  std::vector<NamedField> Fields() const override;

  bool HasFileFormat() const override { return true; }
  Status Read(const OpenedFile& file, Document& document) override;
  Result<WrittenFile> Write(const Document& document) const override;
  bool StoresDateInSlot(int slot) const override;
  void PrintReportBody(ReportRun& run) const override;

  SieveData& data() { return data_; }
  const SieveData& data() const { return data_; }
  const SieveReportOptions& options() const { return options_; }
  SieveGridModes modes() const { return modes_; }
  const Diameters& diameters() const { return diameters_; }
  const std::string& fm_text() const { return fm_text_; }

  // Reloads the report options and the grid modes from the context.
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
  SieveData data_;
  SieveReportOptions options_;
  SieveGridModes modes_;
  Diameters diameters_;
  std::string fm_text_;
  bool fm_from_grid_ = false;  // a file was read: the FM box follows the grid
};

}  // namespace qx::sieve
