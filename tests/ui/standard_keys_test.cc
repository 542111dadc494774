// File's commands carry the desktop's standard keys, and no key is claimed
// twice: Qt ignores a key that two actions share.
#include <QAction>
#include <QKeySequence>

#include <map>
#include <string>

#include "ui/main_window.h"
#include "ui_test_support.h"

namespace qx::ui {
namespace {

using StandardKeysTest = testing::MainWindowTest;

TEST_F(StandardKeysTest, FileCommandsHaveTheStandardKeys) {
  Create();
  const MainMenus& menus = window().menus();
  EXPECT_EQ(menus.open->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(menus.save->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(menus.save_as->shortcut(), QKeySequence(QKeySequence::SaveAs));
  EXPECT_EQ(menus.print->shortcut(), QKeySequence(QKeySequence::Print));
  EXPECT_EQ(menus.exit->shortcut(), QKeySequence(QKeySequence::Quit));
  EXPECT_EQ(menus.save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

TEST_F(StandardKeysTest, NoKeyIsClaimedTwice) {
  Create();
  std::map<std::string, std::string> owners;
  for (const QAction* action : window().findChildren<QAction*>()) {
    for (const QKeySequence& key : action->shortcuts()) {
      const std::string name = key.toString().toStdString();
      const auto [earlier, added] = owners.emplace(name, action->text().toStdString());
      EXPECT_TRUE(added) << name << " is the key of " << earlier->second << " and of "
                         << action->text().toStdString();
    }
  }
  // F6 to F9 and File's keys; the platform decides which standard keys exist
  // (the offscreen platform has none for Save As and Quit).
  std::size_t expected = 4;
  for (const auto key : {QKeySequence::Open, QKeySequence::Save, QKeySequence::SaveAs,
                         QKeySequence::Print, QKeySequence::Quit}) {
    if (!QKeySequence::keyBindings(key).isEmpty()) ++expected;
  }
  EXPECT_EQ(owners.size(), expected);
}

}  // namespace
}  // namespace qx::ui
