#include "UCommandLine.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {

const QString kCommand = QStringLiteral("brennic20");

// The toolkit's own options, which the application object reads and removes later: they
// are accepted here so that they still reach it, and left out of the help.
struct TToolkitOption {
  const char* name;
  bool takesValue;
};
constexpr TToolkitOption kToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

const char* const kDescription =
    "Ship-fitting viewer for the strategy game Zendra 3.5: reads the game's five\n"
    "data files and shows, for each race, a ship sheet on which its hulls are fitted\n"
    "with engines, beams and torpedo systems. One instance runs per user; a second\n"
    "start ends at once. Settings are kept in brennic.ini.";

const char* const kEpilogue =
    "\nThe toolkit's standard options (-platform, -style, -reverse...) are passed on to Qt.\n"
    "See brennic20(1).\n";

// The parser's help with the installed command's name in its usage line (the parser
// names the program only when an application object exists).
QString HelpText(const QCommandLineParser& parser) {
  const QString text = parser.helpText();
  return QStringLiteral("Usage: %1 [options]").arg(kCommand) + text.mid(text.indexOf('\n')) +
         QLatin1String(kEpilogue);
}

}  // namespace

TCommandLineAnswer ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QLatin1String(kDescription));
  // Single-dash words such as -platform are the toolkit's long options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({"h", "help"}, "Displays this help and exits.");
  const QCommandLineOption version({"v", "version"}, "Displays the version and exits.");
  parser.addOptions({help, version});
  for (const TToolkitOption& toolkit : kToolkitOptions) {
    QCommandLineOption option(QLatin1String(toolkit.name), QString(),
                              toolkit.takesValue ? QStringLiteral("value") : QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  TCommandLineAnswer answer;
  QString error;
  if (!parser.parse(arguments)) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  } else if (parser.isSet(help)) {
    answer = {false, 0, HelpText(parser), QString()};
  } else if (parser.isSet(version)) {
    answer = {false, 0, QStringLiteral("%1 %2\n").arg(kCommand, BRENNIC_VERSION), QString()};
  }
  if (!error.isEmpty()) {
    answer = {false, 2, QString(),
              QStringLiteral("%1: %2\n").arg(kCommand, error) + HelpText(parser)};
  }
  return answer;
}

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const TCommandLineAnswer answer = ReadCommandLine(arguments);
  if (answer.goOn) return std::nullopt;
  std::fputs(answer.out.toLocal8Bit().constData(), stdout);
  std::fputs(answer.err.toLocal8Bit().constData(), stderr);
  return answer.exitCode;
}
