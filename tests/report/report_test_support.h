// Helpers of the report renderer tests: a temporary folder, running the
// poppler tools on an exported file, and test pictures.
#pragma once

#include <QColor>
#include <QImage>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace qx::testing {

// What a shell command writes to its standard output; "" when it fails.
inline std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer;
  std::size_t count;
  while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    output.append(buffer.data(), count);
  const int status = ::pclose(pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return output;
}

inline std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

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
