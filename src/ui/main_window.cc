// The main window: its pages, views, report doors, first showing and closing.
#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/button_bar.h"
#include "ui/command_line_runner.h"
#include "ui/date_entry.h"
#include "ui/dialogs.h"
#include "ui/headings_page.h"
#include "ui/home_page.h"
#include "ui/qt_text.h"
#include "ui/search/search_window.h"

namespace qx::ui {
namespace {

constexpr int kStartWidth = 1000;
constexpr int kStartHeight = 720;

}  // namespace

// Menus and pages are built before ConnectCommands, because it connects the actions and buttons
// they create. The workspace selector is then filled from the session's list.
MainWindow::MainWindow(Session& session, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), session_(session), dialogs_(dialogs) {
  setObjectName(QStringLiteral("MainWindow"));
  menus_ = BuildMainMenus(menuBar(), this);
  BuildPages();
  ConnectCommands();
  date_tracker_ = new DateTargetTracker(this);
  last_folder_ = session_.paths().workspace_folder;

  const WorkspaceList& list = session_.workspace_list();
  QComboBox* selector = button_bar_->company_selector();
  for (const std::string& folder : list.folders)
    selector->addItem(ToQString(folder));
  selector->setCurrentIndex(static_cast<int>(list.selected));
  selector->setVisible(list.selector_visible);
  // QComboBox::activated fires only when the user makes a choice, so setting the current index
  // above does not call ComboBox2Change.
  connect(selector, &QComboBox::activated, this, &MainWindow::ComboBox2Change);

  SyncWorkspace();
  UpdateTitle();
  resize(kStartWidth, kStartHeight);
}

MainWindow::~MainWindow() = default;

void MainWindow::SetReportContent(QWidget* content) {
  report_placeholder_->hide();
  report_page_->layout()->addWidget(content);
}

void MainWindow::BuildPages() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The page stack gets a stretch of 1, so it takes all the height above the button bar.
  pages_ = new QStackedWidget(central);
  button_bar_ = new ButtonBar(central);
  layout->addWidget(pages_, 1);
  layout->addWidget(button_bar_);
  setCentralWidget(central);

  home_page_ = new HomePage(pages_);
  pages_->addWidget(home_page_);

  headings_page_ = new HeadingsPage(document(), pages_);
  // The stack holds the scroll area, not the headings page itself, which is why views switch to
  // headings_scroll_.
  headings_scroll_ = new QScrollArea(pages_);
  headings_scroll_->setObjectName(QStringLiteral("HeadingsScroll"));
  headings_scroll_->setWidgetResizable(true);
  headings_scroll_->setFrameShape(QFrame::NoFrame);
  headings_scroll_->setWidget(headings_page_);
  pages_->addWidget(headings_scroll_);

  report_page_ = new QWidget(pages_);
  report_page_->setObjectName(QStringLiteral("Report"));
  auto* report_layout = new QVBoxLayout(report_page_);
  report_placeholder_ =
      new QLabel(QStringLiteral("The report of the open test is shown here."), report_page_);
  report_placeholder_->setAlignment(Qt::AlignCenter);
  report_layout->addWidget(report_placeholder_);
  pages_->addWidget(report_page_);

  auto* printing = new QLabel(QStringLiteral("Printing"), pages_);
  printing->setObjectName(QStringLiteral("Printing"));
  printing->setAlignment(Qt::AlignCenter);
  printing_page_ = printing;
  pages_->addWidget(printing_page_);

  // One empty placeholder page per kind, named after its data page; SetDataPage later swaps in the
  // real page at the same index.
  for (const KindInfo& info : AllKinds()) {
    auto* page = new QWidget(pages_);
    page->setObjectName(ToQString(info.data_page));
    data_pages_[static_cast<std::size_t>(info.kind)] = page;
    pages_->addWidget(page);
  }
  pages_->setCurrentWidget(home_page_);
}

