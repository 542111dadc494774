// The Report page's commands: owns the recorded report, generates it into
// the embedded or floating preview, prints it, exports it, and carries out
// the tool bar's buttons (fonts, orientation, float and dock). It also gives
// the main window its report entry points.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

#include "core/base/result.h"
#include "core/document/test_kind.h"
#include "core/report/report_fonts.h"
#include "core/report/report_inputs.h"
#include "report/recorded_report.h"
#include "ui/report/report_printer.h"
#include "ui/report_entry.h"

namespace qx {
class Session;
}

namespace qx::ui {

class Dialogs;
class FloatingPreview;
class PreviewDocking;
class ReportDialogs;
class ReportPage;

class ReportController : public QObject {
  Q_OBJECT

 public:
  // `dialogs` takes every message; `report_dialogs` are the font and printer
  // dialogs (nullptr: Qt's own). The Report page is made here, for the main
  // window to host on its "Report" page.
  ReportController(Session& session, Dialogs& dialogs, ReportDialogs* report_dialogs = nullptr,
                   QObject* parent = nullptr);
  ~ReportController() override;

  ReportPage* page() const { return page_; }
  FloatingPreview* floating_window() const { return floating_.get(); }
  ReportPrinter& printer() { return printer_; }
  // The last generated report (no pages before the first generation).
  const RecordedReport& report() const { return *report_; }
  // The orientation of the recorded report: the "Landscape" box.
  PageOrientation orientation() const { return orientation_; }

  // The doors the main window calls (generate, export, print, whether the
  // floating preview is showing).
  ReportEntryPoints EntryPoints();

  // Runs the report into the recorded report and shows it in the preview.
  void Generate();
  // Writes the report as PDF or HTML through the report system (the
  // printer's paper and orientation). Shows nothing.
  Status Export(const std::string& path, ReportFormat format);
  // Runs the report again for the printer's paper and orientation and prints
  // it, with no dialog and no message: for File > Print after its dialog and
  // for the "PRINT" command line. No printer: an Error.
  Status PrintThroughReportSystem();
  // File > Print: the print dialog, then the report system. Cancel changes
  // nothing and gives Ok.
  Status PrintWithPrinterDialog();
  bool FloatingPreviewVisible() const;
  // Whether the report can be seen: the Report page showing its preview, or
  // the floating preview.
  bool ReportShowing() const;

 public slots:
  // "Refresh".
  void Refresh() { Generate(); }
  // "Print Options": the printer set-up; on OK the report is generated again.
  void PrintOptions();
  // "Print": the recorded report as it is, orientation included. Errors are
  // shown.
  void PrintRecorded();
  // A command of the "Fonts" drop-down: the font dialog for the role.
  void ChooseRoleFont(qx::FontRole role);
  // "Save Fonts".
  void SaveFonts();
  // "<" (-1) and ">" (+1).
  void StepTextSize(int step);
  // "Landscape".
  void SetLandscape(bool landscape);
  // "Layout".
  void RequestLayout();
  // "Float" / "Dock".
  void FloatOrDock();
  // Brings the floating preview to the front when it is showing.
  void RaiseFloatingPreview();

 signals:
  // The main window should show its Report view (after a font dialog and
  // after "Dock"). When showing it does not generate the report, the
  // controller does.
  void ReportViewRequested();
  // The main window should show its Headings view (after "Float").
  void HeadingsViewRequested();
  // The preview floated (true) or docked again (false): the main window's
  // bottom-bar "Refresh" button serves only the floating preview.
  void FloatingChanged(bool floating);
  // "Layout": the kind's report layout options window.
  void LayoutRequested(qx::TestKind kind);
  void ReportGenerated();
  // A short note for the main window's status bar.
  void StatusMessage(const QString& text);

 private:
  void ConnectToolBar();
  void ShowReportViewAndGenerate();
  ReportInputs Inputs() const;
  // The window the report status opens over.
  QWidget* StatusParent() const;

  Session& session_;
  Dialogs& dialogs_;
  std::unique_ptr<ReportDialogs> own_report_dialogs_;
  ReportDialogs& report_dialogs_;
  QPointer<ReportPage> page_;
  std::unique_ptr<FloatingPreview> floating_;
  PreviewDocking* docking_;
  ReportPrinter printer_;
  std::shared_ptr<const RecordedReport> report_;
  PageOrientation orientation_ = PageOrientation::kPortrait;
  int generation_count_ = 0;
};

}  // namespace qx::ui
