/*
 * Shows a pattern list's descriptions in a dialog, with the current row's picture in a fixed
 * square label beside them. OK, Enter or a double-click accepts the dialog, and afterwards Chosen
 * reads the entry at the current row. The Edit button starts hidden and only runs the caller's
 * edit_list hook. When that hook reports a change, Refill rebuilds the rows from the same
 * referenced PatternList and keeps the row position, so the caller must rebuild that list in
 * place.
 */
#include "ui/log/pattern_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/qt_text.h"

namespace qx::ui {
namespace {

// The label's side in pixels; setScaledContents stretches any bitmap, whatever its shape, into
// this square.
constexpr int kPictureSide = 153;

}  // namespace

PatternPicker::PatternPicker(const QString& caption, const PatternList& list, QWidget* parent)
    : QDialog(parent), patterns_(list) {
  setWindowTitle(caption);
  list_ = new QListWidget(this);
  picture_ = new QLabel(this);
  picture_->setFixedSize(kPictureSide, kPictureSide);
  picture_->setFrameShape(QFrame::Box);
  picture_->setScaledContents(true);
  picture_->setToolTip(
      "Note: You can change these soil patterns or create your own. See the file in your "
      "Quarnix folder called soils.txt");

  auto* ok = new QPushButton("&OK", this);
  auto* cancel = new QPushButton("&Cancel", this);
  edit_button_ = new QPushButton("&Edit", this);
  // It stays hidden unless the caller shows it through edit_button().
  edit_button_->hide();
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Each change of the current row redraws the picture for that row.
  connect(list_, &QListWidget::currentRowChanged, this, &PatternPicker::ShowPicture);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(edit_button_, &QPushButton::clicked, this, &PatternPicker::EditClick);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(picture_);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(edit_button_);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  Refill();
  // Refill leaves no row current here, because the list had none before it was filled; this
  // selects the first row, and an empty list keeps no row and a blank picture.
  if (list_->count() > 0) list_->setCurrentRow(0);
}

void PatternPicker::Refill() {
  // Read before clearing, because clear() drops the current row.
  const int kept = list_->currentRow();
  // Signals are blocked so that clearing and refilling do not call ShowPicture for each interim
  // row; the picture is set once, explicitly, at the end.
  const QSignalBlocker blocker(list_);
  list_->clear();
  for (const PatternEntry& entry : patterns_.entries) {
    auto* item = new QListWidgetItem(ToQString(entry.description), list_);
    // Each item also stores "description,file_name" under Qt::UserRole.
    item->setData(Qt::UserRole, ToQString(entry.description + "," + entry.file_name));
  }
  // Clamps to the new length. For example, a kept row 5 on a list that now has three rows becomes
  // row 2, and a kept row of -1 stays -1, which shows no picture.
  const int row = std::min(kept, list_->count() - 1);
  list_->setCurrentRow(row);
  ShowPicture(row);
}

void PatternPicker::EditClick() {
  // Without a hook, or when the hook reports no change, the rows are left as they are.
  if (edit_list && edit_list()) Refill();
}

void PatternPicker::ShowPicture(int row) {
  // Any row outside the pattern list, such as -1 when nothing is current, empties the label.
  if (row < 0 || row >= static_cast<int>(patterns_.entries.size())) {
    picture_->clear();
    return;
  }
  // The picture is loaded straight from its file each time the row changes, without the pixmap
  // cache.
  const QPixmap pixmap(ToQString(patterns_.entries[static_cast<std::size_t>(row)].picture_path));
  picture_->setPixmap(pixmap);
}

std::optional<PatternEntry> PatternPicker::Chosen() const {
  const int row = list_->currentRow();
  // Cancel, closing the window or having no current row all give nullopt.
  if (result() != QDialog::Accepted || row < 0 || row >= static_cast<int>(patterns_.entries.size()))
    return std::nullopt;
  return patterns_.entries[static_cast<std::size_t>(row)];
}

}  // namespace qx::ui
