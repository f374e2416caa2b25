// The real program as a process: one instance per user, a stale socket left by a
// crashed run, and a second start that ends at once, bringing the running main window to
// the front; two starts at the same moment; the socket's place, its access, its end, and
// what the running instance reads; the command line answered with no display; where a copy
// keeps brennic.ini.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Fixture.h"
#include "shell/UDataSet.h"
#include "shell/UIniPlace.h"
#include "shell/USingleInstance.h"

namespace {

namespace fs = std::filesystem;

// A copy of the program and the sample data set in a directory of its own, started
// with a private socket directory so that it cannot meet any other instance.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(root.File("program"));
    // A runtime directory as the desktop makes it: the user's own, closed to others.
    fs::create_directory(root.File("sockets"));
    fs::permissions(root.File("sockets"), fs::perms::owner_all);
    const fs::path built(BRENNIC_PROGRAM);
    fs::copy_file(built, programFile());
    for (std::string_view name : kDataFiles) {
      fs::copy_file(built.parent_path() / name, fs::path(root.File("program")) / name);
    }
  }
  void TearDown() override {
    for (QProcess* process : {&first, &second}) {
      process->kill();
      process->waitForFinished();
    }
  }

  std::string programFile() const { return root.File("program/Brennic20Esp"); }
  QString socketPath() const { return QString::fromStdString(root.File("sockets/brennic20")); }
  // The environment of a start: a private runtime directory and configuration home.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(root.File("sockets")));
    env.insert("TMPDIR", QString::fromStdString(root.File("tmp")));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(root.File("config")));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
  }
  void Start(QProcess& process, const QStringList& arguments = {}) {
    process.setProcessEnvironment(Environment());
    process.start(QString::fromStdString(programFile()), arguments);
    ASSERT_TRUE(process.waitForStarted());
  }
  bool Answers() const {
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    return socket.waitForConnected(100);
  }

  TTempDir root;
  QProcess first;
  QProcess second;
};

// With no runtime directory, two starts under different temporary directories meet in the
// user's cache directory: the second ends, the first goes on.
TEST_F(ProgramTest, WithoutARuntimeDirectoryStartsUnderOtherTemporaryDirectoriesMeet) {
  const QString socket = QString::fromStdString(root.File("cache/brennic20/brennic20"));
  auto start = [this](QProcess& process, const std::string& temporary) {
    fs::create_directory(root.File(temporary));
    QProcessEnvironment env = Environment();
    env.remove("XDG_RUNTIME_DIR");
    env.insert("XDG_CACHE_HOME", QString::fromStdString(root.File("cache")));
    env.insert("TMPDIR", QString::fromStdString(root.File(temporary)));
    process.setProcessEnvironment(env);
    process.start(QString::fromStdString(programFile()));
    return process.waitForStarted();
  };
  auto answers = [&socket] {
    QLocalSocket probe;
    probe.connectToServer(socket);
    return probe.waitForConnected(100);
  };
  ASSERT_TRUE(start(first, "tmp-first"));
  ASSERT_TRUE(QTest::qWaitFor(answers, 20000)) << "no socket in the cache directory";
  ASSERT_TRUE(start(second, "tmp-second"));
  ASSERT_TRUE(second.waitForFinished(5000)) << "the second start did not find the first";
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  struct stat status {};
  ASSERT_EQ(::lstat(root.File("cache/brennic20").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(ProgramTest, SecondStartLeavesOneInstance) {
  Start(first);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Answers(); }, 20000));
  Start(second);
  ASSERT_TRUE(second.waitForFinished(5000)) << "the second start kept running";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_TRUE(Answers());
}

// On a desktop: a second start brings the running main window back from the task bar,
// restored and active, and ends with exit code 0.
TEST_F(ProgramTest, ASecondStartBringsTheMinimisedMainWindowBack) {
  auto output = [](const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
  };
  auto state = [](const QString& window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "_NET_WM_STATE"});
    xprop.waitForFinished(10000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
  };
  if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qgetenv("DISPLAY").isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
    GTEST_SKIP() << "needs an X server with a window manager";
  }
  QProcessEnvironment env = Environment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  first.setProcessEnvironment(env);
  first.start(QString::fromStdString(programFile()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Answers(); }, 20000));
  QString window;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        window = output({"search", "--onlyvisible", "--name", "Zendra 3.5 Brennic"});
        return !window.isEmpty() && !window.contains('\n');
      },
      20000));
  output({"windowminimize", window});
  ASSERT_TRUE(QTest::qWaitFor([&] { return state(window).contains("_NET_WM_STATE_HIDDEN"); }));
  second.setProcessEnvironment(env);
  second.start(QString::fromStdString(programFile()));
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !state(window).contains("_NET_WM_STATE_HIDDEN"); }))
      << state(window).toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return output({"getactivewindow"}) == window; }))
      << output({"getactivewindow"}).toStdString() << " is active, not " << window.toStdString();
}

