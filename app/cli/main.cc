// quarnix-cli: works on Quarnix data files without a window.
//   quarnix-cli show FILE    prints the opened and recomputed test as JSON
#include <iostream>
#include <string>
#include <vector>

#include "cli/document_json.h"
#include "core/base/locale.h"
#include "session/session.h"

namespace {

constexpr const char* kUsage =
    "usage: quarnix-cli show FILE\n"
    "  show FILE   print the opened and recomputed test as JSON\n";

int Show(qx::Session& session, const std::string& file) {
  qx::Document& document = session.document();
  const qx::OpenOutcome outcome = document.Open(file);
  if (outcome.result == qx::OpenOutcome::Result::kFailed) {
    std::cerr << "quarnix-cli: " << outcome.message << '\n';
    return 1;
  }
  if (document.kind()) document.page(*document.kind()).ComputeResults();
  std::cout << qx::DocumentJson(document).dump(2) << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "show") {
    qx::SetCurrentLocale(qx::Locale::FromSystem());
    qx::Session session(qx::ExecutableFolder());
    return Show(session, args[1]);
  }
  std::cerr << kUsage;
  return 2;
}
