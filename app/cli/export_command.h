// quarnix-cli's "show" and "export": open tests as the program's Open does
// and write their JSON, their reports or the tests again.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "session/session.h"

namespace qx::cli {

// A fresh session on the workspace of "QX Path.ini" in `list_folder`, for
// one test: nothing of one file carries over to the next.
using SessionFactory = std::function<std::unique_ptr<Session>()>;

// Prints the opened and recomputed test as JSON; the exit status.
int RunShow(const SessionFactory& make_session, const ShowRequest& request, std::ostream& out,
            std::ostream& errors);

// Exports every input; with --to each file gets one line, on `out` when it
// was written and on `errors` when it failed. A QGuiApplication must exist.
// The exit status is kExitFailure when any file failed.
int RunExport(const SessionFactory& make_session, const ExportRequest& request, std::ostream& out,
              std::ostream& errors);

}  // namespace qx::cli
