/*
 * Builds the Report page's tool bar widgets and lays them out in one row. The accessors expose
 * each control for the controller to connect. Only the Fonts menu is wired here, and each of its
 * commands becomes a FontRoleChosen signal carrying its role. The page-position, floating and
 * tool-tip setters only change what the controls show or allow.
 */
#include "ui/report/report_tool_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <array>
#include <utility>

#include "ui/report/tool_bar_icons.h"

namespace qx::ui {
namespace {

// The "Fonts" drop-down, in the order of the report's font roles.
constexpr std::array<std::pair<FontRole, const char*>, kFontRoleCount> kFontCommands = {{
    {FontRole::kName, "&Name Font"},
    {FontRole::kAddress, "&Addres Font"},
    {FontRole::kSystemText, "&System Text Font"},
    {FontRole::kUserText, "&User Text Font"},
    {FontRole::kDisclaimer, "&Disclaimer Font"},
    {FontRole::kTitle, "&Title Font"},
}};

// The name becomes the object name, tool tip and text. With the icon-only style the text is not
// drawn, but the object name lets the button be found with findChild.
QToolButton* SpeedButton(QWidget* parent, const QString& name, ToolBarIcon icon) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(name);
  button->setText(name);
  button->setAutoRaise(true);
  button->setIcon(MakeToolBarIcon(icon));
  // The icons hold pixmaps of 16, 24, 32 and 48 pixels, so at 20 x 20 QIcon scales one of them.
  button->setIconSize(QSize(20, 20));
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  return button;
}

QPushButton* Button(QWidget* parent, const QString& text, const QString& name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  // With auto-default off, Enter in a hosting dialog does not click this button.
  button->setAutoDefault(false);
  return button;
}

// "<" and ">" are narrow; a push button's style would make them as wide as
// "Refresh".
QPushButton* SizeButton(QWidget* parent, const QString& text, const QString& name) {
  QPushButton* button = Button(parent, text, name);
  button->setToolTip(QStringLiteral("Font Size"));
  // The width fits two M's plus 12 pixels of padding; a font whose M advances 9 pixels gives 30.
  button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 12);
  return button;
}

}  // namespace

ReportToolBar::ReportToolBar(QWidget* parent)
    : QWidget(parent),
      refresh_(Button(this, QStringLiteral("Refresh"), QStringLiteral("Refresh"))),
      print_options_(
          SpeedButton(this, QStringLiteral("Print Options"), ToolBarIcon::kPrintOptions)),
      print_(SpeedButton(this, QStringLiteral("Print"), ToolBarIcon::kPrint)),
      previous_page_(
          SpeedButton(this, QStringLiteral("Previous Page"), ToolBarIcon::kPreviousPage)),
      next_page_(SpeedButton(this, QStringLiteral("Next Page"), ToolBarIcon::kNextPage)),
      zoom_in_(SpeedButton(this, QStringLiteral("Zoom In"), ToolBarIcon::kZoomIn)),
      zoom_out_(SpeedButton(this, QStringLiteral("Zoom Out"), ToolBarIcon::kZoomOut)),
      fonts_(SpeedButton(this, QStringLiteral("Fonts"), ToolBarIcon::kFonts)),
      fonts_menu_(new QMenu(this)),
      save_fonts_(SpeedButton(this, QStringLiteral("Save Fonts"), ToolBarIcon::kSaveFonts)),
      layout_(SpeedButton(this, QStringLiteral("Layout"), ToolBarIcon::kLayout)),
      float_(Button(this, QStringLiteral("Float"), QStringLiteral("Float"))),
      stay_on_top_(new QCheckBox(QStringLiteral("Stay on Top"), this)),
      landscape_(new QCheckBox(QStringLiteral("Landscape"), this)),
      smaller_text_(SizeButton(this, QStringLiteral("<"), QStringLiteral("SmallerText"))),
      larger_text_(SizeButton(this, QStringLiteral(">"), QStringLiteral("LargerText"))) {
  setObjectName(QStringLiteral("ReportToolBar"));
  stay_on_top_->setObjectName(QStringLiteral("StayOnTop"));
  landscape_->setObjectName(QStringLiteral("Landscape"));

  // The menu keeps the order of kFontCommands. Each action stores its role as int data so that
  // font_action can find it later.
  for (const auto& [role, text] : kFontCommands) {
    QAction* action = fonts_menu_->addAction(QString::fromLatin1(text));
    action->setData(static_cast<int>(role));
    // The init-capture copies the role into the lambda, because a structured binding cannot be
    // captured by name before C++20.
    connect(action, &QAction::triggered, this, [this, role = role] { emit FontRoleChosen(role); });
  }
  fonts_->setMenu(fonts_menu_);
  // With InstantPopup, a click anywhere on the button opens the menu instead of sending the
  // button's own click.
  fonts_->setPopupMode(QToolButton::InstantPopup);
  // The two drop-down and window commands read better with their names.
  fonts_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  layout_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  layout_->setEnabled(false);  // until a kind with layout options is open

  // Hidden while docked; SetFloating shows it only while the preview floats.
  stay_on_top_->setVisible(false);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  layout->addWidget(refresh_);
  layout->addSpacing(6);
  // The casts give the braced list one element type, so it deduces as an initializer_list of
  // QWidget pointers.
  for (QWidget* widget : {static_cast<QWidget*>(print_options_), static_cast<QWidget*>(print_),
                          static_cast<QWidget*>(previous_page_), static_cast<QWidget*>(next_page_),
                          static_cast<QWidget*>(zoom_in_), static_cast<QWidget*>(zoom_out_),
                          static_cast<QWidget*>(fonts_), static_cast<QWidget*>(save_fonts_),
                          static_cast<QWidget*>(layout_)})
    layout->addWidget(widget);
  layout->addSpacing(6);
  layout->addWidget(float_);
  layout->addSpacing(4);
  layout->addWidget(stay_on_top_);
  layout->addWidget(landscape_);
  layout->addSpacing(4);
  layout->addWidget(smaller_text_);
  layout->addWidget(larger_text_);
  // The trailing stretch keeps the controls packed to the left when the bar is wider than its
  // contents.
  layout->addStretch(1);
}

QAction* ReportToolBar::font_action(FontRole role) const {
  for (QAction* action : fonts_menu_->actions()) {
    // Matches the int role stored at construction; a role with no command gives nullptr.
    if (action->data().toInt() == static_cast<int>(role)) return action;
  }
  return nullptr;
}

void ReportToolBar::SetFloating(bool floating) {
  float_->setText(floating ? QStringLiteral("Dock") : QStringLiteral("Float"));
  stay_on_top_->setVisible(floating);
}

void ReportToolBar::SetFontSizeToolTip(const QString& tool_tip) {
  smaller_text_->setToolTip(tool_tip);
  larger_text_->setToolTip(tool_tip);
}

void ReportToolBar::SetPagePosition(int page_index, int page_count) {
  // Index 0 of 3 disables Previous and enables Next, index 2 of 3 disables Next, and an empty
  // report (0 of 0) disables both.
  previous_page_->setEnabled(page_index > 0);
  next_page_->setEnabled(page_index + 1 < page_count);
}

}  // namespace qx::ui
