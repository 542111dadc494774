// The Concrete kind's part of the document: the cylinder grid and the page's
// fields, the concrete options (read from the workspace's concrete.cfg), and
// the steps the program runs when a cylinder is edited, when the options
// change and when a file is read or written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/document/kind_page.h"
#include "core/headings/heading_slots.h"
#include "kinds/concrete/concrete_data.h"
#include "kinds/concrete/concrete_options.h"

namespace qx::concrete {

// The heading the casting date is typed into ("*Sample Cast"), and the
// cylinder column the test-date calculation fills ("Test Date").
inline constexpr int kCastDateSlot = 11;
inline constexpr int kTestDateTargetCol = kTestDateCol;
inline constexpr std::string_view kCuringBoxLocationLabel = "Curing Box Location";

class ConcretePage final : public KindPage {
 public:
  // Reads the options of the context's workspace.
  explicit ConcretePage(const KindContext& context);

  TestKind Kind() const override { return TestKind::kConcrete; }
  void Reset() override;
  void OnSelected(Document& document) override;
  void ComputeResults() override { RecalculateAll(); }
  std::vector<NamedGrid> Grids() const override;
  std::vector<NamedField> Fields() const override;

  bool HasFileFormat() const override { return true; }
  Status Read(const OpenedFile& file, Document& document) override;
  Result<WrittenFile> Write(const Document& document) const override;
  void PrintReportBody(ReportRun& run) const override;
  void AdjustReportInputs(ReportInputs& inputs) const override;

  ConcreteData& data() { return data_; }
  const ConcreteData& data() const { return data_; }
  const ConcreteOptions& options() const { return options_; }

  // Every workspace load reads the options again.
  void OnWorkspaceLoaded() override { ReloadOptions(); }
  // Reads configs/concrete.cfg again; a missing file keeps the options in
  // force. The grid takes the screen headings.
  void ReloadOptions();
  // The options window's changes: written to configs/concrete.cfg, then every
  // row recalculated and the headings shown. The options apply even when the
  // file cannot be written; the error says so.
  Status ApplyOptions(const ConcreteOptions& options);
  // The multiplier as it is being typed: every row recalculated, not saved.
  void PreviewMultiplier(const std::string& multiplier);

  // Area and strength of one row, or of every row.
  void RecalculateRow(int row);
  void RecalculateAll();
  // The test date of `row` from the cast date of `headings`, when the
  // options ask for it; the message to show when the age does not read.
  std::optional<std::string> CalculateTestDate(int row, const HeadingTexts& headings);

  // The "debug" switch of section "concrete" of "Quarnix.ini": the options
  // window then tells what it does with the options file.
  bool DebugMode() const;

  // The two commands that write the ten specified values to a file and read
  // them back.
  Status SaveSpec(const std::filesystem::path& chosen) const;
  Status LoadSpec(const std::filesystem::path& path);

 private:
  std::filesystem::path OptionsPath() const;

  ConcreteData data_;
  ConcreteOptions options_;
};

}  // namespace qx::concrete