TEST_F(ProgramTest, StaleSocketFromACrashedRunDoesNotStopTheStart) {
  // A socket file nobody listens on, as a killed instance leaves it.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray path = socketPath().toLocal8Bit();
  ASSERT_LT(path.size(), static_cast<int>(sizeof(address.sun_path)));
  std::copy(path.begin(), path.end(), address.sun_path);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  ASSERT_FALSE(Answers());

  Start(first);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Answers(); }, 20000));
  Start(second);
  ASSERT_TRUE(second.waitForFinished(5000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_TRUE(fs::exists(root.File("program/brennic.ini")));
}

// --help and --version answer before anything else: with no display (the X platform
// would end a program that opened one), before the single-instance check (an instance
// is running) and before brennic.ini is read or written.
TEST_F(ProgramTest, CommandLineIsAnsweredWithNoDisplayAndTouchesNothing) {
  struct Case {
    const char* argument;
    int exitCode;
    const char* out;  // first line of standard output
    const char* err;  // first line of standard error
  };
  // In the desktop's language: Spanish for the C locale, English for another language.
  const struct {
    const char* locale;
    std::vector<Case> cases;
  } languages[] = {
      {"C",
       {{"--help", 0, "Uso: brennic20 [opciones]", ""},
        {"-h", 0, "Uso: brennic20 [opciones]", ""},
        {"--version", 0, "brennic20 2.0", ""},
        {"-v", 0, "brennic20 2.0", ""},
        {"--bogus", 2, "", "brennic20: Opción desconocida «bogus»."}}},
      {"de_DE.UTF-8",
       {{"--help", 0, "Usage: brennic20 [options]", ""},
        {"--bogus", 2, "", "brennic20: Unknown option 'bogus'."}}},
  };
  for (const bool instanceRunning : {false, true}) {
    if (instanceRunning) {
      Start(first);
      ASSERT_TRUE(QTest::qWaitFor([&] { return Answers(); }, 20000));
    }
    for (const auto& language : languages) {
      for (const Case& c : language.cases) {
        SCOPED_TRACE(std::string(c.argument) + " " + language.locale +
                     (instanceRunning ? ", an instance running" : ""));
        QProcessEnvironment env = Environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("LC_ALL", language.locale);
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        second.setProcessEnvironment(env);
        second.start(QString::fromStdString(programFile()), {c.argument});
        ASSERT_TRUE(second.waitForFinished(10000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), c.exitCode);
        const QString out = QString::fromLocal8Bit(second.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(second.readAllStandardError());
        EXPECT_EQ(out.section('\n', 0, 0), c.out);
        EXPECT_EQ(err.section('\n', 0, 0), QString::fromUtf8(c.err));
        if (!instanceRunning) {
          EXPECT_FALSE(fs::exists(root.File("program/brennic.ini")));
          EXPECT_FALSE(fs::exists(root.File("config")));
        }
      }
    }
  }
}

// The language chosen in brennic.ini answers the command line, whatever the desktop's.
TEST_F(ProgramTest, TheHelpIsInTheLanguageBrennicIniChooses) {
  for (const auto& [choice, usage] : {std::pair{"en", "Usage: brennic20 [options]"},
                                      std::pair{"es", "Uso: brennic20 [opciones]"}}) {
    std::ofstream(root.File("program/brennic.ini")) << "[OPTIONS]\nLanguage=" << choice << "\n";
    QProcessEnvironment env = Environment();
    env.insert("LC_ALL", std::string_view(choice) == "en" ? "C" : "en_GB.UTF-8");
    second.setProcessEnvironment(env);
    second.start(QString::fromStdString(programFile()), {"--help"});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(QString::fromLocal8Bit(second.readAllStandardOutput()).section('\n', 0, 0), usage);
  }
}

// Where the started program keeps brennic.ini, whoever runs it (the superuser in the
// test command on a build machine): beside a copy that is no install, which it can
// write; in the user's configuration directory for an installed copy, though it could
// write beside it.
TEST_F(ProgramTest, SettingsStayBesideACopyAndOutOfAnInstalledOne) {
  EXPECT_FALSE(IsInstalledCopy(QString::fromStdString(fs::path(BRENNIC_PROGRAM).parent_path())));
  for (const bool installed : {false, true}) {
    SCOPED_TRACE(installed ? "installed copy" : "copy");
    fs::remove(root.File("program/brennic.ini"));
    fs::remove_all(root.File("config"));
    if (installed) root.Write(std::string("program/") + kInstalledMark, {});
    const std::string used =
        root.File(installed ? "config/BRENNIC20/brennic.ini" : "program/brennic.ini");
    const std::string unused =
        root.File(installed ? "program/brennic.ini" : "config/BRENNIC20/brennic.ini");
    Start(first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::is_regular_file(used); }, 20000));
    EXPECT_FALSE(fs::exists(unused));
    first.kill();
    first.waitForFinished();
  }
}

