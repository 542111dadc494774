// The Headings page: its fields, their layout and the font size buttons.
#include "ui/headings_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/base/date.h"
#include "core/headings/heading_labels.h"
#include "ui/headings_layout.h"
#include "ui/qt_text.h"

namespace qx::ui {
namespace {

// The column anchors (left, top) at 96 dots per inch, and the widths of the
// columns' labels and fields.
struct ColumnPlace {
  int left;
  int top;
  int width;
};
// The five columns: each anchor's left and top, and the fixed width of the column's fields.
constexpr ColumnPlace kColumn1 = {26, 16, 140};
constexpr ColumnPlace kColumn2 = {172, 18, 96};
constexpr ColumnPlace kColumn3 = {274, 18, 88};
constexpr ColumnPlace kColumn4 = {367, 17, 216};
constexpr ColumnPlace kColumn5 = {589, 16, 250};
// Places the font buttons 16 pixels right of column 5: 589 + 250 + 16 = 855.
constexpr int kFontButtonsLeft = kColumn5.left + kColumn5.width + 16;
constexpr int kFontButtonSize = 22;
constexpr int kPageMargin = 16;
constexpr int kLabelGap = 4;
constexpr int kLastColumnLabelRoom = 400;

// Slots up to 7 take column 1's width (140) and slots 8 to 14 column 2's (96); the client, project
// description and copies-to slots take 216, and all other slots 250.
int ColumnWidthOf(int slot) {
  if (slot <= 7) return kColumn1.width;
  if (slot <= 14) return kColumn2.width;
  if (slot == kClientSlot || slot == kProjectDescriptionSlot || slot == kCopiesToSlot) {
    return kColumn4.width;
  }
  return kColumn5.width;
}

// A label as wide as its text, at least its field's width and at most `room`.
void FitLabel(QLabel* label, int field_width, int room) {
  // For example, a 180-pixel text over a 96-pixel field with 98 pixels of room gets 98; a 50-pixel
  // text gets 96.
  const QSize hint = label->sizeHint();
  label->resize(std::min(std::max(hint.width(), field_width), room), hint.height());
}

void PlaceAnchor(QLabel* label, const ColumnPlace& place) {
  label->move(place.left, place.top);
}

// Each widget is tested with isHidden, which follows only explicit hiding, so the page lays out
// the same before it is first shown; hidden widgets are neither moved nor given room.
void Stack(QLabel* anchor, const std::vector<QWidget*>& widgets) {
  std::vector<StackedItem> items;
  items.reserve(widgets.size());
  for (QWidget* widget : widgets) {
    items.push_back(StackedItem{.visible = !widget->isHidden(), .height = widget->height()});
  }
  StackColumn(anchor->x(), anchor->y() + anchor->height(), items);
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    if (items[i].visible) widgets[i]->move(items[i].left, items[i].top);
  }
}

}  // namespace

