// The Headings page: labels and fields of the heading slots, stacked in five
// columns, with "<" and ">" buttons for the page's font size. Each field
// shows and edits the document's own heading text; an edit writes through at
// once and marks the document modified. A date field left with a text that
// reads as a date shows it in the date display format ("05-Dec-26"), the
// form the date is kept in, so what is printed is what is stored.
#pragma once

#include <QWidget>

#include <array>

#include "core/document/document.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace qx::ui {

class HeadingsPage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMinFontSize = 8;
  static constexpr int kMaxFontSize = 14;
  static constexpr int kFieldHeight = 22;
  static constexpr int kMemoHeight = 92;
  static constexpr int kCopiesToMemoHeight = 21;
  // The date fields, with the date hint: a date typed there is rewritten in
  // the display format when the field is left, as the data files store it.
  static constexpr int kFirstDateSlot = 10;
  static constexpr int kLastDateSlot = 13;

  explicit HeadingsPage(Document& document, QWidget* parent = nullptr);

  // Shows the document's labels and texts (after New, Open or a change of
  // kind) and lays the page out again.
  void RefreshFromDocument();
  // Stacks the visible labels and fields under the five column anchors.
  void LayOutHeadings();

  int font_size() const { return font_size_; }
  // Sets the page's font size (8 to 14 points) and lays the page out again.
  void SetFontSize(int points);
  // The ">" and "<" buttons: one point up unless already above 13, one point
  // down unless already below 9.
  void LargerFontClick();
  void SmallerFontClick();

  // The Concrete kind's cylinders and weather fields.
  void SetConcreteFieldsVisible(bool visible);

  QLabel* label(int slot) const;         // slots 1-14, 17-21
  QLineEdit* field(int slot) const;      // slots 1-7, 9-14 (8 lives on the Concrete page)
  QPlainTextEdit* memo(int slot) const;  // slots 17-21
  QLabel* cylinders_label() const { return cylinders_label_; }
  QLineEdit* cylinders_field() const { return cylinders_field_; }
  QLabel* weather_label() const { return weather_label_; }
  QLineEdit* weather_field() const { return weather_field_; }
  QToolButton* smaller_button() const { return smaller_button_; }
  QToolButton* larger_button() const { return larger_button_; }

 signals:
  // A heading text was changed on the page.
  void edited();

 private:
  QLineEdit* MakeField(int slot);
  QPlainTextEdit* MakeMemo(int slot, int height);
  int FieldHeight() const;
  void FieldEdited(int slot, const QString& text);
  // A date field's text in the date display format when it reads as a date.
  void NormalizeDateField(int slot);

  Document& document_;
  std::array<QLabel*, kLastSlot + 1> labels_{};
  std::array<QLineEdit*, kLastSlot + 1> fields_{};
  std::array<QPlainTextEdit*, kLastSlot + 1> memos_{};
  QLabel* cylinders_label_;
  QLineEdit* cylinders_field_;
  QLabel* weather_label_;
  QLineEdit* weather_field_;
  QToolButton* smaller_button_;
  QToolButton* larger_button_;
  int font_size_ = kMinFontSize;
  bool refreshing_ = false;
};

}  // namespace qx::ui
