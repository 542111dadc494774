// UTF-8 and memo text conversions for Qt.
#include "ui/qt_text.h"

#include "core/base/text_util.h"

namespace qx::ui {

QString MemoToQString(std::string_view text) {
  QString result = ToQString(text);
  // CR LF has to be replaced before a lone CR. In the other order each CR LF would become two line
  // breaks.
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return result;
}

std::string MemoFromQString(const QString& text) {
  QString result = text;
  result.replace(QLatin1Char('\n'), QString::fromLatin1(kLineBreak.data(), kLineBreak.size()));
  return ToStdString(result);
}

}  // namespace qx::ui