HeadingsPage::HeadingsPage(Document& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      cylinders_label_(new QLabel(QStringLiteral("Cylinders"), this)),
      cylinders_field_(new QLineEdit(this)),
      weather_label_(new QLabel(QStringLiteral("Weather"), this)),
      weather_field_(new QLineEdit(this)),
      smaller_button_(new QToolButton(this)),
      larger_button_(new QToolButton(this)) {
  setObjectName(QStringLiteral("Headings"));
  // Every heading slot gets a label, slot 8 included; its field is made by the Concrete page, so
  // its label stays hidden.
  for (int slot = 1; slot <= kLastSlot; ++slot) {
    if (!IsHeadingSlot(slot)) continue;
    labels_[static_cast<std::size_t>(slot)] = new QLabel(this);
    if (slot == 8) continue;  // a field of the Concrete page
    if (IsMemoSlot(slot)) {
      MakeMemo(slot, slot == kCopiesToSlot ? kCopiesToMemoHeight : kMemoHeight);
    } else {
      MakeField(slot);
    }
  }
  labels_[8]->hide();
  for (int slot = kFirstDateSlot; slot <= kLastDateSlot; ++slot) {
    field(slot)->setToolTip(ToQString(kDateHint));
    // The date hint stays up for 30000 ms.
    field(slot)->setToolTipDuration(30000);
    // Leaving the field (or Enter) shows at once how the date was read.
    connect(field(slot), &QLineEdit::editingFinished, this,
            [this, slot] { NormalizeDateField(slot); });
  }
  cylinders_field_->setFixedWidth(kColumn3.width);
  weather_field_->setFixedWidth(kColumn5.width);
  cylinders_field_->setObjectName(QStringLiteral("Cylinders"));
  weather_field_->setObjectName(QStringLiteral("Weather"));
  // While refreshing_ is set these handlers do nothing, so filling the fields from the document
  // neither writes back nor marks the document modified.
  connect(cylinders_field_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (refreshing_) return;
    document_.headings().set_cylinders(ToStdString(text));
    document_.MarkModified();
    emit edited();
  });
  connect(weather_field_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (refreshing_) return;
    document_.headings().set_weather(ToStdString(text));
    document_.MarkModified();
    emit edited();
  });
  // Hidden until RefreshFromDocument shows them for a concrete test.
  SetConcreteFieldsVisible(false);

  // The buttons keep their size whatever the page's font size.
  QFont button_font = font();
  // Setting the size explicitly, even to the same value, keeps the button from following later
  // changes to the page's font in SetFontSize; a font sized in pixels has a point size of -1 and
  // is left alone.
  if (button_font.pointSizeF() > 0) button_font.setPointSizeF(button_font.pointSizeF());
  smaller_button_->setText(QStringLiteral("<"));
  larger_button_->setText(QStringLiteral(">"));
  for (QToolButton* button : {smaller_button_, larger_button_}) {
    button->setToolTip(QStringLiteral("Font Size"));
    button->setFont(button_font);
    button->setFixedSize(kFontButtonSize, kFontButtonSize);
  }
  // Both buttons sit level with column 5's anchor, at x 855 and 879.
  smaller_button_->move(kFontButtonsLeft, kColumn5.top);
  larger_button_->move(kFontButtonsLeft + kFontButtonSize + 2, kColumn5.top);
  connect(smaller_button_, &QToolButton::clicked, this, &HeadingsPage::SmallerFontClick);
  connect(larger_button_, &QToolButton::clicked, this, &HeadingsPage::LargerFontClick);

  // Lays out with the minimum font before the texts are loaded; RefreshFromDocument then lays out
  // again with the real visibilities.
  SetFontSize(kMinFontSize);
  RefreshFromDocument();
}

QLineEdit* HeadingsPage::MakeField(int slot) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QStringLiteral("Heading%1").arg(slot));
  edit->setFixedWidth(ColumnWidthOf(slot));
  connect(edit, &QLineEdit::textChanged, this,
          [this, slot](const QString& text) { FieldEdited(slot, text); });
  fields_[static_cast<std::size_t>(slot)] = edit;
  return edit;
}

QPlainTextEdit* HeadingsPage::MakeMemo(int slot, int height) {
  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName(QStringLiteral("Memo%1").arg(slot));
  memo->setFixedSize(ColumnWidthOf(slot), height);
  // Tab moves to the next field instead of typing a tab character.
  memo->setTabChangesFocus(true);
  // One line high: a scroll bar would not fit; the text still scrolls.
  if (height < kMemoHeight) memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // textChanged also fires for setPlainText, so this path relies on the refreshing_ guard during
  // RefreshFromDocument.
  connect(memo, &QPlainTextEdit::textChanged, this,
          [this, slot, memo] { FieldEdited(slot, memo->toPlainText()); });
  memos_[static_cast<std::size_t>(slot)] = memo;
  return memo;
}

