// The "Select a date" window.
#include "ui/date_picker.h"

#include <QCalendarWidget>
#include <QDate>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base/locale.h"
#include "ui/qt_text.h"

namespace qx::ui {
namespace {

// Copies year, month and day across unchanged; QDate reports an out-of-range combination as
// invalid rather than correcting it.
QDate ToQDate(const Date& date) {
  return QDate(date.year, date.month, date.day);
}

}  // namespace

// Every child is created in the initializer list with the dialog as parent, so the dialog owns
// them all and the accessors never return null.
DatePickerDialog::DatePickerDialog(QWidget* parent)
    : QDialog(parent),
      calendar_(new QCalendarWidget(this)),
      month_box_(new QLineEdit(this)),
      year_box_(new QSpinBox(this)),
      up_arrow_(new QToolButton(this)),
      down_arrow_(new QToolButton(this)),
      ok_button_(new QPushButton(QStringLiteral("&OK"), this)),
      cancel_button_(new QPushButton(QStringLiteral("&Cancel"), this)) {
  setWindowTitle(QStringLiteral("Select a date"));
  setModal(true);

  calendar_->setFirstDayOfWeek(Qt::Sunday);
  // The month box and its arrows above the calendar do the navigating.
  calendar_->setNavigationBarVisible(false);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar_->setGridVisible(true);

  month_box_->setReadOnly(true);
  month_box_->setObjectName(QStringLiteral("MonthBox"));
  up_arrow_->setArrowType(Qt::UpArrow);
  down_arrow_->setArrowType(Qt::DownArrow);
  up_arrow_->setToolTip(QStringLiteral("Next month"));
  down_arrow_->setToolTip(QStringLiteral("Previous month"));
  for (QToolButton* arrow : {up_arrow_, down_arrow_})
    arrow->setFixedSize(18, 12);
  year_box_->setRange(1753, 9999);
  year_box_->setObjectName(QStringLiteral("YearBox"));

  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  arrows->addWidget(up_arrow_);
  arrows->addWidget(down_arrow_);
  auto* month_row = new QHBoxLayout;
  month_row->addWidget(month_box_, 1);
  month_row->addLayout(arrows);
  month_row->addWidget(year_box_);

  ok_button_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_button_);
  buttons->addWidget(cancel_button_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(month_row);
  layout->addWidget(calendar_);
  layout->addLayout(buttons);

  connect(up_arrow_, &QToolButton::clicked, this, [this] { StepMonth(1); });
  connect(down_arrow_, &QToolButton::clicked, this, [this] { StepMonth(-1); });
  // The year box does not set the year itself; YearBoxChanged turns the change into a step of
  // whole years.
  connect(year_box_, &QSpinBox::valueChanged, this, &DatePickerDialog::YearBoxChanged);
  // The month name and year box follow the calendar whenever its page changes, by any route.
  connect(calendar_, &QCalendarWidget::currentPageChanged, this,
          &DatePickerDialog::ShowCalendarPage);
  // A double click on a day (or Enter on it) picks it, as "&OK" does.
  connect(calendar_, &QCalendarWidget::activated, this, &QDialog::accept);
  connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);

  // The dialog opens on today; SetDate or SetFromText shows another date.
  SetDate(Today());
}

void DatePickerDialog::SetDate(const Date& date) {
  const QDate day = ToQDate(date);
  calendar_->setSelectedDate(day);
  // Selecting a date does not by itself turn the calendar to that month, so the page is set
  // explicitly and the boxes updated.
  calendar_->setCurrentPage(day.year(), day.month());
  ShowCalendarPage();
}

void DatePickerDialog::SetFromText(std::string_view text) {
  const std::optional<Date> date = ParseDate(text);
  SetDate(date ? *date : Today());
}

Date DatePickerDialog::PickedDate() const {
  const QDate day = calendar_->selectedDate();
  return Date{day.year(), day.month(), day.day()};
}

void DatePickerDialog::StepMonth(int months) {
  // The picked day moves with the page, so the day OK takes is always shown.
  const QDate day = calendar_->selectedDate().addMonths(months);
  calendar_->setSelectedDate(day);
  calendar_->setCurrentPage(day.year(), day.month());
  ShowCalendarPage();
}

void DatePickerDialog::ShowCalendarPage() {
  const int month = calendar_->monthShown();
  // monthShown runs from 1 to 12, so month - 1 indexes the locale's long month names starting from
  // January at zero.
  month_box_->setText(ToQString(CurrentLocale().long_month_names[month - 1]));
  // Blocking the spin box keeps setValue from emitting valueChanged, which would call
  // YearBoxChanged and step the month again.
  const QSignalBlocker blocker(year_box_);
  year_box_->setValue(calendar_->yearShown());
}

void DatePickerDialog::YearBoxChanged(int year) {
  const QDate selected = calendar_->selectedDate();
  // Worked: with 15 March 2020 selected and 2022 typed, (2022 - 2020) * 12 = 24 months gives 15
  // March 2022; 29 February 2020 moved to 2021 becomes 28 February 2021.
  StepMonth((year - selected.year()) * 12);
}

}  // namespace qx::ui
