// What a run without a display needs before Qt starts: the offscreen
// platform (unless one is chosen already) and, for root without a session, a
// private runtime folder, removed again at the end.
#pragma once

#include <string>

namespace qx {

class HeadlessEnvironment {
 public:
  // `offscreen`: choose the offscreen platform when none is set (tools and
  // tests); the desktop program keeps the display it was started on.
  explicit HeadlessEnvironment(bool offscreen = true);
  ~HeadlessEnvironment();
  HeadlessEnvironment(const HeadlessEnvironment&) = delete;
  HeadlessEnvironment& operator=(const HeadlessEnvironment&) = delete;

 private:
  std::string runtime_folder_;
};

}  // namespace qx
