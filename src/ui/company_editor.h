// The company details editor ("Company Info"): the company name on the first
// line of a multi-line edit box and the address on the lines below it.
#pragma once

#include <QDialog>

#include <string>
#include <string_view>

class QPlainTextEdit;
class QPushButton;

namespace qx::ui {

class CompanyEditorDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CompanyEditorDialog(QWidget* parent = nullptr);

  // Clears the edit box and fills it with the company text.
  void SetCompanyText(std::string_view text);
  // The company text the edit box's lines give: each line followed by CR LF.
  std::string CompanyText() const;

  QPlainTextEdit* edit_box() const { return edit_box_; }
  QPushButton* ok_button() const { return ok_button_; }
  QPushButton* cancel_button() const { return cancel_button_; }

 private:
  QPlainTextEdit* edit_box_;
  QPushButton* ok_button_;
  QPushButton* cancel_button_;
};

}  // namespace qx::ui
