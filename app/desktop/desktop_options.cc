// Parsing the desktop program's command line.
#include "desktop/desktop_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace qx::desktop {
namespace {

// Used as the usage name in help and error text, replacing Qt's placeholder for the program's
// name.
constexpr char kProgram[] = "quarnix";

constexpr char kDescription[] =
    "Quarnix Materials Testing Reports: test data and reports for\n"
    "construction-materials laboratories.\n"
    "\n"
    "Words:\n"
    "  sieve, hydrometer, atterberg, proctor, densities, log, coring, asphalt,\n"
    "  concrete   start a new test of that kind (lower case only)\n"
    "  FILE...    open the data file; a name of several words may be given\n"
    "             without quotes\n"
    "  NEW        as the second word: preset the headings from new.txt of the\n"
    "             workspace and show the Headings page\n"
    "  PRINT      as the last word: print the test's report on the default\n"
    "             printer and end, without showing a window\n"
    "\n"
    "Words that begin with '-' follow '--'.";

constexpr char kEpilogue[] =
    "\n"
    "The workspace is found through \"QX Path.ini\" beside the program, else in\n"
    "$XDG_CONFIG_HOME/quarnix/ (~/.config/quarnix/); the first start makes one\n"
    "in the documents folder.\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  PRINT: the file could not be opened or its report not printed\n"
    "  2  the command line was not understood\n";

// Replaces the text between "Usage: " (7 characters) and " [options]" with kProgram, only when the
// help starts that way, then appends the workspace and exit-status epilogue.
std::string HelpText(const QCommandLineParser& parser) {
  // Before the application object exists Qt writes a placeholder for the
  // program's name.
  QString text = parser.helpText();
  const qsizetype end = text.indexOf(QStringLiteral(" [options]"));
  if (text.startsWith(QStringLiteral("Usage: ")) && end > 7) {
    text.replace(7, end - 7, QString::fromLatin1(kProgram));
  }
  return text.toStdString() + kEpilogue;
}

// Builds a result that carries only an action and its message; `command` stays
// default-constructed.
DesktopArguments Text(DesktopArguments::Action action, std::string text) {
  DesktopArguments parsed;
  parsed.action = action;
  parsed.text = std::move(text);
  return parsed;
}

}  // namespace

// Qt's parser handles only --help, --version and option errors here; what the remaining words mean
// is left to ParseCommandLine.
DesktopArguments ParseDesktopArguments(const std::vector<std::string>& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromLatin1(kDescription));
  const QCommandLineOption help({"h", "help"}, "Show this help and end.");
  const QCommandLineOption version("version", "Show the version and end.");
  parser.addOptions({help, version});
  parser.addPositionalArgument("WORDS", "A kind word, or a file name with NEW or PRINT.",
                               "[KIND | FILE... [NEW] [PRINT]]");
  // A file name of several words may hold a word that looks like an option.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  // parse takes the first element as the program's name, so kProgram goes first and only
  // `arguments` are parsed.
  QStringList list{QString::fromLatin1(kProgram)};
  for (const std::string& word : arguments)
    list << QString::fromStdString(word);
  // Only options placed before the first word can fail here, since every word after it is
  // positional.
  if (!parser.parse(list)) {
    return Text(DesktopArguments::Action::kUsageError,
                std::string(kProgram) + ": " + parser.errorText().toStdString() + "\nTry '" +
                    kProgram + " --help' for more information.\n");
  }
  // --help is checked before --version, so giving both prints the help.
  if (parser.isSet(help)) return Text(DesktopArguments::Action::kPrintText, HelpText(parser));
  if (parser.isSet(version)) {
    return Text(DesktopArguments::Action::kPrintText,
                std::string(kProgram) + " " + QX_VERSION + "\n");
  }
  // The positional words are handed unchanged to ParseCommandLine, which tells a kind word from a
  // file name with NEW or PRINT; `action` keeps its default.
  std::vector<std::string> words;
  for (const QString& word : parser.positionalArguments())
    words.push_back(word.toStdString());
  DesktopArguments parsed;
  parsed.command = ParseCommandLine(words);
  return parsed;
}

}  // namespace qx::desktop