// Puts an environment variable back as it was when the test ends.
struct TKept {
  const char* name;
  bool set = qEnvironmentVariableIsSet(name);
  QByteArray value = qgetenv(name);
  ~TKept() { set ? qputenv(name, value) : qunsetenv(name); }
};

// The socket lives in the user's runtime directory, which nobody else may enter; without
// one, in a directory of the user's own, closed to others, never in the shared temporary
// directory where another user could take its name first.
TEST(SingleInstance, ItsSocketLivesInADirectoryOfTheUsersOwn) {
  const TKept runtimeBefore{"XDG_RUNTIME_DIR"}, tmpBefore{"TMPDIR"}, cacheBefore{"XDG_CACHE_HOME"};
  TTempDir runtime, temporary, cache;
  fs::permissions(runtime.Path(), fs::perms::owner_all);
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.Path()));
  EXPECT_EQ(TSingleInstance::DefaultSocketPath(),
            QString::fromStdString(runtime.File("brennic20")));
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", QByteArray::fromStdString(temporary.Path()));
  qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(cache.Path()));
  const QString fallback = TSingleInstance::DefaultSocketPath();
  EXPECT_EQ(fallback, QString::fromStdString(cache.File("brennic20/brennic20")));
  const QFileInfo directory(QFileInfo(fallback).absolutePath());
  EXPECT_NE(directory.absoluteFilePath(),
            QDir(QString::fromStdString(temporary.Path())).absolutePath());
  EXPECT_TRUE(directory.isDir());
  EXPECT_EQ(directory.ownerId(), ::getuid());
  EXPECT_EQ(directory.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
            QFile::Permissions());
}

// The private directory is used only while it is a real directory of the user's, closed to
// others; one that is not is refused as it is, and then every start goes on on its own.
TEST(SingleInstance, APrivateDirectoryOfTheWrongModeOrOwnerIsRefused) {
  const uid_t me = ::geteuid();
  const struct {
    const char* name;
    std::function<void(const TTempDir&)> prepare;  // what stands at base/brennic20 before
    uid_t owner;
    bool used;
  } cases[] = {
      {"made afresh", [](const TTempDir&) {}, me, true},
      {"there already, closed",
       [](const TTempDir& base) { ::mkdir(base.File("brennic20").c_str(), 0700); }, me, true},
      {"open to the group",
       [](const TTempDir& base) {
         ::mkdir(base.File("brennic20").c_str(), 0700);
         ::chmod(base.File("brennic20").c_str(), 0750);
       },
       me, false},
      {"open to all",
       [](const TTempDir& base) {
         ::mkdir(base.File("brennic20").c_str(), 0700);
         ::chmod(base.File("brennic20").c_str(), 0777);
       },
       me, false},
      {"a link to a closed directory",
       [](const TTempDir& base) {
         ::mkdir(base.File("elsewhere").c_str(), 0700);
         ::symlink(base.File("elsewhere").c_str(), base.File("brennic20").c_str());
       },
       me, false},
      {"a file", [](const TTempDir& base) { base.Write("brennic20", Bytes("x")); }, me, false},
      {"another user's",
       [](const TTempDir& base) { ::mkdir(base.File("brennic20").c_str(), 0700); }, me + 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTempDir base;
    c.prepare(base);
    struct stat before {};
    ::lstat(base.File("brennic20").c_str(), &before);
    const QString directory =
        TSingleInstance::PrivateDirectory(QString::fromStdString(base.Path()), c.owner);
    EXPECT_EQ(directory, c.used ? QString::fromStdString(base.File("brennic20")) : QString());
    struct stat after {};
    ASSERT_EQ(::lstat(base.File("brennic20").c_str(), &after), 0);
    if (c.used) {
      EXPECT_EQ(after.st_mode & 0777, 0700u);
    } else {
      EXPECT_EQ(after.st_mode, before.st_mode);  // left as it was
    }
  }

  // Owned by another user, as only the superuser can make it.
  if (me == 0) {
    TTempDir base;
    ASSERT_EQ(::mkdir(base.File("brennic20").c_str(), 0700), 0);
    ASSERT_EQ(::chown(base.File("brennic20").c_str(), 65534, 65534), 0);
    EXPECT_EQ(TSingleInstance::PrivateDirectory(QString::fromStdString(base.Path()), me),
              QString());
  }

  // The program's own: no socket where its directory is refused.
  const TKept runtimeBefore{"XDG_RUNTIME_DIR"}, cacheBefore{"XDG_CACHE_HOME"};
  TTempDir cache;
  ASSERT_EQ(::mkdir(cache.File("brennic20").c_str(), 0700), 0);
  ASSERT_EQ(::chmod(cache.File("brennic20").c_str(), 0755), 0);
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(cache.Path()));
  EXPECT_EQ(TSingleInstance::DefaultSocketPath(), QString());
  TSingleInstance instance(TSingleInstance::DefaultSocketPath());
  EXPECT_TRUE(instance.Claim());
}

