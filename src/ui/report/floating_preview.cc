#include "ui/report/floating_preview.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace qx::ui {

FloatingPreview::FloatingPreview(QWidget* parent)
    : QWidget(parent, Qt::Window), layout_(new QVBoxLayout(this)) {
  setObjectName(QStringLiteral("FloatingPreview"));
  setWindowTitle(QStringLiteral("Quarnix Report"));
  // Closing the main window ends the program even while this one is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  resize(kClientWidth, kClientHeight);
}

void FloatingPreview::AddContent(QWidget* widget, int stretch) {
  layout_->addWidget(widget, stretch);
  widget->show();
}

void FloatingPreview::SetStayOnTop(bool on) {
  if (stays_on_top() == on) return;
  const bool visible = isVisible();
  // Changing a window's flags hides it.
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (visible) show();
}

bool FloatingPreview::stays_on_top() const {
  return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void FloatingPreview::closeEvent(QCloseEvent* event) {
  event->accept();
  emit Closing();
}

}  // namespace qx::ui
