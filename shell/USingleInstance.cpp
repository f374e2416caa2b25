#include "USingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <array>

namespace {

constexpr int kWaitMs = 300;
// A start holds the lock only to check and listen; one that waits longer than this
// leaves the field to the start that holds it.
constexpr int kLockWaitMs = 2000;
constexpr qint64 kMaxMessageBytes = 16;
// 0x1400, little-endian, as four bytes.
constexpr std::array<char, 4> kMessage = {0x00, 0x14, 0x00, 0x00};

}  // namespace

TSingleInstance::TSingleInstance(QString serverName) : serverName_(std::move(serverName)) {
  connect(&server_, &QLocalServer::newConnection, this, &TSingleInstance::AcceptConnection);
}

QString TSingleInstance::DefaultServerName() {
  return QStringLiteral("TFBrennic20-%1").arg(::getuid());
}

bool TSingleInstance::Claim() {
  // Beside the socket: a name without a directory lives in the temporary directory.
  QLockFile lock(QDir(QDir::tempPath()).absoluteFilePath(serverName_ + QStringLiteral(".lock")));
  if (!lock.tryLock(kLockWaitMs)) return false;
  if (NotifyRunningInstance()) return false;
  if (beforeListen_) beforeListen_();
  // Without a socket the program still runs; a later start then finds none.
  Listen();
  return true;
}

bool TSingleInstance::NotifyRunningInstance() {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(kMessage.data(), kMessage.size());
  socket.waitForBytesWritten(kWaitMs);
  socket.disconnectFromServer();
  return true;
}

bool TSingleInstance::Listen() {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (server_.listen(serverName_)) return true;
  // Nobody answered, so a socket file that is in the way is stale.
  QLocalServer::removeServer(serverName_);
  return server_.listen(serverName_);
}

void TSingleInstance::AcceptConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    socket->setReadBufferSize(kMaxMessageBytes);
    connect(socket, &QLocalSocket::readyRead, socket, [socket] {
      socket->read(kMaxMessageBytes);
      socket->disconnectFromServer();
    });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  }
}
