// What the system's print queues say about a job. Qt hands a finished job to
// CUPS and drops CUPS's answer, so a queue that refuses jobs would look like a
// successful print; these checks ask CUPS directly. Without CUPS (a build
// without its library) every queue is taken as accepting.
#pragma once

#include <string>

#include "core/base/result.h"

namespace qx {

// An Error naming the queue when it is set to refuse new jobs.
Status CheckQueueAcceptsJobs(const std::string& printer_name);

// An Error when the last job this thread handed to CUPS was not accepted.
// Call it right after the painter on a system printer has ended.
Status CheckLastJobAccepted(const std::string& printer_name);

}  // namespace qx
