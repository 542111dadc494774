#include "report/print_queue.h"

#ifdef QX_HAVE_CUPS
#include <cups/cups.h>
#endif

#include <string_view>

namespace qx {

#ifdef QX_HAVE_CUPS

Status CheckQueueAcceptsJobs(const std::string& printer_name) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer_name.c_str(), nullptr);
  if (dest == nullptr) return Status::Ok();  // not a CUPS queue: Qt reports what it can
  const char* accepting =
      cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  const bool refuses = accepting != nullptr && std::string_view(accepting) == "false";
  cupsFreeDests(1, dest);
  if (refuses)
    return Error{"The printer \"" + printer_name +
                 "\" is not accepting jobs. Nothing was printed; choose another printer in "
                 "Print Options or ask for the queue to be enabled."};
  return Status::Ok();
}

Status CheckLastJobAccepted(const std::string& printer_name) {
  // CUPS keeps the status of the last request per thread, and the print
  // plug-in sends the job from this thread with this same library.
  if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return Status::Ok();
  const char* reason = cupsLastErrorString();
  return Error{"The printer \"" + printer_name + "\" did not accept the job" +
               (reason != nullptr && *reason != '\0' ? std::string(": ") + reason : std::string()) +
               ". Nothing was printed."};
}

#else

Status CheckQueueAcceptsJobs(const std::string&) {
  return Status::Ok();
}

Status CheckLastJobAccepted(const std::string&) {
  return Status::Ok();
}

#endif

}  // namespace qx
