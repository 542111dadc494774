// The window settings read at the first showing and written at the end.
#include "ui/settings_binding.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "core/workspace/ini_file.h"
#include "ui/data_page.h"
#include "ui/dialogs.h"
#include "ui/headings_page.h"
#include "ui/main_window.h"

namespace qx::ui {

WindowGeometry GeometryOf(const QWidget& window) {
  return WindowGeometry{window.width(), window.height(), window.x(), window.y()};
}

void ApplyGeometry(QWidget& window, const WindowGeometry& geometry) {
  if (geometry.width > 0 && geometry.height > 0) window.resize(geometry.width, geometry.height);
  const QRect wanted(geometry.left, geometry.top, window.width(), window.height());
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->availableGeometry().intersects(wanted)) {
      window.move(geometry.left, geometry.top);
      return;
    }
  }
}

void MainWindow::RestoreSettings() {
  LocalSettings current = local_settings_;
  current.main_window = GeometryOf(*this);
  current.headings_font_size = headings_page_->font_size();
  // A missing key leaves a page as it is (the Log grids' column widths).
  for (QWidget* widget : data_pages_) {
    if (auto* page = qobject_cast<DataPage*>(widget)) page->StoreLocalSettings(current);
  }
  const IniFile file = IniFile::LoadOrEmpty(session_.paths().local_settings_file);
  local_settings_ = ReadLocalSettings(file, current);
  ApplyGeometry(*this, local_settings_.main_window);
  headings_page_->SetFontSize(local_settings_.headings_font_size);
  for (QWidget* widget : data_pages_) {
    if (auto* page = qobject_cast<DataPage*>(widget)) page->ApplyLocalSettings(local_settings_);
  }
  if (report_entry_points_.set_preview_zoom) {
    report_entry_points_.set_preview_zoom(local_settings_.embedded_preview_zoom);
  }
}

void MainWindow::SaveSettingsAtEnd() {
  ProgramEndState state;
  state.local_settings = local_settings_;
  state.local_settings.main_window = GeometryOf(*this);
  state.local_settings.headings_font_size = headings_page_->font_size();
  for (QWidget* widget : data_pages_) {
    if (auto* page = qobject_cast<DataPage*>(widget))
      page->StoreLocalSettings(state.local_settings);
  }
  state.local_settings.report_view_checked = view_ == View::kReport;
  if (report_entry_points_.preview_zoom) {
    state.local_settings.embedded_preview_zoom = report_entry_points_.preview_zoom();
  }
  state.window_maximised = isMaximized();
  session_.KeepPageSettings();
  state.proctor_precision = session_.configuration().proctor_precision;
  const std::vector<Error> problems =
      SaveSettingsAtProgramEnd(session_.paths(), state, program_end_hooks_);
  local_settings_ = state.local_settings;
  if (!problems.empty()) dialogs_.ShowError(JoinErrorMessages(problems));
}

}  // namespace qx::ui
