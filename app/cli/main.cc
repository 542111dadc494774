// quarnix-cli: works on Quarnix data files without a window.
//   quarnix-cli show FILE          prints the opened and recomputed test as JSON
//   quarnix-cli export FILE OUT    OUT.pdf or OUT.html: the report; a data file
//                                  name: the test saved again through its writer
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/document_json.h"
#include "core/base/locale.h"
#include "session/session.h"

namespace {

constexpr const char* kUsage =
    "usage: quarnix-cli show FILE\n"
    "       quarnix-cli export FILE OUT [--landscape]\n"
    "  show FILE         print the opened and recomputed test as JSON\n"
    "  export FILE OUT   OUT ending in .pdf or .html: write the test's report;\n"
    "                    any other name: save the test again in its own format\n";

// Opens a data file as the program's Open does; false (with the message on
// standard error) when it cannot be read.
bool OpenTest(qx::Document& document, const std::string& file) {
  const qx::OpenOutcome outcome = document.Open(file);
  if (outcome.result == qx::OpenOutcome::Result::kFailed) {
    std::cerr << "quarnix-cli: " << outcome.message << '\n';
    return false;
  }
  return true;
}

int Show(qx::Session& session, const std::string& file) {
  qx::Document& document = session.document();
  if (!OpenTest(document, file)) return 1;
  if (document.kind()) document.page(*document.kind()).ComputeResults();
  std::cout << qx::DocumentJson(document).dump(2) << '\n';
  return 0;
}

int SaveAgain(qx::Document& document, const std::filesystem::path& target) {
  if (!document.kind()) {
    std::cerr << "quarnix-cli: " << target.string() << ": the file is of no test kind\n";
    return 1;
  }
  document.SetFileName(target.string());
  const auto saved = document.Save();
  if (!saved) {
    std::cerr << "quarnix-cli: " << saved.error().message << '\n';
    return 1;
  }
  for (const std::string& warning : saved.value().warnings) {
    std::cerr << "quarnix-cli: warning: " << warning << '\n';
  }
  return 0;
}

int Export(qx::Session& session, const std::string& file, const std::string& out) {
  qx::Document& document = session.document();
  if (!OpenTest(document, file)) return 1;
  const qx::SaveTarget target = document.ResolveSaveName(out);
  if (target.kind == qx::SaveTarget::Kind::kDataFile) return SaveAgain(document, target.path);
  std::cerr << "quarnix-cli: report export is not available yet\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "show") {
    qx::SetCurrentLocale(qx::Locale::FromSystem());
    qx::Session session(qx::ExecutableFolder());
    return Show(session, args[1]);
  }
  if (args.size() == 3 && args[0] == "export") {
    qx::SetCurrentLocale(qx::Locale::FromSystem());
    qx::Session session(qx::ExecutableFolder());
    return Export(session, args[1], args[2]);
  }
  std::cerr << kUsage;
  return 2;
}
