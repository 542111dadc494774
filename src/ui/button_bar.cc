// The main window's bottom button bar.
#include "ui/button_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace qx::ui {

ButtonBar::ButtonBar(QWidget* parent)
    : QWidget(parent),
      open_(new QPushButton(QStringLiteral("&Open"), this)),
      save_(new QPushButton(QStringLiteral("&Save"), this)),
      data_(new QPushButton(QStringLiteral("Data"), this)),
      report_(new QPushButton(QStringLiteral("Report"), this)),
      headings_(new QPushButton(QStringLiteral("Headings"), this)),
      home_(new QPushButton(QStringLiteral("Home"), this)),
      date_(new QPushButton(QStringLiteral("Date"), this)),
      refresh_(new QPushButton(QStringLiteral("Refresh"), this)),
      search_(new QPushButton(QStringLiteral("Search"), this)),
      company_selector_(new QComboBox(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  for (QPushButton* button :
       {open_, save_, data_, report_, headings_, home_, date_, refresh_, search_}) {
    // Clicking a button leaves the focus where it was, so the "Date" button
    // still knows which field the user was in.
    button->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(button);
  }
  // "Refresh" redraws the floating preview and shows only while it floats.
  refresh_->hide();
  layout->addStretch(1);
  company_selector_->setObjectName(QStringLiteral("ComboBox2"));
  company_selector_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  company_selector_->hide();
  layout->addWidget(company_selector_);
}

}  // namespace qx::ui
