// quarnix-cli: works on Quarnix data files without a window.
//   quarnix-cli show FILE          prints the opened and recomputed test as JSON
//   quarnix-cli export FILE OUT    OUT.pdf or OUT.html: the report; a data file
//                                  name: the test saved again through its writer
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "cli/document_json.h"
#include "core/base/locale.h"
#include "report/headless_environment.h"
#include "report/report_generation.h"
#include "session/session.h"

namespace {

constexpr const char* kUsage =
    "usage: quarnix-cli show FILE\n"
    "       quarnix-cli export FILE OUT [--landscape]\n"
    "  show FILE         print the opened and recomputed test as JSON\n"
    "  export FILE OUT   OUT ending in .pdf or .html: write the test's report\n"
    "                    (--landscape: landscape pages); any other name: save\n"
    "                    the test again in its own format\n";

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

int ExportReport(qx::Session& session, const qx::SaveTarget& target, bool landscape) {
  qx::HeadlessEnvironment headless;
  int argc = 1;
  char name[] = "quarnix-cli";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);

  qx::ReportInputs inputs = session.MakeReportInputs();
  bool failed = false;
  inputs.show_message = [&](std::string_view message) {
    std::cerr << "quarnix-cli: " << message << '\n';
    failed = true;
  };
  const qx::RecordedReport report = qx::GenerateReport(
      inputs, landscape ? qx::PageOrientation::kLandscape : qx::PageOrientation::kPortrait);
  const qx::Status written =
      qx::ExportReport(report, target.path,
                       target.kind == qx::SaveTarget::Kind::kPdf ? qx::ReportFileFormat::kPdf
                                                                 : qx::ReportFileFormat::kHtml);
  if (!written) {
    std::cerr << "quarnix-cli: " << written.error().message << '\n';
    return 1;
  }
  return failed ? 1 : 0;
}

int Export(qx::Session& session, const std::string& file, const std::string& out, bool landscape) {
  qx::Document& document = session.document();
  if (!OpenTest(document, file)) return 1;
  const qx::SaveTarget target = document.ResolveSaveName(out);
  if (target.kind == qx::SaveTarget::Kind::kDataFile) return SaveAgain(document, target.path);
  return ExportReport(session, target, landscape);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "show") {
    qx::SetCurrentLocale(qx::Locale::FromSystem());
    qx::Session session(qx::ExecutableFolder());
    return Show(session, args[1]);
  }
  const bool landscape = args.size() == 4 && args[3] == "--landscape";
  if ((args.size() == 3 || landscape) && args[0] == "export") {
    qx::SetCurrentLocale(qx::Locale::FromSystem());
    qx::Session session(qx::ExecutableFolder());
    return Export(session, args[1], args[2], landscape);
  }
  std::cerr << kUsage;
  return 2;
}
