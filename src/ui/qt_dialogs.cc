// The dialogs a user answers, on Qt's file dialogs and message boxes.
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/company_editor.h"
#include "ui/date_picker.h"
#include "ui/file_filters.h"
#include "ui/qt_text.h"

namespace qx::ui {
namespace {

// Every message box uses the application's display name as its title.
QString Caption() {
  return QApplication::applicationDisplayName();
}

// Open mode accepts only an existing file, while save mode accepts any name. The result is nullopt
// when the user cancels or when the accepted dialog has no selected file.
std::optional<FileChoice> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                        QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, ToQString(request.title), ToQString(request.folder));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  QStringList filters;
  for (const std::string& filter : request.filters)
    filters.push_back(ToQString(filter));
  dialog.setNameFilters(filters);
  // A negative or too large `selected_filter` is not used, so the dialog keeps its own choice of
  // entry.
  if (request.selected_filter >= 0 && request.selected_filter < filters.size()) {
    dialog.selectNameFilter(filters[request.selected_filter]);
  }
  // This is the request's fallback suffix. In save mode the selected entry's own suffix can
  // replace it.
  dialog.setDefaultSuffix(ToQString(request.default_suffix));
  if (mode == QFileDialog::AcceptSave) {
    // A name typed without extension takes the one of the selected entry
    // (".pdf" with "PDF File"), as the entry says what is written.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request](const QString& filter) {
          // When FilterSuffix gives nothing for the chosen entry, the request's default suffix
          // applies again.
          const std::string suffix = FilterSuffix(ToStdString(filter));
          dialog.setDefaultSuffix(ToQString(suffix.empty() ? request.default_suffix : suffix));
        });
    // selectNameFilter ran before the connection existed, so the handler never saw the first
    // entry. Its suffix is applied here instead.
    if (request.selected_filter >= 0 && request.selected_filter < filters.size()) {
      const std::string suffix = FilterSuffix(request.filters[request.selected_filter]);
      if (!suffix.empty()) dialog.setDefaultSuffix(ToQString(suffix));
    }
  }
  if (!request.file_name.empty()) dialog.selectFile(ToQString(request.file_name));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  FileChoice choice;
  choice.path = ToStdString(dialog.selectedFiles().front());
  // indexOf gives -1 for an entry that is not in the list; the request's index is then kept.
  // Example: with entries "PDF File" and "HTML File", choosing the second gives 1.
  choice.selected_filter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
  if (choice.selected_filter < 0) choice.selected_filter = request.selected_filter;
  return choice;
}

}  // namespace

std::optional<FileChoice> QtDialogs::ChooseOpenFile(const FileDialogRequest& request) {
  return RunFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> QtDialogs::ChooseSaveFile(const FileDialogRequest& request) {
  return RunFileDialog(parent_, request, QFileDialog::AcceptSave);
}

void QtDialogs::ShowMessage(const std::string& text) {
  QMessageBox::information(parent_, Caption(), ToQString(text));
}

void QtDialogs::ShowError(const std::string& text) {
  QMessageBox::critical(parent_, Caption(), ToQString(text));
}

// Save is the default button. Any answer other than Save or Discard becomes kCancel.
SaveChangesAnswer QtDialogs::AskSaveChanges(const std::string& text) {
  const auto answer = QMessageBox::question(
      parent_, Caption(), ToQString(text),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return SaveChangesAnswer::kSave;
  if (answer == QMessageBox::Discard) return SaveChangesAnswer::kDiscard;
  return SaveChangesAnswer::kCancel;
}

// No is the default button, and any answer but Yes gives false.
bool QtDialogs::AskYesNo(const std::string& text) {
  return QMessageBox::question(parent_, Caption(), ToQString(text),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

std::optional<Date> QtDialogs::PickDate(const Date& initial) {
  DatePickerDialog picker(parent_);
  picker.SetDate(initial);
  // A cancelled picker gives nullopt, so the caller keeps its own date.
  if (picker.exec() != QDialog::Accepted) return std::nullopt;
  return picker.PickedDate();
}

std::optional<std::string> QtDialogs::EditCompanyText(const std::string& company_text) {
  CompanyEditorDialog editor(parent_);
  editor.SetCompanyText(company_text);
  // A cancelled editor gives nullopt instead of the unchanged text.
  if (editor.exec() != QDialog::Accepted) return std::nullopt;
  return editor.CompanyText();
}

}  // namespace qx::ui
