#include "UKeptFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

bool WriteKeptFile(const QString& fileName, const QByteArray& bytes,
                   const std::function<void()>& beforeCommit) {
  if (!QDir().mkpath(QFileInfo(fileName).absolutePath())) return false;
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const bool written = file.write(bytes) == bytes.size();
  if (beforeCommit) beforeCommit();
  return written && file.commit();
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
