// Test pictures for the report renderer tests.
#pragma once

#include <QColor>
#include <QImage>

namespace qx::testing {

// A picture of many colours (a photograph to an encoder that would pick
// JPEG for it), with a known colour in its top-left quarter.
inline QImage ColourfulPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool top_left = x < width / 2 && y < height / 2;
      image.setPixelColor(
          x, y, top_left ? QColor(0, 0, 255) : QColor((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
    }
  }
  return image;
}

}  // namespace qx::testing
