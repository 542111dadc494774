#include "ui/kind_pages.h"

#include <QPushButton>

#include "session/session.h"
#include "ui/button_bar.h"
#include "ui/main_window.h"
#include "ui/report/report_controller.h"
#include "ui/report/report_page.h"
#include "ui/sieve/sieve_data_page.h"

namespace qx::ui {
namespace {

ReportController* InstallReport(MainWindow& window, Session& session, Dialogs& dialogs,
                                ReportDialogs* report_dialogs) {
  auto* controller = new ReportController(session, dialogs, report_dialogs, &window);
  window.SetReportContent(controller->page());
  window.SetReportEntryPoints(controller->EntryPoints());
  QObject::connect(controller, &ReportController::ReportViewRequested, &window,
                   &MainWindow::ReportF71Click);
  QObject::connect(controller, &ReportController::HeadingsViewRequested, &window,
                   &MainWindow::HeadingsF81Click);
  QObject::connect(controller, &ReportController::FloatingChanged, &window,
                   [&window](bool on) { window.button_bar()->refresh_button()->setVisible(on); });
  return controller;
}

// The document's page of a kind as the kind's own page type. The domain's
// list of kinds makes each page, so a wrong type is a programming error,
// caught here when the window starts (std::bad_cast).
template <typename Page>
Page& DomainPage(Session& session, TestKind kind) {
  return dynamic_cast<Page&>(session.document().page(kind));
}

void InstallSieve(MainWindow& window, Session& session, Dialogs& dialogs,
                  ReportController& report) {
  auto* sieve = new SieveDataPage(DomainPage<sieve::SievePage>(session, TestKind::kSieve), session,
                                  dialogs, &window);
  window.SetDataPage(TestKind::kSieve, sieve);
  QObject::connect(&window, &MainWindow::DocumentReplaced, sieve, [sieve] {
    sieve->CloseOptionsWindow();
    sieve->Refresh();
  });
  QObject::connect(sieve, &SieveDataPage::refreshViewsRequested, &window,
                   &MainWindow::RefreshCurrentView);
  QObject::connect(&report, &ReportController::LayoutRequested, sieve, [sieve](TestKind kind) {
    if (kind == TestKind::kSieve) sieve->ConfigureClick();
  });
}

}  // namespace

void InstallPages(MainWindow& window, Session& session, Dialogs& dialogs,
                  ReportDialogs* report_dialogs) {
  ReportController* report = InstallReport(window, session, dialogs, report_dialogs);
  InstallSieve(window, session, dialogs, *report);
}

}  // namespace qx::ui
