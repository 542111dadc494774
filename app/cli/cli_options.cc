// Parsing the command line of quarnix-cli.
#include "cli/cli_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "search/search_criteria.h"
#include "search/search_kinds.h"
#include "search/search_row.h"

namespace qx::cli {
namespace {

// Program name used in every error message and, with a command word appended, as the usage name in
// help text and in the "Try ... --help" hints.
constexpr char kProgram[] = "quarnix-cli";

// Appended after Qt's generated help text for every command, so the top-level and per-command
// --help outputs all end with the same exit-status table.
constexpr char kExitStatusText[] =
    "\nExit status:\n"
    "  0  success\n"
    "  1  a file could not be read, written or exported (with several files:\n"
    "     any of them; the others are still done)\n"
    "  2  the command line was not understood\n";

using Action = ParsedArguments::Action;

// QString::toStdString yields UTF-8, so file names and Qt's error texts keep non-ASCII characters
// when handed back as std::string.
std::string Utf8(const QString& text) {
  return text.toStdString();
}

// QCommandLineParser::parse treats the first list element as the program's name, so `program` goes
// in front and only `words` are parsed as arguments; each command passes its usage name here, e.g.
// "quarnix-cli show".
QStringList ToQt(const std::string& program, const std::vector<std::string>& words) {
  QStringList list{QString::fromStdString(program)};
  for (const std::string& word : words)
    list << QString::fromStdString(word);
  return list;
}

// Qt writes its own placeholder for the program's name when no application
// object exists yet; the usage line names the command as typed.
std::string HelpText(const QCommandLineParser& parser, const std::string& usage_name) {
  QString text = parser.helpText();
  const qsizetype start = text.indexOf(QStringLiteral("Usage: "));
  const qsizetype end = text.indexOf(QStringLiteral(" [options]"));
  // The name sits between the 7 characters of "Usage: " and " [options]". It is swapped only when
  // the text starts with "Usage: " and the bracket follows, so "Usage: X [options] FILE" becomes
  // "Usage: quarnix-cli show [options] FILE"; any other layout is left as Qt wrote it.
  if (start == 0 && end > start) text.replace(7, end - 7, QString::fromStdString(usage_name));
  return Utf8(text) + kExitStatusText;
}

// Builds a result that carries only an action and its text; every request struct stays
// default-constructed, which is all main reads for kPrintText and kUsageError.
ParsedArguments Result(Action action, std::string text) {
  ParsedArguments parsed;
  parsed.action = action;
  parsed.text = std::move(text);
  return parsed;
}

// Gives the two-line standard-error text, e.g. "quarnix-cli: show takes exactly one FILE" and then
// "Try 'quarnix-cli show --help' for more information."; main exits with kExitUsage on it.
ParsedArguments UsageError(const std::string& usage_name, const std::string& message) {
  return Result(Action::kUsageError, std::string(kProgram) + ": " + message + "\nTry '" +
                                         usage_name + " --help' for more information.\n");
}

// Shared by the top-level parser and each command's parser, so -h and --help work at every level.
QCommandLineOption HelpOption() {
  return QCommandLineOption({"h", "help"}, "Show this help and end.");
}

ParsedArguments ParseShow(const std::vector<std::string>& words) {
  const std::string name = std::string(kProgram) + " show";
  QCommandLineParser parser;
  parser.setApplicationDescription("Print the test in FILE, opened and recomputed, as JSON.");
  const QCommandLineOption help = HelpOption();
  parser.addOption(help);
  parser.addPositionalArgument("FILE", "A Quarnix data file.");
  // Unknown options and missing option values fail here with Qt's own message; --help is checked
  // only after a successful parse, so "show --help" prints help even without FILE, while "show
  // --bad --help" is still a usage error.
  if (!parser.parse(ToQt(name, words))) return UsageError(name, Utf8(parser.errorText()));
  if (parser.isSet(help)) return Result(Action::kPrintText, HelpText(parser, name));
  const QStringList files = parser.positionalArguments();
  // Zero or two FILEs are both rejected here; Qt's positional-argument declaration only feeds the
  // help text and enforces no count.
  if (files.size() != 1) return UsageError(name, "show takes exactly one FILE");
  ParsedArguments parsed;
  parsed.action = Action::kShow;
  parsed.show.file = Utf8(files.front());
  return parsed;
}

// Matches case-insensitively, so "PDF" and "Html" are accepted; any other word yields nullopt and
// the caller reports it.
std::optional<OutputFormat> FormatFromWord(const QString& word) {
  const QString lower = word.toLower();
  if (lower == "pdf") return OutputFormat::kPdf;
  if (lower == "html") return OutputFormat::kHtml;
  if (lower == "native") return OutputFormat::kNative;
  return std::nullopt;
}

ParsedArguments ParseExport(const std::vector<std::string>& words) {
  const std::string name = std::string(kProgram) + " export";
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Write the report of a test, or save the test again.\n"
      "\n"
      "  export FILE OUT          OUT ending in .pdf or .html: the test's report;\n"
      "                           any other name: the test saved again in its own\n"
      "                           format (the kind's extension is added when\n"
      "                           missing)\n"
      "  export FILE... --to DIR  every FILE into the folder DIR, named after the\n"
      "                           FILE with the extension of the format; one line\n"
      "                           per file: \"FILE -> OUTPUT\" on standard output,\n"
      "                           or the reason it failed on standard error");
  const QCommandLineOption help = HelpOption();
  const QCommandLineOption to("to", "Write every output into the folder DIR.", "DIR");
  const QCommandLineOption format(
      "format", "With --to: pdf (the default), html, or native (the test's own format).", "FORMAT");
  const QCommandLineOption landscape("landscape", "Landscape report pages.");
  const QCommandLineOption paper(
      "paper", "a4 or letter report pages (default: the system's paper size).", "PAPER");
  parser.addOptions({help, to, format, landscape, paper});
  parser.addPositionalArgument("FILE", "Quarnix data files.", "FILE...");
  parser.addPositionalArgument("OUT", "Without --to: the output file.", "[OUT]");
  if (!parser.parse(ToQt(name, words))) return UsageError(name, Utf8(parser.errorText()));
  if (parser.isSet(help)) return Result(Action::kPrintText, HelpText(parser, name));

