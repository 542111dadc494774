// quarnix-cli show and export.
#include "cli/export_command.h"

#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "cli/document_json.h"
#include "core/base/result.h"
#include "core/report/paper_size.h"
#include "core/workspace/file_io.h"
#include "report/report_generation.h"

namespace qx::cli {
namespace {

namespace fs = std::filesystem;

// Prefixes every message this file writes to `errors`, matching the "quarnix-cli: " lines that
// main writes.
constexpr char kPrefix[] = "quarnix-cli: ";

// Only a kFailed outcome is an error; any other outcome of Open counts as opened, and its message
// is dropped.
Status OpenTest(Document& document, const std::string& file) {
  const OpenOutcome outcome = document.Open(PathFromUtf8(file));
  if (outcome.result == OpenOutcome::Result::kFailed) return Error{outcome.message};
  return Status::Ok();
}

// Saves the open test under `target` in its own format; warnings of the
// writer go to `errors`.
Status SaveAgain(Document& document, const fs::path& target, std::ostream& errors) {
  // A file opened without a kind has no format to save in, so it fails before SaveAs is tried.
  if (!document.kind()) {
    return Error{Utf8FromPath(target) + ": the file is of no test kind"};
  }
  const auto saved = document.SaveAs(Utf8FromPath(target));
  if (!saved) return saved.error();
  // Warnings do not change the result: the save still counts as done.
  for (const std::string& warning : saved.value().warnings)
    errors << kPrefix << "warning: " << warning << '\n';
  return Status::Ok();
}

Status WriteReport(const Session& session, const fs::path& target, ReportFileFormat format,
                   const ExportRequest& request) {
  ReportInputs inputs = session.MakeReportInputs();
  std::vector<Error> problems;
  // Messages the report generator would show in a box are collected by reference into `problems`
  // while GenerateReport runs.
  inputs.show_message = [&](std::string_view message) {
    problems.push_back(Error{std::string(message)});
  };
  const RecordedReport report = GenerateReport(
      inputs, request.landscape ? PageOrientation::kLandscape : PageOrientation::kPortrait,
      SystemPaper(request.paper));
  // A write failure is returned as it is; the collected problems are joined into one message only
  // after the file was written.
  const Status written = ExportReport(report, target, format);
  if (!written) return written;
  // The report was written, but not as the program would show it.
  if (!problems.empty()) return Error{JoinErrorMessages(problems)};
  return Status::Ok();
}

Status WriteTarget(Session& session, const SaveTarget& target, const ExportRequest& request,
                   std::ostream& errors) {
  switch (target.kind) {
    case SaveTarget::Kind::kDataFile:
      return SaveAgain(session.document(), target.path, errors);
    case SaveTarget::Kind::kPdf:
      return WriteReport(session, target.path, ReportFileFormat::kPdf, request);
    case SaveTarget::Kind::kHtml:
      return WriteReport(session, target.path, ReportFileFormat::kHtml, request);
  }
  // Reached only for a kind value outside the three enumerators.
  return Error{"unknown output"};
}

// The output of one input in the --to folder: the input's name with the
// format's extension ("24-0117-12.siv" gives "24-0117-12.pdf"; native keeps
// the kind's own extension, also for an older ".den" or ".log" file).
SaveTarget BatchTarget(const Document& document, const fs::path& folder, const std::string& input,
                       OutputFormat format) {
  // Only the input's file name without its last extension is kept, so "data/24-0117-12.siv" with
  // folder "out" gives "out/24-0117-12" before any extension is added.
  const fs::path stem = folder / PathFromUtf8(input).stem();
  switch (format) {
    case OutputFormat::kPdf:
      return SaveTarget{SaveTarget::Kind::kPdf, fs::path(stem) += ".pdf"};
    case OutputFormat::kHtml:
      return SaveTarget{SaveTarget::Kind::kHtml, fs::path(stem) += ".html"};
    case OutputFormat::kNative:
      break;
  }
  // For kNative, ResolveSaveName on the bare stem decides both the SaveTarget kind and the final
  // file name.
  return document.ResolveSaveName(stem);
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  // The error_code overload reports instead of throwing; an output that does not exist yet, the
  // usual case, gives false.
  return fs::equivalent(a, b, error);
}

// Exports the inputs of one --to run one at a time and remembers, by normalized output path, which
// input each written file came from; it keeps references to the factory, the request and the
// stream, which must outlive it.
class Batch {
 public:
  Batch(const SessionFactory& make_session, const ExportRequest& request, std::ostream& errors)
      : make_session_(make_session), request_(request), errors_(errors) {}

