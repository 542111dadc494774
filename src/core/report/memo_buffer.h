// A memo buffer of the report canvas: a text printed word-wrapped between a
// left and a right edge. Printing only part of it (a maximum number of lines)
// leaves the rest for the next PrintMemo.
#pragma once

#include <string>
#include <utility>

namespace qx {

enum class TextJustify { kLeft, kCenter, kRight };

class MemoBuffer {
 public:
  MemoBuffer() = default;
  MemoBuffer(std::string text, double left, double right, TextJustify justify = TextJustify::kLeft)
      : text_(std::move(text)), left_(left), right_(right), justify_(justify) {}

  const std::string& text() const { return text_; }
  // A new text starts printing from its first line again.
  void SetText(std::string text) {
    text_ = std::move(text);
    printed_lines_ = 0;
  }

  double left() const { return left_; }
  double right() const { return right_; }
  void SetEdges(double left, double right) {
    left_ = left;
    right_ = right;
  }

  TextJustify justify() const { return justify_; }
  void SetJustify(TextJustify justify) { justify_ = justify; }

  // Wrapped lines already printed; the next PrintMemo goes on after them.
  int printed_lines() const { return printed_lines_; }
  void MarkPrinted(int lines) { printed_lines_ += lines; }

 private:
  std::string text_;
  double left_ = 0;
  double right_ = 0;
  TextJustify justify_ = TextJustify::kLeft;
  int printed_lines_ = 0;
};

}  // namespace qx
