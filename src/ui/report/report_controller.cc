/*
 * Owns the report page, the floating window and the docking. `report_` holds the last generated
 * report, which the preview shares. Generate uses `orientation_` and the printer's paper, and only
 * it stores and counts its report. Export and the print paths generate a fresh report from the
 * printer's orientation. The tool bar's buttons go to this class or straight to the preview.
 * EntryPoints gives the main window callbacks guarded by a QPointer, and the signals ask it to
 * show views.
 */
#include "ui/report/report_controller.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include "core/report/paper_size.h"
#include "core/workspace/file_io.h"
#include "report/canvas_font.h"
#include "report/report_generation.h"
#include "session/session.h"
#include "ui/dialogs.h"
#include "ui/qt_text.h"
#include "ui/report/floating_preview.h"
#include "ui/report/preview_docking.h"
#include "ui/report/qt_report_dialogs.h"
#include "ui/report/report_page.h"
#include "ui/report/report_preview.h"
#include "ui/report/report_status.h"
#include "ui/report/report_tool_bar.h"
#include "ui/report/role_font_conversion.h"

namespace qx::ui {
namespace {

// Whether the current kind has a report layout options window ("Layout").
bool HasReportLayoutOptions(std::optional<TestKind> kind) {
  // Without a kind this is false, and InfoOf is not called.
  return kind && InfoOf(*kind).report_layout_options;
}

}  // namespace

// When `report_dialogs` is null, `report_dialogs_` binds to `*own_report_dialogs_`, so that member
// must be initialised first. `page_` starts without a parent.
ReportController::ReportController(Session& session, Dialogs& dialogs,
                                   ReportDialogs* report_dialogs, QObject* parent)
    : QObject(parent),
      session_(session),
      dialogs_(dialogs),
      own_report_dialogs_(report_dialogs ? nullptr : std::make_unique<QtReportDialogs>()),
      report_dialogs_(report_dialogs ? *report_dialogs : *own_report_dialogs_),
      page_(new ReportPage),
      floating_(std::make_unique<FloatingPreview>()),
      docking_(new PreviewDocking(*page_, *floating_, this)),
      report_(std::make_shared<RecordedReport>()) {
  ConnectToolBar();
  connect(docking_, &PreviewDocking::Floated, this, [this] {
    emit FloatingChanged(true);
    emit HeadingsViewRequested();
  });
  connect(docking_, &PreviewDocking::Docked, this, [this](bool by_dock_button) {
    emit FloatingChanged(false);
    // Only the Dock button brings the Report view back and regenerates. Closing the window by its
    // close box just reports the change.
    if (by_dock_button) ShowReportViewAndGenerate();
  });
}

ReportController::~ReportController() {
  // The tool bar and the preview go back to the page, which its host
  // deletes; a page that was never hosted is deleted here.
  disconnect(docking_, nullptr, this, nullptr);
  if (page_ && docking_->floating()) docking_->Dock();
  // A page with a parent belongs to its host and is left alone.
  if (page_ && page_->parent() == nullptr) delete page_.data();
}

void ReportController::ConnectToolBar() {
  ReportToolBar* bar = page_->tool_bar();
  ReportPreview* preview = page_->preview();
  connect(bar->refresh_button(), &QPushButton::clicked, this, &ReportController::Refresh);
  connect(bar->print_options_button(), &QToolButton::clicked, this,
          &ReportController::PrintOptions);
  connect(bar->print_button(), &QToolButton::clicked, this, &ReportController::PrintRecorded);
  connect(bar->previous_page_button(), &QToolButton::clicked, preview,
          &ReportPreview::PreviousPage);
  connect(bar->next_page_button(), &QToolButton::clicked, preview, &ReportPreview::NextPage);
  connect(bar->zoom_in_button(), &QToolButton::clicked, preview, &ReportPreview::ZoomIn);
  connect(bar->zoom_out_button(), &QToolButton::clicked, preview, &ReportPreview::ZoomOut);
  connect(bar, &ReportToolBar::FontRoleChosen, this, &ReportController::ChooseRoleFont);
  connect(bar->save_fonts_button(), &QToolButton::clicked, this, &ReportController::SaveFonts);
  connect(bar->layout_button(), &QToolButton::clicked, this, &ReportController::RequestLayout);
  connect(bar->float_button(), &QPushButton::clicked, this, &ReportController::FloatOrDock);
  connect(bar->landscape_box(), &QCheckBox::toggled, this, &ReportController::SetLandscape);
  connect(bar->smaller_text_button(), &QPushButton::clicked, this, [this] { StepTextSize(-1); });
  connect(bar->larger_text_button(), &QPushButton::clicked, this, [this] { StepTextSize(+1); });
  connect(preview, &ReportPreview::PageChanged, bar, &ReportToolBar::SetPagePosition);
  // The bar shows page 0 of 0 until the preview receives a report.
  bar->SetPagePosition(0, 0);
}

ReportEntryPoints ReportController::EntryPoints() {
  // The main window may outlive the controller.
  QPointer<ReportController> self(this);
  ReportEntryPoints entry;
  // Once the controller is gone, generate and raise do nothing, export and print return an error,
  // the floating preview counts as not visible, and the zoom reads 50.
  entry.generate = [self](QWidget*) {
    if (self) self->Generate();
  };
  entry.export_report = [self](const std::string& path, ReportFormat format) -> Status {
    if (!self) return Error{"Cannot write the report to " + path + ": the report is closed."};
    return self->Export(path, format);
  };
  entry.print = [self]() -> Status {
    if (!self) return Error{"Cannot print: the report is closed."};
    return self->PrintThroughReportSystem();
  };
  entry.print_with_dialog = [self]() -> Status {
    if (!self) return Error{"Cannot print: the report is closed."};
    return self->PrintWithPrinterDialog();
  };
  entry.floating_preview_visible = [self] { return self && self->FloatingPreviewVisible(); };
  entry.raise_floating_preview = [self] {
    if (self) self->RaiseFloatingPreview();
  };
  entry.preview_zoom = [self] { return self ? self->page()->preview()->zoom() : 50.0; };
  entry.set_preview_zoom = [self](double zoom) {
    if (self) self->page()->preview()->SetZoom(zoom);
  };
  return entry;
}

ReportInputs ReportController::Inputs() const {
  ReportInputs inputs = session_.MakeReportInputs();
  inputs.show_message = [this](std::string_view message) {
    dialogs_.ShowMessage(std::string(message));
  };
  return inputs;
}

QWidget* ReportController::StatusParent() const {
  return page_ ? page_->window() : nullptr;
}

void ReportController::Generate() {
  ReportStatus status(StatusParent());
  // The preview gets the new shared report. Whoever still holds the old pointer keeps that report
  // alive.
  report_ = std::make_shared<const RecordedReport>(
      GenerateReport(Inputs(), orientation_, printer_.paper(), status.Generating()));
  // ShowReportViewAndGenerate compares this count to see whether showing the view already
  // generated.
  ++generation_count_;
  if (page_) {
    page_->preview()->SetReport(report_);
    // The document's kind can differ between generations, so the Layout button is re-checked each
    // time.
    page_->tool_bar()->layout_button()->setEnabled(
        HasReportLayoutOptions(session_.document().kind()));
  }
  emit ReportGenerated();
}

Status ReportController::Export(const std::string& path, ReportFormat format) {
  // A file has no printer to decide its paper: the system's paper does.
  ReportStatus status(StatusParent());
  // The exported report is not stored in `report_`, so the preview stays as it was.
  const RecordedReport report =
      GenerateReport(Inputs(), printer_.orientation(), SystemPaper(), status.Generating());
  return ExportReport(
      report, PathFromUtf8(path),
      format == ReportFormat::kPdf ? ReportFileFormat::kPdf : ReportFileFormat::kHtml);
}

Status ReportController::PrintThroughReportSystem() {
  ReportStatus status(StatusParent());
  const RecordedReport report =
      GenerateReport(Inputs(), printer_.orientation(), printer_.paper(), status.Generating());
  return printer_.Print(report, status.Printing());
}

Status ReportController::PrintWithPrinterDialog() {
  // A cancelled printer dialog is not an error: Ok is returned and nothing is printed.
  if (!report_dialogs_.ChoosePrinter(printer_.printer())) return Status::Ok();
  return PrintThroughReportSystem();
}

bool ReportController::FloatingPreviewVisible() const {
  return docking_->floating_visible();
}

bool ReportController::ReportShowing() const {
  // The page counts only while it holds the content (not floated) and is visible.
  return FloatingPreviewVisible() || (page_ && page_->holds_content() && page_->isVisible());
}

void ReportController::ShowReportViewAndGenerate() {
  // Showing the Report view may generate the report already; once is enough.
  const int before = generation_count_;
  emit ReportViewRequested();
  // Example: the count is 3 before the signal. If showing the view generated, the count is now 4
  // and nothing more runs; otherwise Generate runs here.
  if (generation_count_ == before) Generate();
}

void ReportController::PrintOptions() {
  // The report is generated again only after the set-up was accepted, so the preview follows the
  // new paper.
  if (report_dialogs_.SetUpPrinter(printer_.printer())) Generate();
}

void ReportController::PrintRecorded() {
  // A report with no pages is generated first. A printing failure is shown in an error box, not
  // returned.
  if (report_->PageCount() == 0) Generate();
  ReportStatus status(StatusParent());
  const Status printed = printer_.Print(*report_, status.Printing());
  if (!printed) dialogs_.ShowError(printed.error().message);
}

void ReportController::ChooseRoleFont(FontRole role) {
  ReportFonts& fonts = session_.fonts();
  const RoleFont& current = fonts.role(role);
  // A cancelled dialog leaves the fonts unchanged, but the Report view is still shown and
  // regenerated.
  if (const auto chosen = report_dialogs_.ChooseFont(
          FontChoice{ToDialogFont(current), ToQColor(current.font.color)})) {
    RoleFont changed = FromDialogFont(chosen->font, current);
    // The colour comes from the dialog's colour button, not from the font.
    changed.font.color = FromQColor(chosen->color);
    fonts.SetRole(role, changed);
  }
  ShowReportViewAndGenerate();
}

void ReportController::SaveFonts() {
  const Result<std::filesystem::path> saved = session_.SaveFonts();
  // A failed save shows the error. A successful one reports the path through StatusMessage.
  if (!saved) {
    dialogs_.ShowError(saved.error().message);
    return;
  }
  emit StatusMessage(QStringLiteral("Report fonts saved to ") + ToQString(Utf8FromPath(*saved)));
}

void ReportController::StepTextSize(int step) {
  const auto size = session_.fonts().StepTextSize(step);
  // An empty result leaves the tooltip and the report as they are.
  if (!size) return;
  if (page_) page_->tool_bar()->SetFontSizeToolTip(ToQString(FontSizeToolTip(*size)));
  // A report that is not on screen is not regenerated.
  if (ReportShowing()) Generate();
}

void ReportController::SetLandscape(bool landscape) {
  if (page_) {
    QCheckBox* box = page_->tool_bar()->landscape_box();
    // The box is updated only when it differs from `landscape`.
    if (box->isChecked() != landscape) {
      // Its toggled signal would come back here.
      const QSignalBlocker blocker(box);
      box->setChecked(landscape);
    }
  }
  // Only Generate reads `orientation_`. Export and printing take the printer's orientation.
  orientation_ = landscape ? PageOrientation::kLandscape : PageOrientation::kPortrait;
  Generate();
}

void ReportController::RequestLayout() {
  const auto kind = session_.document().kind();
  // The button may still be enabled from a generation for another kind, so the kind is checked
  // again here.
  if (HasReportLayoutOptions(kind)) emit LayoutRequested(*kind);
}

void ReportController::FloatOrDock() {
  docking_->FloatOrDock();
}

void ReportController::RaiseFloatingPreview() {
  // A hidden floating window is not raised or activated.
  if (!FloatingPreviewVisible()) return;
  floating_->raise();
  floating_->activateWindow();
}

}  // namespace qx::ui
