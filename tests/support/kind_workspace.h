// A session on a copy of the example workspace with one test kind chosen
// from the menu, under the English (United States) locale: the starting
// point of the tests of a kind's data page. The copy lets the program write
// "Quarnix.ini" and data files; `Page` is the kind's domain page.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/locale.h"
#include "core/workspace/ini_file.h"
#include "session/session.h"
#include "support/workspace_copy.h"

namespace qx::testing {

template <typename Page, TestKind kKind>
class KindWorkspace {
 public:
  static constexpr TestKind kTestKind = kKind;

  // `settings`, when given, replaces the copy's "Quarnix.ini" before the
  // session reads it.
  explicit KindWorkspace(std::string_view settings = {}) {
    if (!settings.empty()) copy_.Write("Quarnix.ini", settings);
    session_ = std::make_unique<Session>(copy_.folder());
    session_->document().SelectKind(kKind, Document::Selection::kFromMenu);
  }

  Session& session() { return *session_; }
  Document& document() { return session_->document(); }
  Page& page() { return dynamic_cast<Page&>(session_->document().page(kKind)); }
  const WorkspaceCopy& copy() const { return copy_; }

  std::string SettingsPath() const { return session_->paths().MainSettingsFile(); }
  IniFile Settings() const { return IniFile::LoadOrEmpty(SettingsPath()); }
  std::string SettingsBytes() const { return copy_.Read("Quarnix.ini").value_or(""); }

 private:
  ScopedLocale locale_{Locale::EnglishUnitedStates()};
  WorkspaceCopy copy_;
  std::unique_ptr<Session> session_;
};

}  // namespace qx::testing
