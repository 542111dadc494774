// The Log kind's part of the document: the six grids, the single fields, the
// layout of the sheet and the three pattern lists it draws from.
#pragma once

#include "core/document/kind_page.h"
#include "kinds/log/log_data.h"
#include "kinds/log/log_report.h"

namespace qx::borehole {

class LogPage final : public KindPage {
 public:
  explicit LogPage(const KindContext& context) : KindPage(context) {}

  TestKind Kind() const override { return TestKind::kLog; }
  void Reset() override { ResetLogDocument(data_); }
  // The pattern lists and logoptions.txt on every workspace load; log.cfg
  // the first time only (later loads keep the layout in use).
  void OnWorkspaceLoaded() override;
  std::vector<NamedGrid> Grids() const override;
  std::vector<NamedField> Fields() const override;

  bool HasFileFormat() const override { return true; }
  Status Read(const OpenedFile& file, Document& document) override;
  Result<WrittenFile> Write(const Document& document) const override;
  void PrintReportBody(ReportRun& run) const override;
  // A plate number typed as "*BH-12" becomes the page title.
  void AdjustReportInputs(ReportInputs& inputs) const override;

  LogData& data() { return data_; }
  const LogData& data() const { return data_; }
  const LogPatterns& patterns() const { return patterns_; }
  const PatternList& patterns(PatternKind kind) const;
  // The "Cannot open file ..." messages of the three lists built by the last
  // workspace load.
  std::vector<std::string> LoadMessages() const override { return pattern_messages_; }

  // Rebuilds one pattern list from its file (after the list editor wrote it)
  // and gives that build's "Cannot open file ..." messages.
  std::vector<std::string> ReloadPatternList(PatternKind kind);
  // log.cfg at program end; logoptions.txt when an option field is left.
  Status SaveLayoutFile() const;
  Status SaveOptionsFile() const;

 private:
  LogData data_;
  LogPatterns patterns_;
  std::vector<std::string> pattern_messages_;
  bool layout_read_ = false;
};

}  // namespace qx::borehole
