// The real program as a process: one instance per user, a stale socket left by a
// crashed run, and a second start that ends at once; two starts at the same moment; the
// socket's access, its end, and what the running instance reads.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <filesystem>

#include "Fixture.h"
#include "shell/UDataSet.h"
#include "shell/USingleInstance.h"

namespace {

namespace fs = std::filesystem;

// A copy of the program and the sample data set in a directory of its own, started
// with a private socket directory so that it cannot meet any other instance.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(root.File("program"));
    fs::create_directory(root.File("sockets"));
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
  QString socketPath() const {
    return QString::fromStdString(root.File("sockets/TFBrennic20-" + std::to_string(::getuid())));
  }
  void Start(QProcess& process) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", QString::fromStdString(root.File("sockets")));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(QString::fromStdString(programFile()), {});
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
