// The bar of buttons at the bottom of the main window: "&Open", "&Save",
// the four views, "Date", "Refresh" and "Search", and the company selector (shown only
// when the laboratory keeps several workspaces).
#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace qx::ui {

class ButtonBar : public QWidget {
  Q_OBJECT

 public:
  explicit ButtonBar(QWidget* parent = nullptr);

  QPushButton* open_button() const { return open_; }
  QPushButton* save_button() const { return save_; }
  QPushButton* data_button() const { return data_; }
  QPushButton* report_button() const { return report_; }
  QPushButton* headings_button() const { return headings_; }
  QPushButton* home_button() const { return home_; }
  QPushButton* date_button() const { return date_; }
  QPushButton* refresh_button() const { return refresh_; }
  QPushButton* search_button() const { return search_; }
  QComboBox* company_selector() const { return company_selector_; }

 private:
  QPushButton* open_;
  QPushButton* save_;
  QPushButton* data_;
  QPushButton* report_;
  QPushButton* headings_;
  QPushButton* home_;
  QPushButton* date_;
  QPushButton* refresh_;
  QPushButton* search_;
  QComboBox* company_selector_;
};

}  // namespace qx::ui