// A later start's call runs the running instance's handler once; bytes that are not the
// message do not.
TEST(SingleInstance, ALaterStartsCallRunsTheHandler) {
  TTempDir sockets;
  const QString name = QString::fromStdString(sockets.File("instance"));
  TSingleInstance instance(name);
  int calls = 0;
  instance.SetOnCall([&calls] { ++calls; });
  ASSERT_TRUE(instance.Claim());
  QLocalSocket stranger;
  stranger.connectToServer(name);
  ASSERT_TRUE(stranger.waitForConnected(1000));
  stranger.write("hello");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return stranger.state() == QLocalSocket::UnconnectedState; }, 5000));
  EXPECT_EQ(calls, 0);
  TSingleInstance later(name);
  EXPECT_FALSE(later.Claim());
  EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 5000));
}

// Two starts at the same moment: while the first is between its check and its listen,
// the second finds no instance yet; it must end rather than take the socket over.
TEST(SingleInstance, OfTwoStartsAtTheSameMomentExactlyOneGoesOn) {
  TTempDir sockets;
  const QString name = QString::fromStdString(sockets.File("instance"));
  TSingleInstance first(name);
  TSingleInstance second(name);
  bool secondGoesOn = true;
  first.SetBeforeListen([&] { secondGoesOn = second.Claim(); });
  EXPECT_TRUE(first.Claim());
  EXPECT_FALSE(secondGoesOn);
  TSingleInstance later(name);
  EXPECT_FALSE(later.Claim());  // it finds the first one listening
}

TEST(SingleInstance, ItsSocketServesOnlyItsUserAndGoesWithIt) {
  TTempDir sockets;
  const std::string path = sockets.File("instance");
  {
    TSingleInstance instance(QString::fromStdString(path));
    ASSERT_TRUE(instance.Claim());
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 077, 0u);
  }
  EXPECT_FALSE(fs::exists(path));
  TSingleInstance later(QString::fromStdString(path));
  EXPECT_TRUE(later.Claim());
}

TEST(SingleInstance, ALockFileLeftByAnEndedStartDoesNotStopTheNext) {
  TTempDir sockets;
  const std::string path = sockets.File("instance");
  sockets.Write("instance.lock", {'1', '\n'});
  TSingleInstance instance(QString::fromStdString(path));
  EXPECT_TRUE(instance.Claim());
}

TEST(SingleInstance, ReadsAFewBytesOfWhatArrivesAndHangsUp) {
  TTempDir sockets;
  const QString name = QString::fromStdString(sockets.File("instance"));
  TSingleInstance instance(name);
  ASSERT_TRUE(instance.Claim());
  QLocalSocket sender;
  sender.connectToServer(name);
  ASSERT_TRUE(sender.waitForConnected(1000));
  sender.write(QByteArray(1 << 20, 'x'));  // far more than the message
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return sender.state() == QLocalSocket::UnconnectedState; }, 20000));
}

}  // namespace
