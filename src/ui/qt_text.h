// Conversions between the domain's UTF-8 strings (memo lines joined with
// CR LF) and Qt's strings (lines joined with LF).
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace qx::ui {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) {
  return text.toStdString();
}

// A memo's text for an edit box: CR LF (and a lone CR) become LF.
QString MemoToQString(std::string_view text);

// An edit box's text for a memo: LF becomes CR LF.
std::string MemoFromQString(const QString& text);

}  // namespace qx::ui
