// The main window's menus.
#include "ui/main_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

#include "ui/qt_text.h"

namespace qx::ui {
namespace {

// The dynamic property that tells which kind a menu bar command belongs to.
constexpr char kKindProperty[] = "quarnixKind";

// A checkable item put in an action group. Each group created here is exclusive, so checking one
// item unchecks the rest.
QAction* RadioItem(QMenu* menu, QActionGroup* group, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setCheckable(true);
  group->addAction(action);
  return action;
}

}  // namespace

MainMenus BuildMainMenus(QMenuBar* menu_bar, QObject* owner) {
  MainMenus menus;

  menus.file = menu_bar->addMenu(QStringLiteral("&File"));
  menus.new_menu = menus.file->addMenu(QStringLiteral("&New"));
  menus.kind_group = new QActionGroup(owner);
  menus.kind_group->setExclusive(true);
  // One radio item per registered kind, in registry order. Each gets the object name of the kind's
  // name plus "1", so a kind named "Log" gives "Log1".
  for (const KindInfo& info : AllKinds()) {
    QAction* action = RadioItem(menus.new_menu, menus.kind_group, ToQString(info.menu_caption));
    action->setObjectName(ToQString(info.name) + QStringLiteral("1"));
    // Stored at the kind's enum value, which is what kind_action indexes by.
    menus.kinds[static_cast<std::size_t>(info.kind)] = action;
  }
  // The desktop's standard keys; the program's own (F6 to F9) do not clash.
  // New is a menu of kinds, so it has none.
  menus.open = menus.file->addAction(QStringLiteral("&Open"));
  // The desktop's standard key sequences, so the actual keys follow the platform.
  menus.open->setShortcut(QKeySequence::Open);
  menus.save = menus.file->addAction(QStringLiteral("&Save"));
  menus.save->setShortcut(QKeySequence::Save);
  menus.save_as = menus.file->addAction(QStringLiteral("Save &As"));
  menus.save_as->setShortcut(QKeySequence::SaveAs);
  menus.file->addSeparator();
  menus.print = menus.file->addAction(QStringLiteral("&Print"));
  menus.print->setShortcut(QKeySequence::Print);
  menus.search = menus.file->addAction(QStringLiteral("Searc&h"));
  menus.file->addSeparator();
  menus.exit = menus.file->addAction(QStringLiteral("E&xit"));
  menus.exit->setShortcut(QKeySequence::Quit);

  menus.view = menu_bar->addMenu(QStringLiteral("&View"));
  menus.view_group = new QActionGroup(owner);
  menus.data = RadioItem(menus.view, menus.view_group, QStringLiteral("&Data"));
  menus.data->setShortcut(Qt::Key_F6);
  menus.report = RadioItem(menus.view, menus.view_group, QStringLiteral("&Report"));
  menus.report->setShortcut(Qt::Key_F7);
  menus.headings = RadioItem(menus.view, menus.view_group, QStringLiteral("&Headings"));
  menus.headings->setShortcut(Qt::Key_F8);
  menus.home = RadioItem(menus.view, menus.view_group, QStringLiteral("H&ome"));
  menus.home->setShortcut(Qt::Key_F9);
  // Home starts checked, matching the page the window shows first.
  menus.home->setChecked(true);

  menus.option = menu_bar->addMenu(QStringLiteral("&Option"));
  menus.unit_group = new QActionGroup(owner);
  menus.metric = RadioItem(menus.option, menus.unit_group, QStringLiteral("&Metric"));
  menus.metric->setObjectName(QStringLiteral("Metric1"));
  menus.imperial = RadioItem(menus.option, menus.unit_group, QStringLiteral("&Imperial"));
  menus.imperial->setObjectName(QStringLiteral("Imperial1"));
  // Metric starts checked until something else changes it.
  menus.metric->setChecked(true);
  menus.company_name = menus.option->addAction(QStringLiteral("&Company Name"));

  menus.tools = menu_bar->addMenu(QStringLiteral("&Tools"));
  menus.signature_menu = menus.tools->addMenu(QStringLiteral("Digital Signature"));
  // The signature group starts empty; RebuildSignatureMenu fills it.
  menus.signature_menu->setEnabled(false);  // until a workspace has a signature folder
  menus.signature_group = new QActionGroup(owner);
  return menus;
}

void RebuildSignatureMenu(MainMenus& menus, const std::vector<std::string>& signatures,
                          const std::string& checked, bool enabled) {
  // Each old item is taken out of both the group and the menu before it is rebuilt. deleteLater
  // defers the deletion to the event loop, so the old actions stay valid until control returns
  // there.
  for (QAction* action : menus.signature_group->actions()) {
    menus.signature_group->removeAction(action);
    menus.signature_menu->removeAction(action);
    action->deleteLater();
  }
  for (const std::string& name : signatures) {
    QAction* action = RadioItem(menus.signature_menu, menus.signature_group, ToQString(name));
    action->setObjectName(ToQString(name));
    action->setData(ToQString(name));
    // With signatures "A" and "B" and checked "B", only B's item is checked; a name that is not in
    // the list leaves every item unchecked.
    if (name == checked) action->setChecked(true);
  }
  // The submenu is enabled as the caller says, even when the list is empty.
  menus.signature_menu->setEnabled(enabled);
}

void AddKindCommands(QMenuBar* menu_bar, TestKind kind, const QList<QAction*>& commands) {
  for (QAction* action : commands) {
    // The kind is stored as an int property; ShowKindCommands finds the commands by it. Each
    // command starts hidden and disabled, so its key does nothing until its kind is current.
    action->setProperty(kKindProperty, static_cast<int>(kind));
    action->setVisible(false);
    action->setEnabled(false);
    menu_bar->addAction(action);
  }
}

void ShowKindCommands(QMenuBar* menu_bar, std::optional<TestKind> current) {
  for (QAction* action : menu_bar->actions()) {
    const QVariant kind = action->property(kKindProperty);
    // Actions without the property, such as the File, View, Option and Tools menus, are never
    // touched.
    if (!kind.isValid()) continue;
    // A null current hides and disables every kind's commands.
    const bool shown = current && kind.toInt() == static_cast<int>(*current);
    action->setVisible(shown);
    action->setEnabled(shown);
  }
}

}  // namespace qx::ui
