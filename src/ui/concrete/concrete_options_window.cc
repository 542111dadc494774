/*
 * Shows the Concrete page's report options in a table of cylinder headings, a multiplier edit, two
 * precision spin boxes, a column of check boxes and a form of text edits, and gives them back to
 * the page. AddSwitch and AddText record each control with a pointer to the ConcreteOptions member
 * it stands for, so Load and Collected walk the same two lists, one to fill the controls and one
 * to rebuild an options value. A switch or a precision change calls Apply at once, OK applies and
 * closes, and typing the multiplier only previews it. Load sets loading_ so that the signals its
 * own writes raise do not apply anything.
 */
#include "ui/concrete/concrete_options_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/dialogs.h"
#include "ui/qt_text.h"

namespace qx::ui {
namespace {

using concrete::ConcreteOptions;
// The precision spin boxes allow 0 to this many decimal places.
constexpr int kMaxDecimals = 10;

}  // namespace

ConcreteOptionsWindow::ConcreteOptionsWindow(concrete::ConcretePage& page, Dialogs& dialogs,
                                             QWidget* parent)
    : QDialog(parent), page_(page), dialogs_(dialogs) {
  setObjectName("ConcreteOptions");
  setWindowTitle("Concrete Test Report Options");
  setModal(false);

  // One row for each cylinder column, with the screen heading in column 0 and the report heading
  // in column 1; Load and Collected index both option arrays by this row.
  headings_ = new QTableWidget(concrete::kCylinderCols, 2, this);
  headings_->setHorizontalHeaderLabels({"Screen Heading", "Report Heading"});
  headings_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  headings_->setMinimumWidth(320);

  auto* form = new QFormLayout;
  auto* disclaimer = AddText("Disclaimer", &ConcreteOptions::disclaimer);
  form->addRow("Disclaimer", disclaimer);
  multiplier_ = new QLineEdit(this);
  form->addRow("Strength Multiplier", multiplier_);
  // textEdited fires only on user typing, not on the setText in Load, so loading never previews a
  // multiplier. The multiplier is applied only by a later Apply.
  connect(multiplier_, &QLineEdit::textEdited, this, [this](const QString& text) {
    page_.PreviewMultiplier(ToStdString(text));
    emit multiplierTyped();
  });

  auto* precision = new QGroupBox("Precision of Calculated Values", this);
  precision->setToolTip("Decimal Places");
  auto* precision_layout = new QFormLayout(precision);
  area_precision_ = new QSpinBox(precision);
  strength_precision_ = new QSpinBox(precision);
  for (QSpinBox* box : {area_precision_, strength_precision_}) {
    box->setRange(0, kMaxDecimals);
    // Every precision change applies the whole set of options at once, as a switch does.
    connect(box, &QSpinBox::valueChanged, this, [this] { Apply(true); });
  }
  precision_layout->addRow("Area", area_precision_);
  precision_layout->addRow("Strength", strength_precision_);

  auto* switches = new QGroupBox("Report", this);
  auto* switches_layout = new QVBoxLayout(switches);
  fracture_types_ = AddSwitch("Show Fracture Types on Reports", &ConcreteOptions::fracture_types);
  QCheckBox* dates = AddSwitch("Calculate Test Dates", &ConcreteOptions::calculate_test_dates);
  dates->setEnabled(false);  // set through the options file only
  // At this point switches_ holds only the two switches made just above, so they come first in the
  // group and the six added next go below them.
  for (auto [box, option] : switches_)
    switches_layout->addWidget(box);
  const std::pair<const char*, bool ConcreteOptions::*> more[] = {
      {"Show Signature Line on Reports", &ConcreteOptions::signature_line},
      {"Filled in Section Headings", &ConcreteOptions::filled_section_headings},
      {"Certification Logo", &ConcreteOptions::certification_logo},
      {"Rectangle Borders", &ConcreteOptions::rectangle_borders},
      {"Show Dates in upper area", &ConcreteOptions::dates_in_upper_area},
      {"Show location in  upper area", &ConcreteOptions::location_in_upper_area},
  };
  for (const auto& [text, option] : more)
    switches_layout->addWidget(AddSwitch(text, option));
  for (auto [box, option] : switches_) {
    // The tooltip is matched by the box's text, so changing that label's text drops the tooltip.
    if (box->text() == "Rectangle Borders") box->setToolTip("Lower Area");
  }

  auto* layout_group = new QGroupBox("Layout", this);
  auto* layout_form = new QFormLayout(layout_group);
  layout_form->addRow("Left Position",
                      AddText("Left Position", &ConcreteOptions::left_position, "Outer Margin"));
  layout_form->addRow(
      "Lower Area Right Side",
      AddText("Right Side", &ConcreteOptions::lower_right_side, "Right or Tight Justified"));
  layout_form->addRow(
      "Upper Area Right Side",
      AddText("Right Side", &ConcreteOptions::upper_right_side, "Left, Right or Tight Justified"));
  layout_form->addRow("Comment Position",
                      AddText("Comment Position", &ConcreteOptions::comment_position,
                              "Below the Caption or Beside or Combined"));
  layout_form->addRow("Logo Top", AddText("Top", &ConcreteOptions::logo_top));
  layout_form->addRow("Logo Left", AddText("Left", &ConcreteOptions::logo_left));
  layout_form->addRow("Logo Height", AddText("Height", &ConcreteOptions::logo_height));
  layout_form->addRow("Logo Width", AddText("Width", &ConcreteOptions::logo_width));
  layout_form->addRow("Logo Text", AddText("Text", &ConcreteOptions::logo_text));
  layout_form->addRow("Image File", AddText("Image File", &ConcreteOptions::logo_image_file));

  ok_button_ = new QPushButton("OK", this);
  cancel_button_ = new QPushButton("Cancel", this);
  connect(ok_button_, &QPushButton::clicked, this, &ConcreteOptionsWindow::OkClick);
  connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_button_);
  buttons->addWidget(cancel_button_);

