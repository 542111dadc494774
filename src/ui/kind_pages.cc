#include "ui/kind_pages.h"

#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include "session/session.h"
#include "ui/asphalt/asphalt_data_page.h"
#include "ui/atterberg/atterberg_data_page.h"
#include "ui/button_bar.h"
#include "ui/concrete/concrete_data_page.h"
#include "ui/coring/coring_data_page.h"
#include "ui/data_page.h"
#include "ui/densities/densities_data_page.h"
#include "ui/hydrometer/hydrometer_data_page.h"
#include "ui/log/log_data_page.h"
#include "ui/main_window.h"
#include "ui/proctor/proctor_data_page.h"
#include "ui/report/report_controller.h"
#include "ui/report/report_page.h"
#include "ui/sieve/sieve_data_page.h"

namespace qx::ui {
namespace {

// Long enough to read a folder path.
constexpr int kStatusMessageMilliseconds = 10000;

using PageCreator = DataPage* (*)(TestKind kind, Session& session, Dialogs& dialogs,
                                  QWidget* parent);

// A window page over the document's page of its kind, as the kind's own page
// type. The domain's list of kinds makes each page, so a wrong type is a
// programming error, caught here when the window starts (std::bad_cast).
template <typename Page, typename KindPageType>
DataPage* Create(TestKind kind, Session& session, Dialogs& dialogs, QWidget* parent) {
  auto& domain_page = dynamic_cast<KindPageType&>(session.document().page(kind));
  return new Page(domain_page, session, dialogs, parent);
}

// The kinds whose data page has been built, one line each; the other kinds
// keep the window's empty page.
struct PageEntry {
  TestKind kind;
  PageCreator create;
};
constexpr PageEntry kDataPages[] = {
    {TestKind::kSieve, &Create<SieveDataPage, sieve::SievePage>},
    {TestKind::kAtterberg, &Create<AtterbergDataPage, atterberg::AtterbergPage>},
    {TestKind::kCoring, &Create<CoringDataPage, coring::CoringPage>},
    {TestKind::kHydrometer, &Create<HydrometerDataPage, hydrometer::HydrometerPage>},
    {TestKind::kProctor, &Create<ProctorDataPage, proctor::ProctorPage>},
    {TestKind::kDensities, &Create<DensitiesDataPage, densities::DensitiesPage>},
    {TestKind::kConcrete, &Create<ConcreteDataPage, concrete::ConcretePage>},
    {TestKind::kAsphalt, &Create<AsphaltDataPage, asphalt::AsphaltPage>},
    {TestKind::kLog, &Create<LogDataPage, borehole::LogPage>},
};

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
  QObject::connect(controller, &ReportController::StatusMessage, &window,
                   [&window](const QString& text) {
                     window.statusBar()->showMessage(text, kStatusMessageMilliseconds);
                   });
  return controller;
}

// Every data page is driven the same way by the window and the report.
void InstallDataPage(MainWindow& window, ReportController& report, TestKind kind, DataPage* page) {
  window.SetDataPage(kind, page);
  AddKindCommands(window.menuBar(), kind, page->MenuCommands());
  QObject::connect(&window, &MainWindow::DocumentReplaced, page, [page] {
    page->CloseWindows();
    page->Refresh();
  });
  QObject::connect(&window, &MainWindow::WorkspaceLoaded, page, [page] { page->Refresh(); });
  QObject::connect(page, &DataPage::refreshViewsRequested, &window,
                   &MainWindow::RefreshCurrentView);
  QObject::connect(&report, &ReportController::LayoutRequested, page, [page, kind](TestKind asked) {
    if (asked == kind) page->OpenReportOptions();
  });
}

}  // namespace

void InstallPages(MainWindow& window, Session& session, Dialogs& dialogs,
                  ReportDialogs* report_dialogs) {
  ReportController* report = InstallReport(window, session, dialogs, report_dialogs);
  for (const PageEntry& entry : kDataPages) {
    InstallDataPage(window, *report, entry.kind,
                    entry.create(entry.kind, session, dialogs, &window));
  }
  // The menu bar offers the current kind's own commands only.
  const auto show_kind_commands = [&window] {
    ShowKindCommands(window.menuBar(), window.document().kind());
  };
  QObject::connect(&window, &MainWindow::DocumentReplaced, &window, show_kind_commands);
  show_kind_commands();
  // The density column layout is the workspace's, written when the program
  // ends with the widths the grid has then.
  ProgramEndHooks hooks;
  hooks.write_density_labels = [&session] {
    const auto& page = dynamic_cast<const densities::DensitiesPage&>(
        session.document().page(TestKind::kDensities));
    return page.SaveLayoutFile();
  };
  // The log layout is the workspace's too, written as it is then.
  hooks.write_log_config = [&session] {
    const auto& page =
        dynamic_cast<const borehole::LogPage&>(session.document().page(TestKind::kLog));
    return page.SaveLayoutFile();
  };
  window.SetProgramEndHooks(std::move(hooks));
}

}  // namespace qx::ui
