#include "UCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>

#include "UIniPlace.h"
#include "ULanguage.h"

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

const char* const kContext = "TCommandLine";

QString Text(const char* source) {
  return QCoreApplication::translate(kContext, source);
}

const char* const kDescription = QT_TRANSLATE_NOOP(
    "TCommandLine",
    "Visor de fichas de naves para el juego de estrategia Zendra 3.5: lee los cinco\n"
    "archivos de datos del juego y muestra, para cada raza, una ficha en la que sus\n"
    "cascos se equipan con motores, cañones y sistemas de torpedos. Se ejecuta una\n"
    "instancia por usuario; un segundo arranque termina enseguida. La configuración se\n"
    "guarda en brennic.ini.");

const char* const kEpilogue = QT_TRANSLATE_NOOP(
    "TCommandLine",
    "\nLas opciones propias del toolkit (-platform, -style, -reverse...) pasan a Qt.\n"
    "Véase brennic20(1).\n");

// The parser's help with the installed command's name in its usage line (the parser
// names the program only when an application object exists).
QString HelpText(const QCommandLineParser& parser) {
  const QString text = parser.helpText();
  return Text(QT_TRANSLATE_NOOP("TCommandLine", "Uso: %1 [opciones]")).arg(kCommand) +
         text.mid(text.indexOf('\n')) + Text(kEpilogue);
}

}  // namespace

TCommandLineAnswer ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(Text(kDescription));
  // Single-dash words such as -platform are the toolkit's long options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(
      {"h", "help"}, Text(QT_TRANSLATE_NOOP("TCommandLine", "Muestra esta ayuda y termina.")));
  const QCommandLineOption version(
      {"v", "version"}, Text(QT_TRANSLATE_NOOP("TCommandLine", "Muestra la versión y termina.")));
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
    error = Text(QT_TRANSLATE_NOOP("TCommandLine", "Argumento inesperado '%1'."))
                .arg(parser.positionalArguments().first());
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
  if (argc <= 1) return std::nullopt;  // no option to answer: every start but a few
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  TCommandLineAnswer answer = ReadCommandLine(arguments);
  if (answer.goOn) return std::nullopt;
  // The answer is given in the interface's language: an application object without a
  // display finds brennic.ini (creating nothing) and installs the translations.
  QCoreApplication::setApplicationName(kApplicationName);
  QCoreApplication app(argc, argv);
  ApplyLanguage(StartLanguage(
      IniFilePlace(QCoreApplication::applicationDirPath(),
                   QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))));
  answer = ReadCommandLine(arguments);
  std::fputs(answer.out.toLocal8Bit().constData(), stdout);
  std::fputs(answer.err.toLocal8Bit().constData(), stderr);
  return answer.exitCode;
}
