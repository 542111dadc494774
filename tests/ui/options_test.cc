// The Option and Tools menus (units, company text, signatures), the company
// editor window, and the window settings read at the first showing and
// written at the end.
#include "ui/company_editor.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "core/workspace/ini_file.h"
#include "ui/headings_page.h"
#include "ui/main_window.h"
#include "ui_test_support.h"

namespace qx::ui {
namespace {

// The ampersands mark O and C as the buttons' Alt keys, and the title bar of the editor offers no
// close button.
TEST(CompanyEditorTest, WindowAsDesigned) {
  CompanyEditorDialog editor;
  EXPECT_EQ(editor.windowTitle(), "Company Info");
  EXPECT_EQ(editor.size(), QSize(423, 201));
  EXPECT_EQ(editor.ok_button()->text(), "&Ok");
  EXPECT_EQ(editor.cancel_button()->text(), "&Cancel");
  EXPECT_FALSE(editor.windowFlags() & Qt::WindowCloseButtonHint);
}

// The box shows CRLF text with plain line breaks. CompanyText ends every line with CRLF, the last
// one too, so "A\nB" comes back as "A\r\nB\r\n". An empty box gives an empty string, not a lone
// line break.
TEST(CompanyEditorTest, LinesEachEndWithALineBreak) {
  CompanyEditorDialog editor;
  editor.SetCompanyText("Old Name\r\nOld Street");
  EXPECT_EQ(editor.edit_box()->toPlainText(), "Old Name\nOld Street");
  EXPECT_EQ(editor.CompanyText(), "Old Name\r\nOld Street\r\n");
  editor.edit_box()->setPlainText("A\nB");
  EXPECT_EQ(editor.CompanyText(), "A\r\nB\r\n");
  editor.edit_box()->clear();
  EXPECT_EQ(editor.CompanyText(), "");
  editor.SetCompanyText("");
  EXPECT_EQ(editor.edit_box()->toPlainText(), "");
}

class OptionsTest : public testing::MainWindowTest {};

// The example workspace starts metric. Imperial is stored as "0\r\n" and metric as "1\r\n" in
// configs/measure.opt.
TEST_F(OptionsTest, UnitSwitchWritesMeasureFileOnlyOnAChange) {
  Create();
  const MainMenus& menus = window().menus();
  ASSERT_TRUE(menus.metric->isChecked());
  menus.imperial->trigger();
  EXPECT_TRUE(menus.imperial->isChecked());
  EXPECT_FALSE(menus.metric->isChecked());
  EXPECT_EQ(session_->configuration().unit_system, UnitSystem::kImperial);
  EXPECT_EQ(workspace_.Read("configs/measure.opt"), "0\r\n");

  // With the file removed, a second imperial trigger that leaves it absent shows that choosing the
  // current system writes nothing.
  std::filesystem::remove(workspace_.path() / "configs" / "measure.opt");
  menus.imperial->trigger();  // already imperial: nothing written
  EXPECT_FALSE(workspace_.Exists("configs/measure.opt"));

  // A report is shown first, so the switch back to metric must redraw it exactly once.
  window().ReportF71Click();
  const int drawn = report_.generated;
  menus.metric->trigger();
  EXPECT_EQ(workspace_.Read("configs/measure.opt"), "1\r\n");
  EXPECT_TRUE(menus.metric->isChecked());
  EXPECT_EQ(report_.generated, drawn + 1);
  EXPECT_TRUE(dialogs_.errors.empty());
}

// Removing the configs folder makes the write fail. The error must name the file, and the checked
// entry and the session's unit system stay metric.
TEST_F(OptionsTest, UnwritableMeasureFileIsReportedAndTheSystemStays) {
  Create();
  std::filesystem::remove_all(workspace_.path() / "configs");
  window().menus().imperial->trigger();
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_NE(dialogs_.errors[0].find("measure.opt"), std::string::npos);
  EXPECT_TRUE(window().menus().metric->isChecked());
  EXPECT_FALSE(window().menus().imperial->isChecked());
  EXPECT_EQ(session_->configuration().unit_system, UnitSystem::kMetric);
}

// The stored choice is read when the window is created, before any menu is used.
TEST_F(OptionsTest, StoredImperialComesUpChecked) {
  workspace_.Write("configs/measure.opt", "0\r\n");
  Create();
  EXPECT_TRUE(window().menus().imperial->isChecked());
}

// A nullopt answer stands for Cancel in the company editor.
TEST_F(OptionsTest, CompanyEditorOkStoresTheTextAndRedrawsTheReport) {
  Create();
  const std::string before = session_->configuration().company_text;
  dialogs_.company_answers.push_back(std::nullopt);
  window().menus().company_name->trigger();
  // The editor is opened with the stored company text, and Cancel leaves that text unchanged.
  ASSERT_EQ(dialogs_.company_editor_texts, std::vector<std::string>{before});
  EXPECT_EQ(session_->configuration().company_text, before);

  // The Sieve test and its report are shown, so an accepted edit has a report to redraw.
  window().menus().kind_action(TestKind::kSieve)->trigger();
  window().ReportF71Click();
  const int drawn = report_.generated;
  dialogs_.company_answers.push_back("A\r\nB\r\n");
  window().menus().company_name->trigger();
  EXPECT_EQ(session_->configuration().company_text, "A\r\nB\r\n");
  // The accepted text is kept as given, CRLF endings included, both in the configuration and in
  // configs/company.txt.
  EXPECT_EQ(workspace_.Read("configs/company.txt"), "A\r\nB\r\n");
  EXPECT_EQ(report_.generated, drawn + 1);

  // The Headings page replaces the report, so storing new text must not draw the report again.
  window().HeadingsF81Click();  // no report showing: no redraw
  dialogs_.company_answers.push_back("C\r\n");
  window().menus().company_name->trigger();
  EXPECT_EQ(report_.generated, drawn + 1);
}

// The entries are the names found in the workspace's images/signature folder, in order. Triggering
// the second entry makes it the document's signature and the checked entry.
TEST_F(OptionsTest, SignatureMenuListsTheWorkspacesSignatures) {
  Create();
  const MainMenus& menus = window().menus();
  EXPECT_TRUE(menus.signature_menu->isEnabled());
  std::vector<std::string> names;
  for (QAction* action : menus.signature_menu->actions())
    names.push_back(action->text().toStdString());
  EXPECT_EQ(names, (std::vector<std::string>{"LabA", "LabB"}));
  menus.signature_menu->actions()[1]->trigger();
  EXPECT_EQ(document().current_signature(), "LabB");
  EXPECT_TRUE(menus.signature_menu->actions()[1]->isChecked());
}

TEST_F(OptionsTest, WorkspaceWithoutSignaturesLeavesTheMenuDisabled) {
  std::filesystem::remove_all(workspace_.path() / "images" / "signature");
  Create();
  EXPECT_FALSE(window().menus().signature_menu->isEnabled());
}

// The settings file holds a section the window does not use, so the test can check that writing
// keeps it.
TEST_F(OptionsTest, WindowSettingsAreReadAtShowAndWrittenAtTheEnd) {
  workspace_.Write("QuarnixLocal.ini",
                   "[Headings]\r\nFontSize=12\r\n[MainWindow]\r\nwidth=900\r\nheight=650\r\n"
                   "[Other]\r\nkept=1\r\n");
  Create(/*show=*/false);
  // Before the first showing the page keeps its default size of 8; Show reads 12 and the stored
  // window size.
  EXPECT_EQ(window().headings_page()->font_size(), 8);  // not before the window shows
  Show();
  EXPECT_EQ(window().headings_page()->font_size(), 12);
  EXPECT_EQ(window().size(), QSize(900, 650));

  // One Larger click takes the font from 12 to 13. The close must then write that size, the new
  // window size and the report menu as checked, because a report is showing.
  window().headings_page()->larger_button()->click();
  window().resize(950, 640);
  window().ReportF71Click();
  ASSERT_TRUE(window().close());
  const IniFile file = IniFile::LoadOrEmpty(workspace_.File("QuarnixLocal.ini"));
  EXPECT_EQ(file.ReadInteger("Headings", "fontsize", 0), 13);
  EXPECT_EQ(file.ReadInteger("MainWindow", "width", 0), 950);
  EXPECT_EQ(file.ReadInteger("MainWindow", "height", 0), 640);
  EXPECT_TRUE(file.ReadBool("ReportMenu", "checked", false));
  EXPECT_EQ(file.ReadInteger("Other", "kept", 0), 1);
  // Closing also writes the ProctorPrecision section into Quarnix.ini.
  EXPECT_TRUE(
      IniFile::LoadOrEmpty(workspace_.File("Quarnix.ini")).SectionExists("ProctorPrecision"));
}

TEST(WorkspaceSelectorTest, AnotherWorkspaceIsLoadedAndTheTestIsKept) {
  ScopedLocale locale(Locale::EnglishUnitedStates());
  testing::WorkspaceCopy first;
  testing::WorkspaceCopy second;
  first.Write("configs/measure.opt", "0\r\n");
  second.Write("configs/measure.opt", "1\r\n");
  // QX Path.ini lists two workspaces; the first stores imperial and the second metric.
  first.Write("QX Path.ini", "[system]\r\ncompanies=2\r\ndatapath1=" + first.folder() +
                                 "\r\ndatapath2=" + second.folder() + "\r\n");
  testing::FakeDialogs dialogs;
  Session session(first.folder());
  MainWindow window(session, dialogs);
  window.show();

  QComboBox* selector = window.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
  ASSERT_NE(selector, nullptr);
  EXPECT_FALSE(selector->isHidden());
  ASSERT_EQ(selector->count(), 2);
  // At showing the selector picks its last entry, so the session runs on the second workspace and
  // metric is checked.
  EXPECT_EQ(selector->currentIndex(), 1);  // the last entry
  EXPECT_EQ(session.paths().workspace_folder, second.folder());
  EXPECT_TRUE(window.menus().metric->isChecked());

  window.menus().kind_action(TestKind::kSieve)->trigger();
  session.document().headings().SetText(kProjectNumberSlot, "kept");
  selector->setCurrentIndex(0);
  // setCurrentIndex alone does not emit activated, so the signal is sent as a user's pick would
  // send it. Switching to the first workspace loads its imperial setting, but the open Sieve test
  // and its typed heading stay.
  emit selector->activated(0);
  EXPECT_EQ(session.paths().workspace_folder, first.folder());
  EXPECT_TRUE(window.menus().imperial->isChecked());
  EXPECT_EQ(session.document().headings().Text(kProjectNumberSlot), "kept");
  EXPECT_EQ(session.document().kind(), TestKind::kSieve);
  EXPECT_TRUE(dialogs.errors.empty());
}

}  // namespace
}  // namespace qx::ui
