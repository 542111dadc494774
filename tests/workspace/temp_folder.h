// A fresh folder under the system's temporary folder for tests that write
// files; removed with everything in it when the test ends.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace qx::testing {

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    std::random_device random;
    root_ = std::filesystem::temp_directory_path() /
            ("qx_workspace_test_" + std::to_string(random()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(root_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path with a trailing '/'.
  std::string path() const { return root_.generic_string() + "/"; }
  std::string Path(std::string_view relative) const { return path() + std::string(relative); }

  void MakeFolder(std::string_view relative) const {
    std::filesystem::create_directories(root_ / relative);
  }

  // Writes the bytes, creating the folders on the way.
  void Write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }

  std::optional<std::string> Read(std::string_view relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  bool Exists(std::string_view relative) const { return std::filesystem::exists(root_ / relative); }

  // The number of entries directly in the folder `relative`.
  int CountEntries(std::string_view relative) const {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(root_ / relative)) {
      ++count;
    }
    return count;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace qx::testing
