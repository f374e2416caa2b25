// The command line, read with no application object (this test program has none):
// --help and --version answer on standard output, anything unknown is refused with exit
// code 2 on standard error, and the toolkit's own options let the program start.

#include <gtest/gtest.h>

#include <QStringList>

#include "shell/UCommandLine.h"

namespace {

QString FirstLine(const QString& text) {
  return text.section('\n', 0, 0);
}

// The source texts, Spanish: no translation is installed here (the toolkit's own messages
// stay in its English).
const QString kUsage = QStringLiteral("Uso: brennic20 [opciones]");

TEST(CommandLine, AnswersHelpAndVersionAndRefusesWhatItDoesNotKnow) {
  struct Case {
    QStringList arguments;  // after the program's name
    bool goOn;
    int exitCode;
    QString out;  // first line of standard output
    QString err;  // first line of standard error; the usage follows it
  };
  const Case cases[] = {
      {{}, true, 0, "", ""},
      {{"--help"}, false, 0, kUsage, ""},
      {{"-h"}, false, 0, kUsage, ""},
      {{"--version"}, false, 0, "brennic20 2.0", ""},
      {{"-v"}, false, 0, "brennic20 2.0", ""},
      {{"--help", "--version"}, false, 0, kUsage, ""},
      {{"--bogus"}, false, 2, "", "brennic20: Unknown option 'bogus'."},
      {{"-x"}, false, 2, "", "brennic20: Unknown option 'x'."},
      {{"--help", "--bogus"}, false, 2, "", "brennic20: Unknown option 'bogus'."},
      {{"--help-all"}, false, 2, "", "brennic20: Unknown option 'help-all'."},
      {{"data"}, false, 2, "", "brennic20: Argumento inesperado 'data'."},
      {{"-platform"}, false, 2, "", "brennic20: Missing value after '-platform'."},
      // The toolkit's options reach the application object untouched.
      {{"-platform", "offscreen"}, true, 0, "", ""},
      {{"--platform=xcb"}, true, 0, "", ""},
      {{"-style", "Fusion", "-reverse"}, true, 0, "", ""},
      {{"-qwindowgeometry", "640x480+0+0"}, true, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const TCommandLineAnswer answer = ReadCommandLine(QStringList{"brennic20"} + c.arguments);
    EXPECT_EQ(answer.goOn, c.goOn);
    EXPECT_EQ(answer.exitCode, c.exitCode);
    EXPECT_EQ(FirstLine(answer.out), c.out);
    EXPECT_EQ(FirstLine(answer.err), c.err);
    if (!c.err.isEmpty()) {
      EXPECT_EQ(answer.err.section('\n', 1, 1), kUsage);
    }
  }
}

TEST(CommandLine, HelpListsTheOptionsAndPointsToTheManualPage) {
  const QString help = ReadCommandLine({"Brennic20Esp", "--help"}).out;
  EXPECT_TRUE(help.contains("  -h, --help "));
  EXPECT_TRUE(help.contains("  -v, --version "));
  EXPECT_TRUE(help.contains("brennic20(1)"));
  EXPECT_FALSE(help.contains("stylesheet"));  // the toolkit's options stay out of the list
  EXPECT_TRUE(help.endsWith('\n'));
}

}  // namespace
