// The main window's option commands: units of measure, the company text, the
// signature menu, the workspace selector and the "Date" button.
#include <QAction>
#include <QComboBox>

#include "core/workspace/company_text.h"
#include "core/workspace/unit_system.h"
#include "ui/button_bar.h"
#include "ui/date_entry.h"
#include "ui/dialogs.h"
#include "ui/home_page.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

namespace qx::ui {

// The target widget is read before the date dialog opens. The picked date is written into that
// widget as display text, and a cancelled dialog writes nothing.
void MainWindow::Button13Click() {
  QWidget* target = date_tracker_->target();
  const std::optional<Date> picked = dialogs_.PickDate(Today());
  if (!picked) return;
  WriteDateInto(target, ToQString(FormatDisplayDate(*picked)));
}

// SwitchUnitSystem may change configuration.unit_system in place, and its bool says whether the
// system actually changed. The menu checks are then set from the stored value, whether the switch
// succeeded or failed.
void MainWindow::Imperial1Click(UnitSystem clicked) {
  WorkspaceConfiguration& configuration = session_.configuration();
  const Result<bool> switched =
      SwitchUnitSystem(configuration.unit_system, clicked, session_.paths());
  // The radio group has already moved the check; it follows the outcome.
  menus_.metric->setChecked(configuration.unit_system == UnitSystem::kMetric);
  menus_.imperial->setChecked(configuration.unit_system == UnitSystem::kImperial);
  // An error is shown only after the checks have been set back from the stored value.
  if (!switched) {
    dialogs_.ShowError(switched.error().message);
    return;
  }
  // The report is drawn again only when the system really changed and the report is showing.
  // Clicking the system already in use redraws nothing.
  if (switched.value() && ReportShowing()) GenerateReport();
}

void MainWindow::CompanyName1Click() {
  WorkspaceConfiguration& configuration = session_.configuration();
  // A cancelled dialog leaves the company text and its file untouched.
  const std::optional<std::string> text = dialogs_.EditCompanyText(configuration.company_text);
  if (!text) return;
  // The edit holds for this run even when it could not be stored.
  configuration.company_text = *text;
  const Status saved = SaveCompanyText(session_.paths(), *text);
  if (!saved) dialogs_.ShowError(saved.error().message);
  // The report is regenerated only while the Report page is the current view.
  if (view_ == View::kReport) GenerateReport();
}

void MainWindow::SignatureClick(const std::string& name) {
  document().set_current_signature(name);
  if (ReportShowing()) GenerateReport();
}

void MainWindow::ComboBox2Change(int index) {
  const WorkspaceList& list = session_.workspace_list();
  // An index outside the workspace list is ignored, such as the -1 a cleared combo box reports.
  if (index < 0 || static_cast<std::size_t>(index) >= list.folders.size()) return;
  WorkspaceLoadRequest request;
  request.selected_workspace = list.folders[static_cast<std::size_t>(index)];
  request.report_showing = ReportShowing();
  session_.LoadWorkspace(request);
  // Later Open and Save dialogs start in the folder of the workspace just loaded.
  last_folder_ = session_.paths().workspace_folder;
  SyncWorkspace();
  // Pages connected to WorkspaceLoaded pick up the new settings before the report is regenerated.
  emit WorkspaceLoaded();
  if (ReportShowing()) GenerateReport();
  // Load problems are shown last, once the window already shows whatever did load.
  ShowLoadProblems();
}

// Brings the unit checks, the signature menu and the letterhead in line with the session's current
// configuration, such as after a workspace load.
void MainWindow::SyncWorkspace() {
  const WorkspaceConfiguration& configuration = session_.configuration();
  menus_.metric->setChecked(configuration.unit_system == UnitSystem::kMetric);
  menus_.imperial->setChecked(configuration.unit_system == UnitSystem::kImperial);
  RebuildSignatureMenu(menus_, configuration.signatures, document().current_signature(),
                       configuration.signature_menu_enabled);
  // A letterhead that was not found is passed to the Home page as an empty QString.
  home_page_->SetLetterhead(
      configuration.letterhead.found ? ToQString(configuration.letterhead.path) : QString());
}

void MainWindow::ShowLoadProblems() {
  const std::vector<Error>& problems = session_.load_problems();
  // All load problems go into one joined error message rather than one dialog each.
  if (!problems.empty()) dialogs_.ShowError(JoinErrorMessages(problems));
}

}  // namespace qx::ui
