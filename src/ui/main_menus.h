// The main window's menus: File (New with the nine kinds, Open, Save, Save
// As, Print, Search, Exit), View (Data F6, Report F7, Headings F8, Home F9), Option
// (Metric, Imperial, Company Name) and Tools (Digital Signature), then the
// current kind's own commands (Coring's "Calculate").
#pragma once

#include <QList>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/document/test_kind.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QObject;

namespace qx::ui {

struct MainMenus {
  QMenu* file = nullptr;
  QMenu* new_menu = nullptr;
  std::array<QAction*, kKindCount> kinds{};  // radio group, registry order
  QActionGroup* kind_group = nullptr;
  QAction* open = nullptr;
  QAction* save = nullptr;
  QAction* save_as = nullptr;
  QAction* print = nullptr;
  QAction* search = nullptr;
  QAction* exit = nullptr;

  QMenu* view = nullptr;
  QAction* data = nullptr;
  QAction* report = nullptr;
  QAction* headings = nullptr;
  QAction* home = nullptr;
  QActionGroup* view_group = nullptr;

  QMenu* option = nullptr;
  QAction* metric = nullptr;
  QAction* imperial = nullptr;
  QActionGroup* unit_group = nullptr;
  QAction* company_name = nullptr;

  QMenu* tools = nullptr;
  QMenu* signature_menu = nullptr;
  QActionGroup* signature_group = nullptr;

  QAction* kind_action(TestKind kind) const { return kinds[static_cast<std::size_t>(kind)]; }
};

// Builds the menus on `menu_bar`; the actions belong to `owner`.
MainMenus BuildMainMenus(QMenuBar* menu_bar, QObject* owner);

// Rebuilds Tools > Digital Signature: one radio item per signature, the item
// of `checked` (when among them) checked, the submenu enabled as given.
void RebuildSignatureMenu(MainMenus& menus, const std::vector<std::string>& signatures,
                          const std::string& checked, bool enabled);

// Puts a kind's own commands at the end of the menu bar, hidden until
// ShowKindCommands shows that kind's.
void AddKindCommands(QMenuBar* menu_bar, TestKind kind, const QList<QAction*>& commands);
// Shows and enables the commands of `current` (none without a kind); the
// other kinds' commands are hidden and disabled, so that their keys do not
// run them either.
void ShowKindCommands(QMenuBar* menu_bar, std::optional<TestKind> current);

}  // namespace qx::ui
