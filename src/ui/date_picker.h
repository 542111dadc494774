// The "Select a date" window: a month calendar whose weeks start on Sunday,
// with a read-only month name box, up/down arrows that step the month, and a
// year box above it.
#pragma once

#include <QDialog>

#include <string_view>

#include "core/base/date.h"

class QCalendarWidget;
class QDate;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace qx::ui {

class DatePickerDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DatePickerDialog(QWidget* parent = nullptr);

  void SetDate(const Date& date);
  // The date ParseDate reads from `text`, or today when it is empty or not a
  // date.
  void SetFromText(std::string_view text);
  Date PickedDate() const;

  QCalendarWidget* calendar() const { return calendar_; }
  QLineEdit* month_box() const { return month_box_; }
  QSpinBox* year_box() const { return year_box_; }
  QToolButton* up_arrow() const { return up_arrow_; }
  QToolButton* down_arrow() const { return down_arrow_; }
  QPushButton* ok_button() const { return ok_button_; }
  QPushButton* cancel_button() const { return cancel_button_; }

 private:
  void StepMonth(int months);
  void ShowCalendarPage();
  void YearBoxChanged(int year);

  QCalendarWidget* calendar_;
  QLineEdit* month_box_;
  QSpinBox* year_box_;
  QToolButton* up_arrow_;
  QToolButton* down_arrow_;
  QPushButton* ok_button_;
  QPushButton* cancel_button_;
};

}  // namespace qx::ui