  // The output written for `input`, or why there is none.
  Result<fs::path> ExportOne(const std::string& input) {
    std::unique_ptr<Session> session = make_session_();
    Document& document = session->document();
    if (Status opened = OpenTest(document, input); !opened) return opened.error();
    // Open can succeed without a kind; such a file has no report or format, so it is refused here.
    if (!document.kind()) return Error{"not a Quarnix test (unknown extension)"};
    const SaveTarget target =
        BatchTarget(document, PathFromUtf8(*request_.folder), input, request_.format);
    // lexically_normal makes "out/./a.pdf" and "out/a.pdf" one key; the comparison is on path text
    // only, not on the files on disk.
    const fs::path key = target.path.lexically_normal();
    // Two inputs of one name from different folders would give one output;
    // the second must not silently replace the first one's.
    if (const auto earlier = written_.find(key); earlier != written_.end()) {
      return Error{"not written: " + Utf8FromPath(target.path) + " was already written from " +
                   earlier->second + " in this run"};
    }
    // With --format native and --to naming the input's own folder, "out/a.siv" would map onto
    // itself; that is refused before anything is written.
    if (SameFile(PathFromUtf8(input), target.path)) {
      return Error{"not written: the output " + Utf8FromPath(target.path) +
                   " is the input file itself"};
    }
    if (Status written = WriteTarget(*session, target, request_, errors_); !written) {
      return written.error();
    }
    // Recorded only after a successful write, so a failed output does not block a later input of
    // the same name.
    written_.emplace(key, input);
    return target.path;
  }

 private:
  const SessionFactory& make_session_;
  const ExportRequest& request_;
  std::ostream& errors_;
  std::map<fs::path, std::string> written_;
};

int RunBatch(const SessionFactory& make_session, const ExportRequest& request, std::ostream& out,
             std::ostream& errors) {
  std::error_code error;
  // An existing folder is not an error; any failure stops the run before a single input is tried.
  fs::create_directories(PathFromUtf8(*request.folder), error);
  if (error) {
    errors << kPrefix << "cannot make the folder " << *request.folder << ": " << error.message()
           << '\n';
    return kExitFailure;
  }
  Batch batch(make_session, request, errors);
  int failed = 0;
  for (const std::string& input : request.inputs) {
    const Result<fs::path> written = batch.ExportOne(input);
    if (written) {
      out << input << " -> " << Utf8FromPath(written.value()) << '\n';
    } else {
      errors << kPrefix << input << ": " << written.error().message << '\n';
      ++failed;
    }
  }
  out.flush();
  // The summary line is added only with several inputs; with one, its own error line already says
  // everything.
  if (failed > 0 && request.inputs.size() > 1) {
    errors << kPrefix << failed << " of " << request.inputs.size() << " files failed\n";
  }
  // One failed input is enough for exit status 1, though the other inputs are still written.
  return failed > 0 ? kExitFailure : kExitSuccess;
}

}  // namespace

int RunShow(const SessionFactory& make_session, const ShowRequest& request, std::ostream& out,
            std::ostream& errors) {
  std::unique_ptr<Session> session = make_session();
  Document& document = session->document();
  if (Status opened = OpenTest(document, request.file); !opened) {
    errors << kPrefix << opened.error().message << '\n';
    return kExitFailure;
  }
  // Results are recomputed before the JSON is built, so derived fields reflect the opened data; a
  // document without a kind is printed without recomputing.
  if (document.kind()) document.page(*document.kind()).ComputeResults();
  out << DocumentJson(document).dump(2) << '\n';
  return kExitSuccess;
}

int RunExport(const SessionFactory& make_session, const ExportRequest& request, std::ostream& out,
              std::ostream& errors) {
  if (request.folder) return RunBatch(make_session, request, out, errors);
  std::unique_ptr<Session> session = make_session();
  // In the single form ParseExport fills exactly one input, so front() is that FILE.
  const std::string& input = request.inputs.front();
  Status done = OpenTest(session->document(), input);
  if (done) {
    // ResolveSaveName decides from OUT's name whether a report or the data file is written; after
    // a failed open this step is skipped and the open error is printed.
    const SaveTarget target = session->document().ResolveSaveName(PathFromUtf8(request.output));
    done = WriteTarget(*session, target, request, errors);
  }
  if (!done) {
    errors << kPrefix << done.error().message << '\n';
    return kExitFailure;
  }
  return kExitSuccess;
}

}  // namespace qx::cli
