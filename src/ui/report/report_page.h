// The content of the main window's "Report" page: the report tool bar above
// the embedded preview. While the preview floats, both live in the floating
// window and the page is empty.
#pragma once

#include <QWidget>

class QVBoxLayout;

namespace qx::ui {

class ReportPreview;
class ReportToolBar;

class ReportPage : public QWidget {
  Q_OBJECT

 public:
  explicit ReportPage(QWidget* parent = nullptr);

  ReportToolBar* tool_bar() const { return tool_bar_; }
  ReportPreview* preview() const { return preview_; }

  // Puts the tool bar and the preview (back) onto this page.
  void TakeContent();
  // Whether the tool bar and the preview are on this page.
  bool holds_content() const;

 private:
  QVBoxLayout* layout_;
  ReportToolBar* tool_bar_;
  ReportPreview* preview_;
};

}  // namespace qx::ui
