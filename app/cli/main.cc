// quarnix-cli: works on Quarnix data files without a window.
//   quarnix-cli show FILE                 the opened and recomputed test as JSON
//   quarnix-cli export FILE OUT           OUT.pdf or OUT.html: the report; a data
//                                         file name: the test saved again
//   quarnix-cli export FILE... --to DIR   several files into a folder
//   quarnix-cli search FOLDER             the folder's data files and headers as JSON
// "quarnix-cli --help" and "quarnix-cli COMMAND --help" say more.
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "cli/cli_options.h"
#include "cli/export_command.h"
#include "cli/search_command.h"
#include "core/base/locale.h"
#include "core/workspace/workspace_location.h"
#include "report/headless_environment.h"
#include "session/session.h"

namespace {

using qx::cli::ParsedArguments;

// The folder of the "QX Path.ini" in use; a first start makes the workspace
// and says where on standard error.
std::string FindWorkspaceList() {
  const qx::WorkspaceLocation location =
      qx::LocateWorkspace(qx::UserFolders::FromProcess(qx::ExecutableFolder()));
  if (!location.notice.empty()) std::cerr << "quarnix-cli: " << location.notice << '\n';
  return location.list_folder;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedArguments parsed = qx::cli::ParseArguments({argv + 1, argv + argc});
  switch (parsed.action) {
    case ParsedArguments::Action::kPrintText:
      std::cout << parsed.text;
      return qx::cli::kExitSuccess;
    case ParsedArguments::Action::kUsageError:
      std::cerr << parsed.text;
      return qx::cli::kExitUsage;
    case ParsedArguments::Action::kShow:
    case ParsedArguments::Action::kExport:
    case ParsedArguments::Action::kSearch:
      break;
  }

  qx::SetCurrentLocale(qx::Locale::FromSystem());
  // The search reads only the files' headers: no workspace is needed.
  if (parsed.action == ParsedArguments::Action::kSearch) {
    return qx::cli::RunSearch(parsed.search, std::cout, std::cerr);
  }
  const std::string list_folder = FindWorkspaceList();
  const qx::cli::SessionFactory make_session = [&list_folder] {
    auto session = std::make_unique<qx::Session>(list_folder);
    // What the program shows in message boxes after the workspace load.
    for (const qx::Error& problem : session->load_problems())
      std::cerr << "quarnix-cli: " << problem.message << '\n';
    return session;
  };
  if (parsed.action == ParsedArguments::Action::kShow) {
    return qx::cli::RunShow(make_session, parsed.show, std::cout, std::cerr);
  }
  // Reports are drawn with Qt's painting, which needs an application object
  // but no screen.
  qx::HeadlessEnvironment headless;
  int qt_argc = 1;
  char name[] = "quarnix-cli";
  char* qt_argv[] = {name, nullptr};
  QGuiApplication application(qt_argc, qt_argv);
  return qx::cli::RunExport(make_session, parsed.export_request, std::cout, std::cerr);
}