  auto* right = new QVBoxLayout;
  right->addLayout(form);
  right->addWidget(precision);
  right->addWidget(switches);
  auto* columns = new QHBoxLayout;
  columns->addWidget(headings_, 1);
  columns->addLayout(right);
  columns->addWidget(layout_group);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(buttons);
  Load();
  // Called after Load, so the message appears while the window is being built.
  if (page_.DebugMode()) dialogs_.ShowMessage("found debugmode enabled in Quarnix.ini");
}

QCheckBox* ConcreteOptionsWindow::AddSwitch(const char* text, bool ConcreteOptions::*option) {
  auto* box = new QCheckBox(text, this);
  // The toggle applies every option, not just this one, through Collected.
  connect(box, &QCheckBox::toggled, this, [this] { Apply(true); });
  // The order of switches_ is the order in which Load and Collected visit the check boxes.
  switches_.emplace_back(box, option);
  return box;
}

QLineEdit* ConcreteOptionsWindow::AddText(const char* text, std::string ConcreteOptions::*option,
                                          const char* hint) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(text);
  if (hint != nullptr) edit->setToolTip(hint);
  texts_.emplace_back(edit, option);
  return edit;
}

void ConcreteOptionsWindow::Load() {
  // Each setChecked and setValue below emits toggled or valueChanged; the flag makes those calls
  // return from Apply at once.
  loading_ = true;
  const ConcreteOptions& options = page_.options();
  for (int row = 0; row < concrete::kCylinderCols; ++row) {
    const auto index = static_cast<std::size_t>(row);
    headings_->setItem(row, 0, new QTableWidgetItem(ToQString(options.screen_headings[index])));
    headings_->setItem(row, 1, new QTableWidgetItem(ToQString(options.report_headings[index])));
  }
  multiplier_->setText(ToQString(options.strength_multiplier));
  area_precision_->setValue(options.area_decimals);
  strength_precision_->setValue(options.strength_decimals);
  for (auto [box, option] : switches_)
    box->setChecked(options.*option);
  for (auto [edit, option] : texts_) {
    edit->setText(ToQString(options.*option));
    edit->setCursorPosition(0);  // the start of a long text
  }
  loading_ = false;
}

ConcreteOptions ConcreteOptionsWindow::Collected() const {
  // Starting from the page's options keeps every member this window has no control for.
  ConcreteOptions options = page_.options();
  for (int row = 0; row < concrete::kCylinderCols; ++row) {
    const auto index = static_cast<std::size_t>(row);
    const QTableWidgetItem* screen = headings_->item(row, 0);
    const QTableWidgetItem* report = headings_->item(row, 1);
    // An empty cell may have no item, and then the heading is stored as an empty string.
    options.screen_headings[index] = screen ? ToStdString(screen->text()) : "";
    options.report_headings[index] = report ? ToStdString(report->text()) : "";
  }
  options.strength_multiplier = ToStdString(multiplier_->text());
  options.area_decimals = area_precision_->value();
  options.strength_decimals = strength_precision_->value();
  for (auto [box, option] : switches_)
    options.*option = box->isChecked();
  for (auto [edit, option] : texts_)
    options.*option = ToStdString(edit->text());
  return options;
}

void ConcreteOptionsWindow::Apply(bool from_switch) {
  // Signals raised while Load fills the controls land here and are ignored.
  if (loading_) return;
  const bool debug = page_.DebugMode();
  if (debug) dialogs_.ShowMessage("saving concrete configs");
  // Everything the controls hold is collected and applied together, whatever control triggered the
  // call.
  const Status saved = page_.ApplyOptions(Collected());
  if (debug && saved.ok()) dialogs_.ShowMessage("saved concrete configs");
  // Once applied there is nothing to cancel.
  cancel_button_->setEnabled(false);
  // The data page redraws its grid on this signal, and for a switch the other views as well.
  emit applied(from_switch);
  if (!saved.ok()) dialogs_.ShowError(saved.error().message);
}

void ConcreteOptionsWindow::OkClick() {
  // OK passes false, so the data page redraws only its grid and not the other views.
  Apply(false);
  accept();
}

void ConcreteOptionsWindow::showEvent(QShowEvent* event) {
  // Each showing reloads from the page, so values typed into text edits but never applied are
  // dropped when the window is shown again.
  Load();
  cancel_button_->setEnabled(false);
  QDialog::showEvent(event);
}

}  // namespace qx::ui