void MainWindow::ConnectCommands() {
  for (const KindInfo& info : AllKinds()) {
    const TestKind kind = info.kind;
    // The kind is captured by value, so each menu item opens its own kind.
    connect(menus_.kind_action(kind), &QAction::triggered, this,
            [this, kind] { KindMenuClick(kind); });
  }
  connect(menus_.open, &QAction::triggered, this, &MainWindow::Open1Click);
  connect(menus_.save, &QAction::triggered, this, &MainWindow::Save1Click);
  connect(menus_.save_as, &QAction::triggered, this, &MainWindow::SaveAs1Click);
  connect(menus_.print, &QAction::triggered, this, &MainWindow::Print1Click);
  connect(menus_.exit, &QAction::triggered, this, &QWidget::close);
  connect(menus_.search, &QAction::triggered, this, &MainWindow::Search1Click);
  connect(button_bar_->search_button(), &QPushButton::clicked, this, &MainWindow::Search1Click);

  connect(menus_.data, &QAction::triggered, this, &MainWindow::DataF61Click);
  connect(menus_.report, &QAction::triggered, this, &MainWindow::ReportF71Click);
  connect(menus_.headings, &QAction::triggered, this, &MainWindow::HeadingsF81Click);
  connect(menus_.home, &QAction::triggered, this, &MainWindow::Home1Click);

  connect(menus_.metric, &QAction::triggered, this,
          [this] { Imperial1Click(UnitSystem::kMetric); });
  connect(menus_.imperial, &QAction::triggered, this,
          [this] { Imperial1Click(UnitSystem::kImperial); });
  connect(menus_.company_name, &QAction::triggered, this, &MainWindow::CompanyName1Click);
  connect(menus_.signature_group, &QActionGroup::triggered, this,
          [this](QAction* action) { SignatureClick(ToStdString(action->data().toString())); });

  connect(button_bar_->open_button(), &QPushButton::clicked, this, &MainWindow::Open1Click);
  connect(button_bar_->save_button(), &QPushButton::clicked, this, &MainWindow::Save1Click);
  connect(button_bar_->data_button(), &QPushButton::clicked, this, &MainWindow::DataF61Click);
  connect(button_bar_->report_button(), &QPushButton::clicked, this, &MainWindow::ReportF71Click);
  connect(button_bar_->headings_button(), &QPushButton::clicked, this,
          &MainWindow::HeadingsF81Click);
  connect(button_bar_->home_button(), &QPushButton::clicked, this, &MainWindow::Home1Click);
  connect(button_bar_->date_button(), &QPushButton::clicked, this, &MainWindow::Button13Click);
  connect(button_bar_->refresh_button(), &QPushButton::clicked, this,
          &MainWindow::RefreshButtonClick);

  connect(home_page_, &HomePage::ListFilesRequested, this, &MainWindow::Listfiles);
}

// ---- Report engine and data pages ----

void MainWindow::SetReportEntryPoints(ReportEntryPoints entry_points) {
  report_entry_points_ = std::move(entry_points);
}

void MainWindow::GenerateReport() {
  // Without a generator, asking for the report does nothing.
  if (report_entry_points_.generate) report_entry_points_.generate(report_page_);
}

Status MainWindow::ExportReport(const std::string& path, ReportFormat format) {
  if (!report_entry_points_.export_report) {
    // Without an export entry point, the error names the path that could not be written.
    return Error{"Cannot write the report to " + path + ": report export is not available."};
  }
  return report_entry_points_.export_report(path, format);
}

