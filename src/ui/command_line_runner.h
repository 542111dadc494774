// The program's command line: a kind word or a file name, "NEW" to preset
// the headings from new.txt, and "PRINT" to print the report and end.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/document/command_line.h"

namespace qx::ui {

class MainWindow;

// The words after the program's name as the process received them.
std::vector<std::string> CommandLineWords(int argc, char** argv);

// Obeys the command line when the main window is first shown: a kind word
// starts a new test of that kind, a file that can be read is opened (one
// that cannot is ignored), "NEW" presets the headings and shows the Headings
// page.
void ObeyCommandLine(MainWindow& window, const CommandLine& command);

// The "PRINT" run: opens the file (or starts the kind), applies "NEW", shows
// the "Printing" page while it prints the report, and returns the exit
// status. Nothing is asked; a file that cannot be opened, or a job the
// printer does not accept, is reported on `errors` and gives status 1.
int RunPrintCommand(MainWindow& window, const CommandLine& command, std::ostream& errors);

}  // namespace qx::ui
