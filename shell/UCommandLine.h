#pragma once
// The command line, read before anything else of the program starts (no display, no
// single-instance check, nothing written): --help and --version answer on standard output
// in the interface's language, an unknown option or a stray argument is refused on
// standard error with exit code 2, and the toolkit's own options (-platform, -style...)
// are left to the toolkit.

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks for.
struct TCommandLineAnswer {
  bool goOn = true;  // nothing to answer: the program starts
  int exitCode = 0;  // when it does not go on
  QString out;       // for standard output
  QString err;       // for standard error
};

// The application's name, which names the user's configuration directory.
inline const QString kApplicationName = QStringLiteral("BRENNIC20");

// Reads arguments (the program name first, as in argv) without any application object.
TCommandLineAnswer ReadCommandLine(const QStringList& arguments);

// Reads argv and prints the answer; the exit code when the program ends here.
std::optional<int> HandleCommandLine(int argc, char* argv[]);
