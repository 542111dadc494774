// The dialogs a user answers, driven here as a user would: the file dialogs
// take the filters and proposed names they are given, and the save question
// offers Save, Discard and Cancel.
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include "core/document/test_kind.h"
#include "ui/file_filters.h"
#include "ui_test_support.h"

namespace qx::ui {
namespace {

// Runs `answer` on the modal dialog as soon as it is up.
template <typename DialogType>
void AnswerNextDialog(std::function<void(DialogType*)> answer) {
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<DialogType*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(dialog);
  });
}

class QtDialogsTest : public ::testing::Test {
 protected:
  FileDialogRequest SieveSaveRequest() const {
    FileDialogRequest request;
    request.title = "Save As";
    request.folder = folder_.folder();
    request.file_name = "P1-7";
    request.filters = ToQtFilters(SaveFilter(TestKind::kSieve));
    request.default_suffix = "siv";
    return request;
  }

  testing::WorkspaceCopy folder_;
  QtDialogs dialogs_;
};

TEST_F(QtDialogsTest, SaveDialogProposesTheNameWithTheKindsExtension) {
  AnswerNextDialog<QFileDialog>([](QFileDialog* dialog) {
    EXPECT_EQ(dialog->nameFilters().size(), 3);
    EXPECT_EQ(dialog->selectedNameFilter(), "Quarnix Sieve File (*.siv)");
    static_cast<QDialog*>(dialog)->accept();  // as the "Save" button does
  });
  const std::optional<FileChoice> choice = dialogs_.ChooseSaveFile(SieveSaveRequest());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->path, folder_.File("P1-7.siv"));
  EXPECT_EQ(choice->selected_filter, 0);
}

TEST_F(QtDialogsTest, ChoosingThePdfEntryGivesAPdfName) {
  AnswerNextDialog<QFileDialog>([](QFileDialog* dialog) {
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    // What the box sends when the user picks its second entry.
    types->setCurrentIndex(1);
    emit types->activated(1);
    emit types->textActivated(types->itemText(1));
    static_cast<QDialog*>(dialog)->accept();  // as the "Save" button does
  });
  const std::optional<FileChoice> choice = dialogs_.ChooseSaveFile(SieveSaveRequest());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->path, folder_.File("P1-7.pdf"));
  EXPECT_EQ(choice->selected_filter, 1);
}

TEST_F(QtDialogsTest, OpenDialogStartsOnTheGivenEntryAndCancelGivesNothing) {
  AnswerNextDialog<QFileDialog>([](QFileDialog* dialog) {
    EXPECT_EQ(dialog->selectedNameFilter(), "Sieve Files (*.siv)");
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    dialog->reject();
  });
  FileDialogRequest request;
  request.folder = folder_.folder();
  request.filters = ToQtFilters(OpenFilter());
  request.selected_filter = 6;
  EXPECT_FALSE(dialogs_.ChooseOpenFile(request).has_value());
}

TEST_F(QtDialogsTest, SaveQuestionOffersSaveDiscardAndCancel) {
  const struct {
    QMessageBox::StandardButton button;
    SaveChangesAnswer answer;
  } cases[] = {{QMessageBox::Save, SaveChangesAnswer::kSave},
               {QMessageBox::Discard, SaveChangesAnswer::kDiscard},
               {QMessageBox::Cancel, SaveChangesAnswer::kCancel}};
  for (const auto& c : cases) {
    const QMessageBox::StandardButton button = c.button;
    AnswerNextDialog<QMessageBox>([button](QMessageBox* box) {
      EXPECT_EQ(box->text(), "Save changes to the new test?");
      box->button(button)->click();
    });
    EXPECT_EQ(dialogs_.AskSaveChanges("Save changes to the new test?"), c.answer);
  }
}

}  // namespace
}  // namespace qx::ui
