// The Home page with its title area, logo and kind buttons.
#include "ui/home_page.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/kind_icons.h"
#include "ui/qt_text.h"

#ifndef QX_VERSION
// Fallback used when the build does not define QX_VERSION. It must stay a string literal, because
// it is joined by literal concatenation into the version line below.
#define QX_VERSION "0"
#endif

namespace qx::ui {
namespace {

// Gap in pixels between the logo and both the top and right edges of the page.
constexpr int kLogoMargin = 12;
constexpr int kKindIconSize = 40;

// The label is created with `parent` as its owner. Setting WindowText in its palette sets the
// colour of its text.
QLabel* TitleLine(const QString& text, int point_size, bool bold, QWidget* parent) {
  auto* line = new QLabel(text, parent);
  QFont font = line->font();
  font.setPointSize(point_size);
  font.setBold(bold);
  line->setFont(font);
  QPalette palette = line->palette();
  palette.setColor(QPalette::WindowText, QColor(0x1F, 0x3A, 0x5F));
  line->setPalette(palette);
  return line;
}

}  // namespace

// Splits the bar evenly and gives the last button the remainder, so the widths always add up to
// bar_width. With nine kinds and 100 pixels: eight buttons of 100 / 9 = 11, and the last 100 - 8 *
// 11 = 12. A zero width gives every button zero.
std::array<int, kKindCount> KindButtonWidths(int bar_width) {
  std::array<int, kKindCount> widths{};
  const int width = bar_width / kKindCount;
  widths.fill(width);
  widths.back() = bar_width - (kKindCount - 1) * width;
  return widths;
}

HomePage::HomePage(QWidget* parent)
    : QWidget(parent), bar_(new QWidget(this)), logo_(new QLabel(this)) {
  setObjectName(QStringLiteral("Home"));

  auto* title = new QVBoxLayout;
  title->setSpacing(2);
  title->addWidget(TitleLine(QStringLiteral("Quarnix"), 36, true, this));
  title->addWidget(
      TitleLine(QStringLiteral("Materials Testing Reports, version " QX_VERSION), 11, false, this));
  title->addWidget(TitleLine(QStringLiteral("64 Bit Performance"), 11, true, this));

  bar_->setObjectName(QStringLiteral("Panel28"));
  bar_->setFixedHeight(kBarHeight);
  bar_->setAutoFillBackground(true);
  QPalette bar_palette = bar_->palette();
  bar_palette.setColor(QPalette::Window, QColor(0xE4, 0xE9, 0xF0));
  bar_->setPalette(bar_palette);
  // The filter catches the bar's resize events, so the buttons are laid out again whenever the bar
  // changes width.
  bar_->installEventFilter(this);
  for (const KindInfo& info : AllKinds()) {
    auto* button = new QToolButton(bar_);
    button->setObjectName(QStringLiteral("Kind") + ToQString(info.name));
    button->setText(ToQString(info.name));
    button->setToolTip(ToQString(info.home_tool_tip));
    // The tool tip stays up for 30 seconds.
    button->setToolTipDuration(30000);
    button->setIcon(KindIcon(info.kind, kKindIconSize));
    button->setIconSize(QSize(kKindIconSize, kKindIconSize));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    const int entry = info.open_filter_entry;
    // `entry` is captured by value, so each button reports its own filter entry.
    connect(button, &QToolButton::clicked, this, [this, entry] { emit ListFilesRequested(entry); });
    buttons_[static_cast<std::size_t>(info.kind)] = button;
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* title_area = new QVBoxLayout;
  title_area->setContentsMargins(28, 24, 28, 0);
  title_area->addLayout(title);
  layout->addLayout(title_area);
  layout->addStretch(1);
  layout->addWidget(bar_);

  // The logo is kept out of the layouts and positioned by hand, so it floats over the top right
  // corner until SetLetterhead shows a picture.
  logo_->hide();
}

void HomePage::SetLetterhead(const QString& path) {
  QPixmap picture;
  if (!path.isEmpty()) picture.load(path);
  if (picture.isNull()) {
    logo_->clear();
    logo_->hide();
    return;
  }
  logo_->setPixmap(picture);
  // Sized before PlaceLogo runs, because the placement uses the label's width.
  logo_->resize(picture.size());
  logo_->show();
  PlaceLogo();
}

void HomePage::PlaceLogo() {
  // Right-aligns the logo inside the margin. On an 800-pixel-wide page with a 200-pixel logo: x =
  // 800 - 200 - 12 = 588, y = 12.
  logo_->move(width() - logo_->width() - kLogoMargin, kLogoMargin);
}

void HomePage::Panel28Resize() {
  const std::array<int, kKindCount> widths = KindButtonWidths(bar_->width());
  int left = 0;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // Each button spans the bar's full height and starts where the previous one ended.
    buttons_[i]->setGeometry(left, 0, widths[i], bar_->height());
    left += widths[i];
  }
}

void HomePage::paintEvent(QPaintEvent* /*event*/) {
  // The background: a soft gradient stretched over the whole page.
  QPainter painter(this);
  QLinearGradient gradient(0, 0, width(), height());
  gradient.setColorAt(0, QColor(0xF7, 0xF9, 0xFC));
  gradient.setColorAt(1, QColor(0xC9, 0xD6, 0xE6));
  painter.fillRect(rect(), gradient);
}

void HomePage::resizeEvent(QResizeEvent* event) {
  // The base handler runs first, and then the floating logo is moved to match the new width.
  QWidget::resizeEvent(event);
  PlaceLogo();
}

bool HomePage::eventFilter(QObject* watched, QEvent* event) {
  // Passes the event on to the base filter, so the bar still handles its own resize.
  if (watched == bar_ && event->type() == QEvent::Resize) Panel28Resize();
  return QWidget::eventFilter(watched, event);
}

}  // namespace qx::ui
