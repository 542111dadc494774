// The main window's file commands: File > New > kind, Open, Save, Save As,
// Print, the Home page's file lists, and the question about unsaved changes
// that guards every command that would drop them.
#include <filesystem>
#include <system_error>

#include "core/base/safe_save.h"
#include "core/workspace/file_io.h"
#include "ui/dialogs.h"
#include "ui/file_filters.h"
#include "ui/main_window.h"

namespace qx::ui {
namespace {

std::string NameWithoutFolder(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(PathFromUtf8(path), error);
}

std::string ReplaceQuestion(const std::string& path) {
  return NameWithoutFolder(path) + " already exists.\nDo you want to replace it?";
}

}  // namespace

bool MainWindow::MaybeSaveChanges() {
  Document& doc = document();
  if (!doc.modified()) return true;
  const std::string name =
      doc.file_name().empty() ? std::string("the new test") : NameWithoutFolder(doc.file_name());
  switch (dialogs_.AskSaveChanges("Save changes to " + name + "?")) {
    case SaveChangesAnswer::kSave:
      // Exporting the report from the save dialog does not keep the test.
      return Save1Click() && !doc.modified();
    case SaveChangesAnswer::kDiscard:
      return true;
    case SaveChangesAnswer::kCancel:
      return false;
  }
  return false;
}

void MainWindow::KindMenuClick(TestKind kind) {
  if (!MaybeSaveChanges()) {
    SyncKindMenu();
    return;
  }
  document().SelectKind(kind, Document::Selection::kFromMenu);
  open_filter_entry_ = InfoOf(kind).open_filter_entry;
  SyncFromDocument();
  AfterReset(/*opening_file=*/false);
}

std::string MainWindow::StartFolder() const {
  return last_folder_;
}

void MainWindow::RememberFolder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash != std::string::npos) last_folder_ = path.substr(0, slash + 1);
}

bool MainWindow::Open1Click() {
  std::string path;
  if (!quick_load_name_.empty()) {
    path = std::move(quick_load_name_);
    quick_load_name_.clear();
  } else {
    FileDialogRequest request;
    request.title = "Open";
    request.folder = StartFolder();
    request.filters = ToQtFilters(OpenFilter());
    request.selected_filter = open_filter_entry_ - 1;
    const std::optional<FileChoice> choice = dialogs_.ChooseOpenFile(request);
    if (!choice) return false;
    open_filter_entry_ = choice->selected_filter + 1;
    path = choice->path;
  }
  if (!MaybeSaveChanges()) return false;
  return OpenFile(path);
}

bool MainWindow::QuickLoad(const std::string& path) {
  quick_load_name_ = path;
  return Open1Click();
}

void MainWindow::Listfiles(int entry) {
  open_filter_entry_ = entry;
  FileDialogRequest request;
  request.title = "Open";
  request.folder = StartFolder();
  request.filters = ToQtFilters(OpenFilter());
  request.selected_filter = entry - 1;
  const std::optional<FileChoice> choice = dialogs_.ChooseOpenFile(request);
  if (!choice) return;
  open_filter_entry_ = choice->selected_filter + 1;
  QuickLoad(choice->path);
}

bool MainWindow::OpenFile(const std::string& path) {
  RememberFolder(path);
  const OpenOutcome outcome = document().Open(PathFromUtf8(path));
  if (const auto kind = document().kind()) open_filter_entry_ = InfoOf(*kind).open_filter_entry;
  SyncFromDocument();
  AfterReset(/*opening_file=*/true);
  if (outcome.result == OpenOutcome::Result::kFailed) dialogs_.ShowError(outcome.message);
  RefreshCurrentView();
  return outcome.result != OpenOutcome::Result::kFailed;
}

bool MainWindow::WriteDocument(const std::string& path) {
  // The document takes the new name only once the file is written, so a
  // refused or failed save leaves the title and the file name as they were.
  auto saved = document().SaveAs(path);
  UpdateTitle();
  if (!saved) {
    dialogs_.ShowError(saved.error().message);
    return false;
  }
  if (!saved.value().written) return false;
  const std::vector<std::string>& warnings = saved.value().warnings;
  if (!warnings.empty()) {
    // Values that will not read back as typed, and steps after the save
    // (defaults files) that failed.
    std::string text = "The test was saved. Please note:";
    for (const std::string& warning : warnings)
      text += "\n" + warning;
    dialogs_.ShowMessage(text);
  }
  return true;
}

bool MainWindow::ExportFromSaveDialog(const SaveTarget& target) {
  const ReportFormat format =
      target.kind == SaveTarget::Kind::kPdf ? ReportFormat::kPdf : ReportFormat::kHtml;
  const Status exported = ExportReport(Utf8FromPath(target.path), format);
  if (!exported) dialogs_.ShowError(exported.error().message);
  return exported.ok();
}

bool MainWindow::Save1Click() {
  Document& doc = document();
  if (doc.file_name().empty()) return SaveWithDialog();
  // A name preset from new.txt was never chosen in the save dialog, so
  // nobody has agreed yet to replace a file of that name.
  if (doc.file_name_is_preset() && FileExists(doc.file_name()) &&
      !dialogs_.AskYesNo(ReplaceQuestion(doc.file_name()))) {
    return false;
  }
  return WriteDocument(doc.file_name());
}

bool MainWindow::SaveAs1Click() {
  return SaveWithDialog();
}

bool MainWindow::SaveWithDialog() {
  Document& doc = document();
  FileDialogRequest request;
  request.title = "Save As";
  request.folder = StartFolder();
  request.file_name = doc.ProposedSaveName();
  if (const auto kind = doc.kind()) {
    request.filters = ToQtFilters(SaveFilter(*kind));
    request.selected_filter = 0;
    request.default_suffix = std::string(InfoOf(*kind).extension);
  } else {
    request.filters = ToQtFilters(OpenFilter());
    request.selected_filter = kOpenFilterAllEntry - 1;
  }
  const std::optional<FileChoice> choice = dialogs_.ChooseSaveFile(request);
  if (!choice) return false;
  RememberFolder(choice->path);

  const SaveTarget target = doc.ResolveSaveName(PathFromUtf8(choice->path));
  // An exported report leaves the test's own file name as it was.
  if (target.kind != SaveTarget::Kind::kDataFile) return ExportFromSaveDialog(target);
  // With no kind there is no format to write the test in.
  if (!doc.kind()) return false;
  const std::string path = Utf8FromPath(target.path);
  // The dialog asked about the name it was given, not about the one with the
  // kind's extension added.
  if (path != choice->path && FileExists(path) && !dialogs_.AskYesNo(ReplaceQuestion(path))) {
    return false;
  }
  return WriteDocument(path);
}

void MainWindow::Print1Click() {
  const Status printed = report_entry_points_.print_with_dialog
                             ? report_entry_points_.print_with_dialog()
                             : PrintReport();
  if (!printed) dialogs_.ShowError(printed.error().message);
}

void MainWindow::ApplyNewTxtPreset() {
  if (const auto preset = session_.ReadNewTxtPreset()) ApplyNewTxt(document(), *preset);
  SyncFromDocument();
  ShowView(View::kHeadings);
}

}  // namespace qx::ui
