// quarnix: the desktop program. Finds the workspace through "QX Path.ini"
// (beside the executable, else in the user's configuration folder, else made
// on the first start), shows the main window and obeys the command line; a
// command line ending in "PRINT" prints the report and ends without showing
// anything or asking anything.
#include <QApplication>
#include <QProxyStyle>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "core/base/locale.h"
#include "core/workspace/file_io.h"
#include "core/workspace/workspace_location.h"
#include "desktop/desktop_options.h"
#include "report/headless_environment.h"
#include "session/session.h"
#include "ui/command_line_runner.h"
#include "ui/console_dialogs.h"
#include "ui/kind_pages.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

namespace {

// Tool tips come up after 300 ms.
class QuarnixStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == QStyle::SH_ToolTip_WakeUpDelay) return 300;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// A file name given relative to the folder the program was started in is
// taken from there, before the workspace becomes the current folder.
void AnchorFileName(qx::CommandLine& command) {
  if (command.file_name.empty()) return;
  const std::filesystem::path path = qx::PathFromUtf8(command.file_name);
  std::error_code error;
  if (path.is_relative() && std::filesystem::exists(path, error)) {
    command.file_name = qx::Utf8FromPath(std::filesystem::absolute(path, error));
  }
}

// Relative names (such as a command-line file name) resolve against the
// workspace folder.
void EnterWorkspaceFolder(const qx::Session& session, qx::ui::Dialogs& dialogs) {
  std::error_code error;
  std::filesystem::current_path(qx::PathFromUtf8(session.paths().workspace_folder), error);
  if (error) {
    dialogs.ShowError("Cannot use the workspace folder " + session.paths().workspace_folder + ": " +
                      error.message());
  }
}

qx::WorkspaceLocation FindWorkspaceList() {
  return qx::LocateWorkspace(qx::UserFolders::FromProcess(qx::ExecutableFolder()));
}

int RunPrint(int argc, char** argv, qx::CommandLine command) {
  // Printing needs no screen; without one Qt runs on its offscreen platform.
  const bool no_display =
      std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
  qx::HeadlessEnvironment headless(no_display);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarnix Materials Testing Reports"));
  qx::SetCurrentLocale(qx::Locale::FromSystem());
  qx::ui::ConsoleDialogs dialogs(std::cerr);
  const qx::WorkspaceLocation location = FindWorkspaceList();
  if (!location.notice.empty()) std::cerr << "quarnix: " << location.notice << '\n';
  qx::Session session(location.list_folder);
  AnchorFileName(command);
  EnterWorkspaceFolder(session, dialogs);
  qx::ui::MainWindow window(session, dialogs);
  qx::ui::InstallPages(window, session, dialogs);
  return qx::ui::RunPrintCommand(window, command, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  qx::desktop::DesktopArguments arguments =
      qx::desktop::ParseDesktopArguments(qx::ui::CommandLineWords(argc, argv));
  switch (arguments.action) {
    case qx::desktop::DesktopArguments::Action::kPrintText:
      std::cout << arguments.text;
      return qx::desktop::kExitSuccess;
    case qx::desktop::DesktopArguments::Action::kUsageError:
      std::cerr << arguments.text;
      return qx::desktop::kExitUsage;
    case qx::desktop::DesktopArguments::Action::kRun:
      break;
  }
  qx::CommandLine command = std::move(arguments.command);
  if (command.print) return RunPrint(argc, argv, std::move(command));

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarnix Materials Testing Reports"));
  QApplication::setStyle(new QuarnixStyle);
  qx::SetCurrentLocale(qx::Locale::FromSystem());

  qx::ui::QtDialogs dialogs;
  const qx::WorkspaceLocation location = FindWorkspaceList();
  qx::Session session(location.list_folder);
  AnchorFileName(command);
  EnterWorkspaceFolder(session, dialogs);
  qx::ui::MainWindow window(session, dialogs);
  qx::ui::InstallPages(window, session, dialogs);
  dialogs.set_parent(&window);
  window.SetCommandLine(std::move(command));
  window.show();
  // Once, over the window: where the first start put the workspace, or why
  // it could not make one.
  if (!location.notice.empty()) {
    QTimer::singleShot(0, &window, [&dialogs, &location] {
      if (location.failed) {
        dialogs.ShowError(location.notice);
      } else {
        dialogs.ShowMessage(location.notice);
      }
    });
  }
  return application.exec();
}
