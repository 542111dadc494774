// The "Company Info" window.
#include "ui/company_editor.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/text_util.h"
#include "core/workspace/company_text.h"
#include "ui/qt_text.h"

namespace qx::ui {
namespace {

// Fixed client size of the dialog; kButtonPanelHeight is the height of the sunken strip under the
// edit box that holds the two buttons.
constexpr int kClientWidth = 423;
constexpr int kClientHeight = 201;
constexpr int kButtonPanelHeight = 41;

}  // namespace

// The flags give the dialog a title bar without its default frame buttons, so it closes only
// through Ok or Cancel (or Esc, which QDialog maps to reject).
CompanyEditorDialog::CompanyEditorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      edit_box_(new QPlainTextEdit(this)),
      ok_button_(new QPushButton(QStringLiteral("&Ok"), this)),
      cancel_button_(new QPushButton(QStringLiteral("&Cancel"), this)) {
  setWindowTitle(QStringLiteral("Company Info"));
  setModal(true);
  setFixedSize(kClientWidth, kClientHeight);

  // No wrapping keeps each visible row one real line, so the first row on screen is the company
  // name line that CompanyText reads back.
  edit_box_->setLineWrapMode(QPlainTextEdit::NoWrap);

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setFixedHeight(kButtonPanelHeight);
  auto* buttons = new QHBoxLayout(panel);
  buttons->setContentsMargins(8, 4, 8, 4);
  buttons->addStretch(1);
  buttons->addWidget(ok_button_);
  buttons->addWidget(cancel_button_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_box_, 1);
  layout->addWidget(panel);

  connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
}

void CompanyEditorDialog::SetCompanyText(std::string_view text) {
  edit_box_->clear();
  // Whatever line ends the text has, the lines are rejoined with '\n' for the box.
  QStringList lines;
  for (const std::string& line : SplitLines(text))
    lines.push_back(ToQString(line));
  edit_box_->setPlainText(lines.join(QLatin1Char('\n')));
}

std::string CompanyEditorDialog::CompanyText() const {
  // The box's text is split back into lines and handed to CompanyTextFromLines, so the line ends
  // in the result come from that function, not from the edit box.
  return CompanyTextFromLines(SplitLines(ToStdString(edit_box_->toPlainText())));
}

}  // namespace qx::ui
