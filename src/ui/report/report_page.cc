/*
 * Builds the Report page as a vertical stack with no margins or gaps, with the tool bar above the
 * preview, which takes all spare height. TakeContent both places them at first and pulls them back
 * after they have lived in another window.
 */
#include "ui/report/report_page.h"

#include <QVBoxLayout>

#include "ui/report/report_preview.h"
#include "ui/report/report_tool_bar.h"

namespace qx::ui {

ReportPage::ReportPage(QWidget* parent)
    : QWidget(parent),
      layout_(new QVBoxLayout(this)),
      tool_bar_(new ReportToolBar(this)),
      preview_(new ReportPreview(this)) {
  setObjectName(QStringLiteral("ReportPage"));
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  TakeContent();
}

void ReportPage::TakeContent() {
  layout_->addWidget(tool_bar_);
  layout_->addWidget(preview_, 1);
  // Moving to another parent hides a widget.
  tool_bar_->show();
  preview_->show();
}

bool ReportPage::holds_content() const {
  // Both widgets must be here; if either one still has another parent, the page does not count as
  // holding its content.
  return tool_bar_->parentWidget() == this && preview_->parentWidget() == this;
}

}  // namespace qx::ui
