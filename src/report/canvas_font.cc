// Report fonts and colours as Qt sees them.
#include "report/canvas_font.h"

#include <algorithm>
#include <cmath>

#include <QString>

#include "core/base/text_util.h"

namespace qx {
namespace {

// The generic family asked for when a face is not installed, so that a
// missing serif or fixed-pitch face is replaced by a similar one.
QFont::StyleHint StyleHintFor(const std::string& name) {
  const std::string lower = ToLowerAscii(name);
  if (lower.find("courier") != std::string::npos || lower.find("mono") != std::string::npos)
    return QFont::TypeWriter;
  if (lower.find("times") != std::string::npos || lower.find("serif") != std::string::npos)
    return lower.find("sans") != std::string::npos ? QFont::SansSerif : QFont::Serif;
  return QFont::SansSerif;
}

ReportFont FaceKey(const ReportFont& font) {
  ReportFont key = font;
  key.color = kBlack;
  key.rotation = 0;
  return key;
}

}  // namespace

QColor ToQColor(ReportColor color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

ReportColor FromQColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<ReportColor>(rgb.red()) | (static_cast<ReportColor>(rgb.green()) << 8) |
         (static_cast<ReportColor>(rgb.blue()) << 16);
}

QFont ToQFont(const ReportFont& font) {
  QFont result(QString::fromStdString(font.name));
  result.setStyleHint(StyleHintFor(font.name));
  result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * kUnitsPerPoint))));
  result.setWeight(font.bold ? QFont::Bold : QFont::Normal);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  result.setStrikeOut(font.strike_out);
  // Unhinted outlines keep the advances proportional at every scale.
  result.setHintingPreference(QFont::PreferNoHinting);
  return result;
}

FontCache::Entry& FontCache::Find(const ReportFont& font) {
  const ReportFont key = FaceKey(font);
  for (Entry& entry : entries_) {
    if (entry.key == key) return entry;
  }
  entries_.push_back(Entry{key, ToQFont(key), nullptr});
  return entries_.back();
}

const QFont& FontCache::Font(const ReportFont& font) {
  return Find(font).font;
}

const QFontMetricsF& FontCache::Metrics(const ReportFont& font) {
  Entry& entry = Find(font);
  if (!entry.metrics) entry.metrics = std::make_unique<QFontMetricsF>(entry.font);
  return *entry.metrics;
}

}  // namespace qx