  ParsedArguments parsed;
  parsed.action = Action::kExport;
  ExportRequest& request = parsed.export_request;
  // Landscape and paper apply to both export forms and are read before the form is chosen, so an
  // unknown --paper is reported even when the rest of the line is also wrong.
  request.landscape = parser.isSet(landscape);
  if (parser.isSet(paper)) {
    // An empty optional from PaperFromName means a name it does not know and becomes a usage
    // error; without --paper the field stays empty.
    request.paper = PaperFromName(Utf8(parser.value(paper)));
    if (!request.paper) {
      return UsageError(name, "unknown paper '" + Utf8(parser.value(paper)) + "' (a4 or letter)");
    }
  }
  const QStringList positional = parser.positionalArguments();
  // --to selects the batch form, where every positional word is an input and there is no OUT:
  // "export a.siv b.siv --to out" yields two inputs.
  if (parser.isSet(to)) {
    if (positional.isEmpty()) return UsageError(name, "export --to needs at least one FILE");
    const QString folder = parser.value(to);
    // An explicit empty value such as --to "" passes Qt's parse, so it is rejected here.
    if (folder.isEmpty()) return UsageError(name, "--to needs a folder name");
    request.folder = Utf8(folder);
    // Without --format the request keeps its default kPdf.
    if (parser.isSet(format)) {
      const std::optional<OutputFormat> chosen = FormatFromWord(parser.value(format));
      if (!chosen) {
        return UsageError(
            name, "unknown format '" + Utf8(parser.value(format)) + "' (pdf, html or native)");
      }
      request.format = *chosen;
    }
    for (const QString& file : positional)
      request.inputs.push_back(Utf8(file));
    return parsed;
  }
  // In the single form OUT's name decides what is written, so --format is refused there.
  if (parser.isSet(format)) {
    return UsageError(name, "--format goes with --to DIR; without it OUT's extension decides");
  }
  // The single form needs exactly FILE and OUT; one word, or three without --to, fail with the
  // same message.
  if (positional.size() != 2) {
    return UsageError(name, "export takes FILE OUT, or several FILEs with --to DIR");
  }
  request.inputs.push_back(Utf8(positional[0]));
  request.output = Utf8(positional[1]);
  return parsed;
}

// A column by its title ("Report", "file date") or its number 0-7.
std::optional<int> SearchColumn(const QString& word) {
  // A word that parses as an integer is taken only as a column number: "3" picks column 3, while
  // "9" or "-1" are rejected and never compared with titles.
  bool is_number = false;
  const int number = word.toInt(&is_number);
  if (is_number) {
    if (number >= 0 && number < search::kColumnCount) return number;
    return std::nullopt;
  }
  // Otherwise the word is compared case-insensitively with each column title, decoded from UTF-8,
  // so "file date" finds "File Date"; the first equal title wins.
  for (int column = 0; column < search::kColumnCount; ++column) {
    const QString title =
        QString::fromUtf8(search::kColumnTitles[column].data(),
                          static_cast<qsizetype>(search::kColumnTitles[column].size()));
    if (title.compare(word, Qt::CaseInsensitive) == 0) return column;
  }
  return std::nullopt;
}

ParsedArguments ParseSearch(const std::vector<std::string>& words) {
  const std::string name = std::string(kProgram) + " search";
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "List the data files of FOLDER with their header fields as JSON: one object\n"
      "per file with the columns of the search window (\"File Name\", \"File Date\",\n"
      "\"File type\", \"Job Number\", \"Report\", \"Report Date\", \"Client\",\n"
      "\"Description\"). Files whose header cannot be read are listed with empty\n"
      "header fields and named on standard error.");
  const QCommandLineOption help = HelpOption();
  const QCommandLineOption job("job", "Only files whose names begin with PREFIX.", "PREFIX");
  const QCommandLineOption since(
      "since", "Only files last modified on DATE or later (e.g. 15-Feb-11).", "DATE");
  const QCommandLineOption kinds(
      "kinds",
      "Comma-separated kinds to list (Atterberg, Concrete, Coring, Density, "
      "Hydrometer, Log, Sieve, Asphalt, Proctor); default: all.",
      "LIST");
  const QCommandLineOption sort("sort", "Sort by a column, given by its title or number 0-7.",
                                "COLUMN");
  const QCommandLineOption desc("desc", "With --sort: descending order.");
  parser.addOptions({help, job, since, kinds, sort, desc});
  parser.addPositionalArgument("FOLDER", "The folder to list.");
  if (!parser.parse(ToQt(name, words))) return UsageError(name, Utf8(parser.errorText()));
  if (parser.isSet(help)) return Result(Action::kPrintText, HelpText(parser, name));
  const QStringList positional = parser.positionalArguments();
  if (positional.size() != 1) return UsageError(name, "search takes exactly one FOLDER");

