// The main window's door to the search window.
#include "ui/main_window.h"
#include "ui/search/search_window.h"

namespace qx::ui {

SearchWindow* MainWindow::search_window() {
  if (!search_window_) {
    SearchWindowHooks hooks;
    hooks.open_file = [this](const std::string& path) { return QuickLoad(path); };
    // A name preset from new.txt belongs to no file yet.
    hooks.current_file = [this] {
      return document().file_name_is_preset() ? std::string() : document().file_name();
    };
    search_window_ =
        new SearchWindow(dialogs_, std::move(hooks), session_.paths().local_settings_file,
                         session_.paths().workspace_folder, this);
  }
  return search_window_;
}

void MainWindow::Search1Click() {
  SearchWindow* window = search_window();
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace qx::ui
