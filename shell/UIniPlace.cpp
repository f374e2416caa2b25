#include "UIniPlace.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kIniName = QStringLiteral("/brennic.ini");

}  // namespace

bool IsInstalledCopy(const QString& programDir) {
  return QFileInfo::exists(programDir + '/' + QLatin1String(kInstalledMark));
}

bool CanWriteFile(const QString& fileName) {
  // A write puts a temporary file in the same directory and renames it over the file.
  const QFileInfo dir(QFileInfo(fileName).absolutePath());
  if (!dir.isDir() || !dir.isWritable() || !dir.isExecutable()) return false;
  const QFileInfo file(fileName);
  return !file.exists() || (file.isFile() && file.isWritable());
}

QString IniFilePlace(const QString& programDir, const QString& configDir) {
  const bool installed = IsInstalledCopy(programDir);
  if (installed && configDir.isEmpty()) return QString();
  const QString beside = programDir + kIniName;
  if (!installed && (configDir.isEmpty() || CanWriteFile(beside))) return beside;
  return configDir + kIniName;
}

QString IniFilePath(const QString& programDir, const QString& configDir) {
  const QString place = IniFilePlace(programDir, configDir);
  // When this fails, so does the first write, with its message.
  if (!place.isEmpty() && place != programDir + kIniName) QDir().mkpath(configDir);
  return place;
}