  ParsedArguments parsed;
  parsed.action = Action::kSearch;
  SearchRequest& request = parsed.search;
  request.folder = Utf8(positional.front());
  // Qt returns an empty string for an absent option, so job_prefix and since are empty when --job
  // or --since is not given.
  request.job_prefix = Utf8(parser.value(job));
  // The prefix is validated while parsing, so a bad --job is a usage error (exit 2) rather than a
  // failure of the search itself.
  if (const Status prefix = search::CheckJobPrefix(request.job_prefix); !prefix) {
    return UsageError(name, prefix.error().message);
  }
  // Stored as typed; RunSearch parses the date and reports a bad one itself.
  request.since = Utf8(parser.value(since));
  if (parser.isSet(kinds)) {
    // Empty pieces are skipped and each piece is trimmed, so "Sieve, Log," gives two kinds; a
    // repeated kind is stored twice, which only sets the same flag twice in RunSearch.
    for (const QString& word : parser.value(kinds).split(',', Qt::SkipEmptyParts)) {
      const std::optional<int> kind = search::SearchKindIndex(Utf8(word.trimmed()));
      if (!kind) return UsageError(name, "unknown kind '" + Utf8(word.trimmed()) + "'");
      request.kinds.push_back(*kind);
    }
    // A value such as "," leaves no kind at all, which RunSearch would read as every kind, so it
    // is refused.
    if (request.kinds.empty()) return UsageError(name, "--kinds needs at least one kind");
  }
  if (parser.isSet(sort)) {
    // The value is trimmed before matching, but the error message shows it as typed.
    request.sort_column = SearchColumn(parser.value(sort).trimmed());
    if (!request.sort_column) {
      return UsageError(name, "unknown column '" + Utf8(parser.value(sort)) + "'");
    }
  }
  request.descending = parser.isSet(desc);
  // --desc alone has no column to order by, so it is a usage error rather than being ignored.
  if (request.descending && !request.sort_column)
    return UsageError(name, "--desc goes with --sort");
  return parsed;
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Works on Quarnix data files without a window.\n"
      "\n"
      "Commands:\n"
      "  show FILE                print the opened and recomputed test as JSON\n"
      "  export FILE OUT          write the test's report (OUT.pdf, OUT.html) or save\n"
      "                           the test again in its own format\n"
      "  export FILE... --to DIR  the same for several files into a folder\n"
      "  search FOLDER            list the folder's data files with their header\n"
      "                           fields as JSON\n"
      "\n"
      "'quarnix-cli COMMAND --help' shows the options of a command.");
  const QCommandLineOption help = HelpOption();
  const QCommandLineOption version("version", "Show the version and end.");
  parser.addOptions({help, version});
  parser.addPositionalArgument("COMMAND", "show, export or search.", "COMMAND [ARGUMENTS...]");
  // Everything after the command word belongs to the command.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  // Only options before the command word are parsed by this parser; an unknown one, as in
  // "quarnix-cli --to d export", is reported under the bare program name.
  if (!parser.parse(ToQt(kProgram, arguments))) {
    return UsageError(kProgram, Utf8(parser.errorText()));
  }
  // --help is checked before --version, so giving both prints the help.
  if (parser.isSet(help)) return Result(Action::kPrintText, HelpText(parser, kProgram));
  if (parser.isSet(version)) {
    return Result(Action::kPrintText, std::string(kProgram) + " " + QX_VERSION + "\n");
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) return UsageError(kProgram, "no command given");
  // Every word from the command on is positional, so the command's own words are the last size-1
  // entries of the raw `arguments`. Example: {"export", "a.siv", "--to", "out"} gives four
  // positional words and rest = {"a.siv", "--to", "out"}, which ParseExport parses again with its
  // own options.
  const std::vector<std::string> rest(arguments.end() - (positional.size() - 1), arguments.end());
  // Command words match exactly and case-sensitively; "Show" falls through to the unknown-command
  // error.
  if (positional.front() == "show") return ParseShow(rest);
  if (positional.front() == "export") return ParseExport(rest);
  if (positional.front() == "search") return ParseSearch(rest);
  return UsageError(kProgram, "unknown command '" + Utf8(positional.front()) + "'");
}

}  // namespace qx::cli
