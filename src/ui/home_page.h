// The Home page: the program's name and version at the top left, the
// letterhead logo at the top right, and along the bottom a bar of nine kind
// buttons, each listing that kind's data files in the open dialog.
#pragma once

#include <QWidget>

#include <array>

#include "core/document/test_kind.h"

class QLabel;
class QToolButton;

namespace qx::ui {

// The widths of the nine kind buttons across a bar `bar_width` pixels wide:
// the first eight ⌊W / 9⌋, the last one the rest.
std::array<int, kKindCount> KindButtonWidths(int bar_width);

class HomePage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBarHeight = 98;

  explicit HomePage(QWidget* parent = nullptr);

  // Shows the letterhead logo; an empty path or a picture that cannot be
  // loaded hides it.
  void SetLetterhead(const QString& path);

  QWidget* bar() const { return bar_; }
  QToolButton* kind_button(TestKind kind) const { return buttons_[static_cast<std::size_t>(kind)]; }
  QLabel* logo() const { return logo_; }

  // Lays the kind buttons out edge to edge across the bar.
  void Panel28Resize();

 signals:
  // A kind button: list the files of this open filter entry (1-based).
  void ListFilesRequested(int entry);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceLogo();

  QWidget* bar_;
  QLabel* logo_;
  std::array<QToolButton*, kKindCount> buttons_{};
};

}  // namespace qx::ui
