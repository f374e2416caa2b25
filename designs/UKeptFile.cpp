#include "UKeptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace {

qint64& WriteLimit() {
  static qint64 limit = -1;
  return limit;
}

TWriteFault FaultOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return TWriteFault::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
      return TWriteFault::NoAccess;
    case EISDIR:
    case ENOTDIR:
    case ENOENT:
      return TWriteFault::NoPlace;
    default:
      return TWriteFault::Failed;
  }
}

// Writes every byte, or fails with errno set; a short write is retried where it stopped.
bool WriteAll(int fd, const QByteArray& bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    qint64 chunk = bytes.size() - done;
    if (WriteLimit() >= 0) {
      if (done >= WriteLimit()) {
        errno = ENOSPC;
        return false;
      }
      chunk = std::min(chunk, WriteLimit() - done);
    }
    const ssize_t wrote = ::write(fd, bytes.constData() + done, static_cast<size_t>(chunk));
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (wrote == 0) {
      errno = ENOSPC;
      return false;
    }
    done += wrote;
  }
  return true;
}

// The new file in the making: removed unless it was put in the old one's place.
class TNewFile {
 public:
  explicit TNewFile(const QString& fileName)
      : path_(QFile::encodeName(QFileInfo(fileName).absolutePath() + QStringLiteral("/.") +
                                QFileInfo(fileName).fileName() + QStringLiteral("-XXXXXX"))) {
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
  }
  ~TNewFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!placed_) ::unlink(path_.constData());
  }
  TNewFile(const TNewFile&) = delete;
  TNewFile& operator=(const TNewFile&) = delete;

  bool Opened() const { return fd_ >= 0; }
  int Fd() const { return fd_; }
  // Closes the file; false when the close reports a failed write.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }
  bool PutInPlaceOf(const QByteArray& target) {
    placed_ = ::rename(path_.constData(), target.constData()) == 0;
    return placed_;
  }

 private:
  QByteArray path_;
  int fd_ = -1;
  bool placed_ = false;
};

}  // namespace

QString FaultText(TWriteFault fault) {
  switch (fault) {
    case TWriteFault::NoSpace:
      return QCoreApplication::translate("TKeptFile", "el disco está lleno");
    case TWriteFault::NoAccess:
      return QCoreApplication::translate("TKeptFile", "no hay permiso para escribir ahí");
    case TWriteFault::NoPlace:
      return QCoreApplication::translate("TKeptFile", "su carpeta no se puede usar");
    case TWriteFault::Failed:
      return QCoreApplication::translate("TKeptFile", "el disco no admite la escritura");
    case TWriteFault::None:
      break;
  }
  return {};
}

void SetKeptWriteLimit(qint64 bytes) {
  WriteLimit() = bytes;
}

TFileRead ReadKeptFile(const QString& fileName, QByteArray& bytes) {
  QFile file(fileName);
  if (!file.exists()) return TFileRead::Missing;
  if (!file.open(QIODevice::ReadOnly)) return TFileRead::Failed;
  bytes = file.readAll();
  // Files of /proc and the like tell a size of 0: a shorter read than told is a failure.
  if (file.error() != QFileDevice::NoError || bytes.size() < file.size()) {
    return TFileRead::Failed;
  }
  return TFileRead::Read;
}

TWriteFault WriteKeptFile(const QString& fileName, const QByteArray& bytes,
                          const std::function<void()>& beforeCommit) {
  // A link is followed: the file it names is replaced, and the link stays.
  const QFileInfo named(fileName);
  const QFileInfo info(named.isSymLink() ? named.symLinkTarget() : named.absoluteFilePath());
  if (!QDir().mkpath(info.absolutePath())) return TWriteFault::NoPlace;
  if (info.isDir()) return TWriteFault::NoPlace;
  TNewFile file(info.absoluteFilePath());
  if (!file.Opened()) return FaultOf(errno);
  // The new file is read by the same people as the old one.
  struct stat old {};
  const QByteArray target = QFile::encodeName(info.absoluteFilePath());
  const mode_t mode = ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  struct stat written {};
  // Unbuffered, then synced: every failure to reach the disk is seen here, a full disk's
  // included, which a buffered write only meets at a flush whose error is easily lost.
  if (::fchmod(file.Fd(), mode) != 0 || !WriteAll(file.Fd(), bytes) || ::fsync(file.Fd()) != 0 ||
      ::fstat(file.Fd(), &written) != 0) {
    return FaultOf(errno);
  }
  if (written.st_size != bytes.size()) return TWriteFault::Failed;
  if (!file.Close()) return FaultOf(errno);
  if (beforeCommit) beforeCommit();
  if (!file.PutInPlaceOf(target)) return FaultOf(errno);
  // The rename itself made lasting, where the directory can be synced.
  const int dir = ::open(QFile::encodeName(info.absolutePath()).constData(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return TWriteFault::None;
}

TKeptCopy::TOnDisk TKeptCopy::Look(const QString& fileName, QByteArray& bytes) const {
  const TFileRead state = ReadKeptFile(fileName, bytes);
  if (state == TFileRead::Missing || (known_ && state == TFileRead::Read && bytes == bytes_)) {
    return TOnDisk::Unchanged;
  }
  return state == TFileRead::Failed ? TOnDisk::Unreadable : TOnDisk::Changed;
}

void TKeptCopy::Fault(int kind, const QString& why, const TNotice& tell) {
  if (told_.insert(kind).second) tell(why);
}

bool TKeptCopy::Write(const QString& fileName, const QByteArray& bytes, const TNotice& tell,
                      const std::function<QString(TWriteFault)>& failed, const QString& safe,
                      const std::function<void()>& beforeCommit) {
  // Kinds of the writer's faults apart from the store's own, which are small numbers.
  constexpr int kWriteFaults = 1000;
  const TWriteFault fault = WriteKeptFile(fileName, bytes, beforeCommit);
  if (fault != TWriteFault::None) {
    Fault(kWriteFaults + static_cast<int>(fault), failed(fault), tell);
    return false;
  }
  Remember(bytes);
  if (!std::exchange(told_, {}).empty()) tell(safe);
  return true;
}

QString AsideName(const QString& fileName) {
  const QFileInfo info(fileName);
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = info.dir().filePath(
      QStringLiteral("%1-%2.%3").arg(info.completeBaseName(), stamp, info.suffix()));
  for (int number = 2; QFileInfo::exists(aside); ++number) {
    aside = info.dir().filePath(
        QStringLiteral("%1-%2-%3.%4")
            .arg(info.completeBaseName(), stamp, QString::number(number), info.suffix()));
  }
  return aside;
}

QString NativePath(const QString& path) {
  return QDir::toNativeSeparators(path);
}