QLabel* HeadingsPage::label(int slot) const {
  Q_ASSERT(IsHeadingSlot(slot));
  return labels_[static_cast<std::size_t>(slot)];
}

QLineEdit* HeadingsPage::field(int slot) const {
  // Debug builds assert that the slot is a line field, not a memo and not slot 8.
  Q_ASSERT(IsHeadingSlot(slot) && !IsMemoSlot(slot) && slot != 8);
  return fields_[static_cast<std::size_t>(slot)];
}

QPlainTextEdit* HeadingsPage::memo(int slot) const {
  Q_ASSERT(IsMemoSlot(slot));
  return memos_[static_cast<std::size_t>(slot)];
}

void HeadingsPage::FieldEdited(int slot, const QString& text) {
  if (refreshing_) return;
  // Memo text goes through MemoFromQString; line fields are stored as typed.
  document_.headings().SetText(slot, IsMemoSlot(slot) ? MemoFromQString(text) : ToStdString(text));
  document_.MarkModified();
  emit edited();
}

void HeadingsPage::NormalizeDateField(int slot) {
  if (document_.NormalizeDateField(slot)) {
    // setText fires textChanged, so FieldEdited stores the normalized text again, marks the
    // document modified and emits edited.
    field(slot)->setText(ToQString(document_.headings().Text(slot)));
  }
}

void HeadingsPage::RefreshFromDocument() {
  // The guard covers every setText and setPlainText below; it is cleared before LayOutHeadings.
  refreshing_ = true;
  const HeadingLabels& labels = document_.labels();
  const HeadingTexts& texts = document_.headings();
  for (int slot = 1; slot <= kLastSlot; ++slot) {
    // Each label and its field follow the label set's visibility for the slot.
    if (!IsHeadingSlot(slot) || slot == 8) continue;
    const bool visible = labels.Visible(slot);
    label(slot)->setText(ToQString(labels.Text(slot)));
    label(slot)->setVisible(visible);
    if (IsMemoSlot(slot)) {
      const QString text = MemoToQString(texts.Text(slot));
      // The text is compared first so that an unchanged field keeps its cursor and fires no
      // signal.
      if (memo(slot)->toPlainText() != text) memo(slot)->setPlainText(text);
      memo(slot)->setVisible(visible);
    } else {
      const QString text = ToQString(texts.Text(slot));
      if (field(slot)->text() != text) {
        field(slot)->setText(text);
        field(slot)->setCursorPosition(0);  // show the start of a long text
      }
      field(slot)->setVisible(visible);
    }
  }
  // Each pair holds the edit box and a pointer to the document's own string.
  for (auto [edit, text] : {std::pair{cylinders_field_, &texts.cylinders()},
                            std::pair{weather_field_, &texts.weather()}}) {
    if (edit->text() != ToQString(*text)) edit->setText(ToQString(*text));
  }
  // Only a concrete test has the cylinders and weather fields.
  const bool concrete = document_.kind() == TestKind::kConcrete;
  for (QWidget* widget :
       {static_cast<QWidget*>(cylinders_label_), static_cast<QWidget*>(cylinders_field_),
        static_cast<QWidget*>(weather_label_), static_cast<QWidget*>(weather_field_)}) {
    widget->setVisible(concrete);
  }
  refreshing_ = false;
  LayOutHeadings();
}

// For example, a font 14 pixels high gives max(22, 22) = 22; one 24 pixels high gives 32.
int HeadingsPage::FieldHeight() const {
  // The design's 22 pixels at 8 points; larger type needs a taller box.
  return std::max(kFieldHeight, fontMetrics().height() + 8);
}

