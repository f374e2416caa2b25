#include "USingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

namespace {

constexpr int kWaitMs = 300;
// A start holds the lock only to check and listen; one that waits longer than this
// leaves the field to the start that holds it.
constexpr auto kLockWait = std::chrono::milliseconds(2000);
constexpr auto kLockRetry = std::chrono::milliseconds(5);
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

// An exclusive lock on a file, held until it goes out of scope or the process ends (a
// crashed start leaves no lock behind). Nothing is written to the file, so taking the
// lock never waits for the disk.
class TFileLock {
 public:
  explicit TFileLock(const QString& path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                   S_IRUSR | S_IWUSR)) {}
  ~TFileLock() {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
  }
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  // True once the lock is held; false when another holds it for longer than wait.
  bool TryLock(std::chrono::milliseconds wait) {
    if (fd_ < 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) return false;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(kLockRetry);
    }
    return true;
  }

 private:
  int fd_;
};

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

}  // namespace

TSingleInstance::TSingleInstance(QString socketPath) : socketPath_(std::move(socketPath)) {}

TSingleInstance::~TSingleInstance() {
  if (listener_ < 0) return;
  delete listening_;
  ::close(listener_);
  QFile::remove(socketPath_);
}

QString TSingleInstance::DefaultSocketPath() {
  const QString name = QStringLiteral("brennic20");
  // The toolkit checks that the runtime directory is the user's own and closed to others.
  // Where it is not, or is not set, the toolkit falls back to a directory under $TMPDIR,
  // which a start with another TMPDIR would not find: the user's cache directory serves.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) {
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!directory.isEmpty() && QDir::cleanPath(directory) == QDir::cleanPath(runtime)) {
      return QDir(directory).filePath(name);
    }
  }
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (cache.isEmpty() || !QDir().mkpath(cache)) return {};
  const QString directory = PrivateDirectory(cache, ::geteuid());
  return directory.isEmpty() ? QString() : QDir(directory).filePath(name);
}

QString TSingleInstance::PrivateDirectory(const QString& base, uid_t owner) {
  const QString directory = QDir(base).filePath(QStringLiteral("brennic20"));
  const QByteArray path = QFile::encodeName(directory);
  if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST) return {};
  // Made by someone else, or changed since: not used, and not mended either.
  struct stat status {};
  if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != owner || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    return {};
  }
  return directory;
}

bool TSingleInstance::Claim() {
  if (socketPath_.isEmpty()) return true;
  // Beside the socket.
  TFileLock lock(socketPath_ + QStringLiteral(".lock"));
  if (!lock.TryLock(kLockWait)) return false;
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
  const std::optional<sockaddr_un> address = Address(socketPath_);
  const int fd = LocalSocket();
  if (!address || fd < 0) {
    if (fd >= 0) ::close(fd);
    return false;
  }
  // Nobody answered and the lock keeps other starts out, so a socket file in the way is
  // stale. Only its user may connect to the new one.
  ::unlink(address->sun_path);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
      ::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    return false;
  }
  listener_ = fd;
  listening_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(listening_, &QSocketNotifier::activated, this, &TSingleInstance::AcceptConnection);
  return true;
}

void TSingleInstance::AcceptConnection() {
  for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
    ServeConnection(fd);
  }
}

void TSingleInstance::ServeConnection(int fd) {
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, notifier, [this, notifier, fd] {
    std::array<char, kMaxMessageBytes> received{};
    const ssize_t size = ::recv(fd, received.data(), received.size(), 0);
    if (size < 0 && errno == EAGAIN) return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    ::close(fd);
    if (size >= static_cast<ssize_t>(kMessage.size()) &&
        std::equal(kMessage.begin(), kMessage.end(), received.begin()) && onCall_) {
      onCall_();
    }
  });
}
