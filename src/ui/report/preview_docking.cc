/*
 * `floating_` records where the tool bar and the preview are. Float moves both into the floating
 * window, places it with FloatingPlace and emits Floated. Dock hides the window and hands the
 * content back through MoveBack with `by_dock_button` true. The window's own Closing signal also
 * reaches MoveBack, with false. The "Stay on Top" box drives the window directly.
 */
#include "ui/report/preview_docking.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

#include <vector>

#include "ui/report/floating_place.h"
#include "ui/report/floating_preview.h"
#include "ui/report/report_page.h"
#include "ui/report/report_preview.h"
#include "ui/report/report_tool_bar.h"

namespace qx::ui {
namespace {

std::vector<QRect> ScreenAreas(const QWidget& main_window) {
  std::vector<QRect> areas;
  // The main window's screen goes first, so FloatingPlace falls back to it. It appears again in
  // the full list, and FloatingPlace takes the first area containing the point.
  if (QScreen* own = main_window.screen()) areas.push_back(own->availableGeometry());
  for (QScreen* screen : QGuiApplication::screens())
    areas.push_back(screen->availableGeometry());
  return areas;
}

}  // namespace

PreviewDocking::PreviewDocking(ReportPage& page, FloatingPreview& window, QObject* parent)
    : QObject(parent), page_(page), window_(window) {
  connect(&window_, &FloatingPreview::Closing, this, [this] {
    // The check ignores a Closing that arrives when the content is already docked.
    if (floating_) MoveBack(false);
  });
  connect(page_.tool_bar()->stay_on_top_box(), &QCheckBox::toggled, &window_,
          &FloatingPreview::SetStayOnTop);
}

bool PreviewDocking::floating_visible() const {
  return floating_ && window_.isVisible();
}

void PreviewDocking::FloatOrDock() {
  if (floating_) {
    Dock();
  } else {
    Float();
  }
}

void PreviewDocking::Float() {
  if (floating_) return;
  const QWidget& main_window = *page_.window();
  // The main window's frame is read before any content moves.
  const QRect main_frame = main_window.frameGeometry();
  floating_ = true;
  window_.AddContent(page_.tool_bar());
  window_.AddContent(page_.preview(), 1);
  page_.tool_bar()->SetFloating(true);
  // This is the size of the window decoration around the client area. Example: a client area of
  // 878×644 with 8-pixel borders and a 30-pixel title bar makes a frame of 894×682.
  const QSize frame_extra = window_.frameGeometry().size() - window_.size();
  window_.move(FloatingPlace(main_frame, window_.size() + frame_extra, ScreenAreas(main_window)));
  window_.show();
  window_.raise();
  emit Floated();
}

void PreviewDocking::Dock() {
  if (!floating_) return;
  // hide() does not emit Closing, so MoveBack runs only once, from here.
  window_.hide();
  MoveBack(true);
}

void PreviewDocking::MoveBack(bool by_dock_button) {
  floating_ = false;
  page_.TakeContent();
  page_.tool_bar()->SetFloating(false);
  emit Docked(by_dock_button);
}

}  // namespace qx::ui
