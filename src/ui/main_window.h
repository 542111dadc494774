// The main window: one document of one test kind, shown on the Home,
// Headings, Report and data pages, with the menus and the button bar that run
// every command on it. The window binds to the session's domain objects; the
// commands themselves (New, Open, Save, the workspace load, the settings)
// live in the domain and only their dialogs and messages live here.
#pragma once

#include <QMainWindow>

#include <array>
#include <optional>
#include <string>

#include "core/base/result.h"
#include "core/document/command_line.h"
#include "core/workspace/program_end.h"
#include "core/workspace/settings.h"
#include "session/session.h"
#include "ui/main_menus.h"
#include "ui/report_entry.h"

class QLabel;
class QStackedWidget;
class QScrollArea;

namespace qx::ui {

class ButtonBar;
class DateTargetTracker;
class Dialogs;
class HeadingsPage;
class HomePage;
class SearchWindow;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  enum class View { kHome, kHeadings, kData, kReport };

  MainWindow(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);
  ~MainWindow() override;

  // ---- Doors for the report engine and the kinds' data pages ----

  void SetReportEntryPoints(ReportEntryPoints entry_points);
  // Runs the report for the open document into the Report page.
  void GenerateReport();
  // Writes the report as PDF or HTML (Save As with a ".pdf" or ".html" name).
  Status ExportReport(const std::string& path, ReportFormat format);
  // Sends the report to the printer (File > Print, the "PRINT" command line).
  Status PrintReport();
  // The Report page, which the report engine fills with its preview.
  QWidget* report_page() const { return report_page_; }
  // Puts the report engine's page content in place of the placeholder.
  void SetReportContent(QWidget* content);
  // Replaces a kind's (empty) data page with the kind's own page.
  void SetDataPage(TestKind kind, QWidget* page);
  QWidget* data_page(TestKind kind) const { return data_pages_[static_cast<std::size_t>(kind)]; }

  // ---- Commands ----

  // File > New > kind: asks about unsaved changes, selects the kind and
  // starts an empty document.
  void KindMenuClick(TestKind kind);
  // Open: the quick-load name, or the open dialog.
  bool Open1Click();
  // Opens `path` without the dialog (command line, Home page, search window).
  // False when the file could not be read (or the user kept the open test).
  bool QuickLoad(const std::string& path);
  // Save: writes the document, asking for a name when it has none. True when
  // the test was written (or its report exported).
  bool Save1Click();
  bool SaveAs1Click();
  void Print1Click();
  // File > Search and the "Search" button: the search window, made on first
  // use with its settings.
  void Search1Click();
  SearchWindow* search_window();
  // The Home page's kind buttons: the open dialog on that filter entry.
  void Listfiles(int entry);

  void ShowView(View view);
  void DataF61Click() { ShowView(View::kData); }
  void ReportF71Click() { ShowView(View::kReport); }
  void HeadingsF81Click() { ShowView(View::kHeadings); }
  void Home1Click() { ShowView(View::kHome); }
  // After Open, New and settings changes: draw the current view again.
  void RefreshCurrentView();
  // The "Refresh" button: the floating preview's report drawn again.
  void RefreshButtonClick();

  // The "Date" button.
  void Button13Click();
  // Option > Metric / Imperial.
  void Imperial1Click(UnitSystem clicked);
  // Option > Company Name.
  void CompanyName1Click();
  // Tools > Digital Signature > name.
  void SignatureClick(const std::string& name);
  // The company selector: the workspace load of another workspace.
  void ComboBox2Change(int index);

  // Shown for the first time: settings, Home page, command line, headings.
  void FormShow();
  // The command line to obey when the window is first shown.
  void SetCommandLine(CommandLine command_line) { command_line_ = std::move(command_line); }
  // The "NEW" command line: new.txt presets the headings and the file name.
  void ApplyNewTxtPreset();
  // The "PRINT" command line's page: the window shows only "Printing" while
  // the report is printed.
  void ShowPrintingPage();

  // ---- State, for the program and for tests ----

  Session& session() { return session_; }
  Document& document() { return session_.document(); }
  View current_view() const { return view_; }
  int open_filter_entry() const { return open_filter_entry_; }
  const MainMenus& menus() const { return menus_; }
  ButtonBar* button_bar() const { return button_bar_; }
  HeadingsPage* headings_page() const { return headings_page_; }
  HomePage* home_page() const { return home_page_; }
  QStackedWidget* pages() const { return pages_; }
  QWidget* printing_page() const { return printing_page_; }
  const DateTargetTracker* date_target_tracker() const { return date_tracker_; }
  // Settings of other pages kept from the local settings file, written back
  // at program end.
  const LocalSettings& local_settings() const { return local_settings_; }
  // Writes the settings as the program does when it ends.
  void SaveSettingsAtEnd();
  // Writers of the Log and Densities pages' files at program end.
  void SetProgramEndHooks(ProgramEndHooks hooks) { program_end_hooks_ = std::move(hooks); }

 signals:
  // The document was emptied, read from a file or changed kind: data pages
  // show its grids afresh (DataPage::Refresh).
  void DocumentReplaced();
  // Another workspace was loaded: pages show the settings it brought.
  void WorkspaceLoaded();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPages();
  void ConnectCommands();
  // Unsaved changes: asks whether to save them first. False when the user
  // cancelled (or the save did not happen), so the command must stop.
  bool MaybeSaveChanges();
  // Reads a file into the document and shows it; false when it failed.
  bool OpenFile(const std::string& path);
  // Writes the document to its file name; shows errors and warnings.
  // Save As and Save without a file name: asks for the name first.
  bool SaveWithDialog();
  bool WriteDocument(const std::string& path);
  bool ExportFromSaveDialog(const SaveTarget& target);
  // Shows the document again after New, Open or a kind change.
  void SyncFromDocument();
  void SyncKindMenu();
  void SyncWorkspace();
  void UpdateTitle();
  void AfterReset(bool opening_file);
  bool ReportShowing() const;
  bool FloatingPreviewVisible() const;
  std::string StartFolder() const;
  void RememberFolder(const std::string& path);
  void ShowDataPage();
  void RestoreSettings();
  void SyncViewChecks();
  void ShowLoadProblems();

  Session& session_;
  Dialogs& dialogs_;
  ReportEntryPoints report_entry_points_;
  MainMenus menus_;
  ButtonBar* button_bar_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  HomePage* home_page_ = nullptr;
  HeadingsPage* headings_page_ = nullptr;
  QScrollArea* headings_scroll_ = nullptr;
  QWidget* report_page_ = nullptr;
  QLabel* report_placeholder_ = nullptr;
  QWidget* printing_page_ = nullptr;
  std::array<QWidget*, kKindCount> data_pages_{};
  DateTargetTracker* date_tracker_ = nullptr;
  SearchWindow* search_window_ = nullptr;

  View view_ = View::kHome;
  int open_filter_entry_ = kOpenFilterAllEntry;
  std::string quick_load_name_;
  std::string last_folder_;
  std::optional<CommandLine> command_line_;
  LocalSettings local_settings_;
  ProgramEndHooks program_end_hooks_;
  bool shown_before_ = false;
};

}  // namespace qx::ui
