// Puts the report engine and the kinds' own data pages into the main window
// and connects them to it. A kind whose page has not been built keeps the
// window's empty page.
#pragma once

namespace qx {
class Session;
}

namespace qx::ui {

class Dialogs;
class MainWindow;
class ReportDialogs;

// `report_dialogs` may be null: Qt's own font and printer dialogs.
void InstallPages(MainWindow& window, Session& session, Dialogs& dialogs,
                  ReportDialogs* report_dialogs = nullptr);

}  // namespace qx::ui
