#include "USingleInstance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <optional>

namespace {

constexpr int kWaitMs = 300;
// A start holds the lock only to check and listen; one that waits longer than this
// leaves the field to the start that holds it.
constexpr int kLockWaitMs = 2000;
constexpr std::size_t kMaxMessageBytes = 16;
// 0x1400, little-endian, as four bytes.
constexpr std::array<char, 4> kMessage = {0x00, 0x14, 0x00, 0x00};

std::optional<sockaddr_un> Address(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  sockaddr_un address{};
  if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) >= sizeof(address.sun_path)) {
    return std::nullopt;
  }
  address.sun_family = AF_UNIX;
  std::copy(bytes.begin(), bytes.end(), address.sun_path);
  return address;
}

int LocalSocket() {
  return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

bool Connect(int fd, const sockaddr_un& address) {
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
    return true;
  }
  // A listener whose queue is full takes the connection once it accepts.
  if (errno != EAGAIN && errno != EINPROGRESS) return false;
  pollfd wait{fd, POLLOUT, 0};
  int error = 0;
  socklen_t length = sizeof(error);
  return ::poll(&wait, 1, kWaitMs) == 1 &&
         ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
}

// Reads at most kMaxMessageBytes of what a later start sends, then hangs up.
void ServeConnection(QObject* owner, int fd) {
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, fd] {
    std::array<char, kMaxMessageBytes> ignored{};
    if (::recv(fd, ignored.data(), ignored.size(), 0) < 0 && errno == EAGAIN) return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    ::close(fd);
  });
}

}  // namespace

TSingleInstance::TSingleInstance(QString serverName)
    : socketPath_(serverName.contains(QLatin1Char('/'))
                      ? std::move(serverName)
                      : QDir(QDir::tempPath()).absoluteFilePath(serverName)) {}

TSingleInstance::~TSingleInstance() {
  if (listener_ < 0) return;
  delete listening_;
  ::close(listener_);
  QFile::remove(socketPath_);
}

QString TSingleInstance::DefaultServerName() {
  return QStringLiteral("TFBrennic20-%1").arg(::getuid());
}

bool TSingleInstance::Claim() {
  // Beside the socket.
  QLockFile lock(socketPath_ + QStringLiteral(".lock"));
  if (!lock.tryLock(kLockWaitMs)) return false;
  if (NotifyRunningInstance()) return false;
  if (beforeListen_) beforeListen_();
  // Without a socket the program still runs; a later start then finds none.
  Listen();
  return true;
}

bool TSingleInstance::NotifyRunningInstance() {
  const std::optional<sockaddr_un> address = Address(socketPath_);
  const int fd = LocalSocket();
  if (!address || fd < 0) {
    if (fd >= 0) ::close(fd);
    return false;
  }
  const bool answered = Connect(fd, *address);
  if (answered) ::send(fd, kMessage.data(), kMessage.size(), MSG_NOSIGNAL);
  ::close(fd);
  return answered;
}

bool TSingleInstance::Listen() {
  // The socket is made in a directory only this user may enter, restricted to this user,
  // and then moved to its place, so it is never open to others; the move replaces a stale
  // socket (nobody answered, and the lock keeps other starts out).
  QByteArray privateDir = QFile::encodeName(socketPath_ + QStringLiteral(".XXXXXX"));
  if (::mkdtemp(privateDir.data()) == nullptr) return false;
  const QString made = QFile::decodeName(privateDir) + QStringLiteral("/socket");
  const std::optional<sockaddr_un> address = Address(made);
  const int fd = LocalSocket();
  const bool listening =
      address && fd >= 0 &&
      ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 &&
      ::chmod(address->sun_path, S_IRUSR | S_IWUSR) == 0 && ::listen(fd, SOMAXCONN) == 0 &&
      ::rename(address->sun_path, QFile::encodeName(socketPath_).constData()) == 0;
  if (address && !listening) ::unlink(address->sun_path);
  ::rmdir(privateDir.constData());
  if (!listening) {
    if (fd >= 0) ::close(fd);
    return false;
  }
  listener_ = fd;
  listening_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(listening_, &QSocketNotifier::activated, this, &TSingleInstance::AcceptConnection);
  return true;
}

void TSingleInstance::AcceptConnection() {
  for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
    ServeConnection(this, fd);
  }
}