void MainWindow::ShowPrintingPage() {
  // A print run is not a start of the program: no settings, Home page or
  // load messages, only the page that says what is happening.
  shown_before_ = true;
  // ExcludeUserInputEvents lets the "Printing" page paint before the print run goes on, without
  // running clicks or keys meanwhile.
  pages_->setCurrentWidget(printing_page_);
  show();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Status MainWindow::PrintReport() {
  if (!report_entry_points_.print) return Error{"Cannot print: printing is not available."};
  return report_entry_points_.print();
}

// Swaps a kind's page in place. The new page takes the old one's index in the stack, stays current
// if the old one was, and the old page is deleted later through the event loop.
void MainWindow::SetDataPage(TestKind kind, QWidget* page) {
  QWidget*& slot = data_pages_[static_cast<std::size_t>(kind)];
  const int index = pages_->indexOf(slot);
  const bool current = pages_->currentWidget() == slot;
  pages_->removeWidget(slot);
  slot->deleteLater();
  slot = page;
  pages_->insertWidget(index, page);
  if (current) pages_->setCurrentWidget(page);
}

bool MainWindow::FloatingPreviewVisible() const {
  // With no hook set, no floating preview counts as visible.
  return report_entry_points_.floating_preview_visible &&
         report_entry_points_.floating_preview_visible();
}

bool MainWindow::ReportShowing() const {
  // The report counts as showing in the report view, or whenever the floating preview is visible
  // in any view.
  return view_ == View::kReport || FloatingPreviewVisible();
}

// ---- Views ----

void MainWindow::SyncViewChecks() {
  // Home is only the starting value; every View case sets its own action.
  QAction* checked = menus_.home;
  switch (view_) {
    case View::kHome:
      checked = menus_.home;
      break;
    case View::kHeadings:
      checked = menus_.headings;
      break;
    case View::kData:
      checked = menus_.data;
      break;
    case View::kReport:
      checked = menus_.report;
      break;
  }
  checked->setChecked(true);
}

void MainWindow::ShowDataPage() {
  // Does nothing while the document has no kind.
  if (const auto kind = document().kind()) pages_->setCurrentWidget(data_page(*kind));
}

void MainWindow::ShowView(View view) {
  switch (view) {
    case View::kHeadings:
      if (view_ != View::kHeadings) {
        view_ = View::kHeadings;
        pages_->setCurrentWidget(headings_scroll_);
      }
      break;
    case View::kData:
      // With no kind there is no data page to show.
      if (view_ != View::kData && document().kind()) {
        view_ = View::kData;
        ShowDataPage();
      }
      break;
    case View::kReport:
      // While the floating preview is visible, it is raised instead of switching the main page,
      // and view_ is not changed. For example, from Data the view stays Data, SyncViewChecks moves
      // the check back from Report to Data, and the report is generated into the preview.
      if (FloatingPreviewVisible() && report_entry_points_.raise_floating_preview) {
        report_entry_points_.raise_floating_preview();
      }
      if (!FloatingPreviewVisible()) pages_->setCurrentWidget(report_page_);
      // A repeated Report request in the report view only re-shows the page; it does not generate
      // the report again.
      if (view_ == View::kReport) break;
      if (!FloatingPreviewVisible()) view_ = View::kReport;
      SyncViewChecks();
      GenerateReport();
      break;
    case View::kHome:
      if (view_ != View::kHome) {
        view_ = View::kHome;
        pages_->setCurrentWidget(home_page_);
      }
      break;
  }
  // The triggered radio action may have checked an item for a view that was refused, such as Data
  // with no kind; this puts the check back on view_.
  SyncViewChecks();
}

// Regenerates the report only when it is showing, and shows the data page again, since the
// document's kind may have changed.
void MainWindow::RefreshCurrentView() {
  if (ReportShowing()) GenerateReport();
  if (view_ == View::kData) ShowDataPage();
  if (view_ == View::kHeadings) pages_->setCurrentWidget(headings_scroll_);
}

void MainWindow::RefreshButtonClick() {
  // The refresh button only acts on the floating preview.
  if (FloatingPreviewVisible()) GenerateReport();
}

// ---- Document shown ----

void MainWindow::UpdateTitle() {
  setWindowTitle(ToQString(document().title()));
}

void MainWindow::SyncKindMenu() {
  const auto kind = document().kind();
  for (const KindInfo& info : AllKinds()) {
    // When the document has no kind, every kind item is set unchecked.
    menus_.kind_action(info.kind)->setChecked(kind && *kind == info.kind);
  }
}

void MainWindow::SyncFromDocument() {
  UpdateTitle();
  SyncKindMenu();
  headings_page_->RefreshFromDocument();
  // Emitted last, so listeners see the title, kind menu and headings already updated.
  emit DocumentReplaced();
}

void MainWindow::AfterReset(bool opening_file) {
  // Opening a file skips the refresh. A reset seen from Home moves on to Headings.
  if (!opening_file) RefreshCurrentView();
  if (view_ == View::kHome) ShowView(View::kHeadings);
}

// ---- Start and end ----

void MainWindow::FormShow() {
  // Settings are restored before Home is shown and load problems are reported; a pending command
  // line runs after that, and the headings are laid out last.
  RestoreSettings();
  ShowView(View::kHome);
  ShowLoadProblems();
  if (command_line_) {
    // Copied and cleared before it runs, so the command line is obeyed at most once.
    const CommandLine command = *command_line_;
    command_line_.reset();
    ObeyCommandLine(*this, command);
  }
  headings_page_->LayOutHeadings();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first show runs FormShow. ShowPrintingPage sets the flag beforehand, so a print run
  // skips it entirely.
  if (shown_before_) return;
  shown_before_ = true;
  FormShow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // When MaybeSaveChanges returns false, the close is ignored and the window stays open with
  // nothing saved.
  if (!MaybeSaveChanges()) {
    event->ignore();
    return;
  }
  // Settings are saved only once closing goes ahead.
  SaveSettingsAtEnd();
  // Hiding writes the search window's settings (and stops its rebuild).
  if (search_window_) search_window_->hide();
  event->accept();
}

}  // namespace qx::ui
