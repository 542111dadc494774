// The widget inside the preview's scroll box: one rendered page as a sheet
// of paper with a shadow, on the grey desk of the scroll box.
#pragma once

#include <QImage>
#include <QWidget>

namespace qx::ui {

class PreviewSheet : public QWidget {
  Q_OBJECT

 public:
  // Space between the sheet and the edge of the desk, in pixels.
  static constexpr int kDeskMargin = 12;

  explicit PreviewSheet(QWidget* parent = nullptr);

  // The page picture (its device pixel ratio decides its size on screen);
  // a null image shows an empty desk.
  void SetPage(QImage page);
  const QImage& page() const { return page_; }
  // The page's size on screen, in device-independent pixels.
  QSize page_size() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage page_;
};

}  // namespace qx::ui