void HeadingsPage::LayOutHeadings() {
  const int field_height = FieldHeight();
  for (QLineEdit* edit : fields_) {
    if (edit != nullptr) edit->setFixedHeight(field_height);
  }
  // The one-line memo grows with its text like the edit boxes.
  memo(kCopiesToSlot)->setFixedHeight(std::max(kCopiesToMemoHeight, field_height - 1));
  cylinders_field_->setFixedHeight(field_height);
  weather_field_->setFixedHeight(field_height);
  // A label may be wider than its field, up to the next column that shows.
  const int column2_room =
      (cylinders_field_->isHidden() ? kColumn4.left : kColumn3.left) - kColumn2.left - kLabelGap;
  for (int slot = 1; slot <= kLastSlot; ++slot) {
    if (!IsHeadingSlot(slot)) continue;
    // Column 5 labels may grow to 400; column 1 gets 172 - 26 - 4 = 142 and column 4 gets 589 -
    // 367 - 4 = 218.
    int room = kLastColumnLabelRoom;
    if (slot <= 7) {
      room = kColumn2.left - kColumn1.left - kLabelGap;
    } else if (slot <= 14) {
      room = column2_room;
    } else if (ColumnWidthOf(slot) == kColumn4.width) {
      room = kColumn5.left - kColumn4.left - kLabelGap;
    }
    FitLabel(label(slot), ColumnWidthOf(slot), room);
  }
  // Cylinders labels get 367 - 274 - 4 = 89 pixels.
  FitLabel(cylinders_label_, kColumn3.width, kColumn4.left - kColumn3.left - kLabelGap);
  FitLabel(weather_label_, kColumn5.width, kLastColumnLabelRoom);

  // The anchors must be placed and sized before the stacks, which hang under each anchor's current
  // bottom edge.
  PlaceAnchor(label(kProjectNumberSlot), kColumn1);
  PlaceAnchor(label(kReportNumberSlot), kColumn2);
  PlaceAnchor(cylinders_label_, kColumn3);
  PlaceAnchor(label(kClientSlot), kColumn4);
  PlaceAnchor(label(kSampleDescriptionSlot), kColumn5);

  Stack(label(1), {field(1), label(2), field(2), label(3), field(3), label(4), field(4), label(5),
                   field(5), label(6), field(6), label(7), field(7)});
  Stack(label(9), {field(9), label(10), field(10), label(11), field(11), label(12), field(12),
                   label(13), field(13), label(14), field(14)});
  Stack(cylinders_label_, {cylinders_field_});
  Stack(label(17), {memo(17), label(18), memo(18), label(21), memo(21)});
  Stack(label(19), {memo(19), label(20), memo(20), weather_label_, weather_field_});

  // Room for everything, so that a scroll area around the page can scroll.
  QRect used;
  // Only direct children that are not hidden count, so hidden concrete fields do not widen the
  // page.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!child->isHidden()) used = used.united(child->geometry());
  }
  setMinimumSize(used.right() + kPageMargin, used.bottom() + kPageMargin);
}

void HeadingsPage::SetFontSize(int points) {
  // Out-of-range sizes are clamped, e.g. 20 becomes 14 and 3 becomes 8.
  font_size_ = std::clamp(points, kMinFontSize, kMaxFontSize);
  QFont page_font = font();
  page_font.setPointSize(font_size_);
  setFont(page_font);
  LayOutHeadings();
}

void HeadingsPage::LargerFontClick() {
  // At 14 points nothing happens; SetFontSize would clamp anyway.
  if (font_size_ > kMaxFontSize - 1) return;
  SetFontSize(font_size_ + 1);
}

void HeadingsPage::SmallerFontClick() {
  if (font_size_ < kMinFontSize + 1) return;
  SetFontSize(font_size_ - 1);
}

void HeadingsPage::SetConcreteFieldsVisible(bool visible) {
  for (QWidget* widget :
       {static_cast<QWidget*>(cylinders_label_), static_cast<QWidget*>(cylinders_field_),
        static_cast<QWidget*>(weather_label_), static_cast<QWidget*>(weather_field_)}) {
    widget->setVisible(visible);
  }
  // The column 2 label room depends on whether the cylinders field is hidden, so the page is laid
  // out again.
  LayOutHeadings();
}

}  // namespace qx::ui
