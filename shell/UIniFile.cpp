#include "UIniFile.h"

#include <QFile>

#include "catalogues/UFileLookup.h"
#include "designs/UKeptFile.h"

#define SI_CONVERT_ICU  // the converter the packaged library was built with
// Built from the header here rather than loaded from the packaged library: one library
// less for every start to load.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace {

// The file's present contents; a missing or unreadable file, or anything but a regular
// file, reads as empty.
void LoadInto(CSimpleIniA& ini, const QString& fileName) {
  ini.SetUnicode(false);
  ini.SetMultiKey(false);
  TRegularFile file;
  if (!file.Open(QFile::encodeName(fileName).toStdString())) return;
  ini.LoadData(file.Read(file.Size()));
}

}  // namespace

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
  CSimpleIniA ini;
  LoadInto(ini, fileName_);
  const QByteArray defBytes = def.toUtf8();
  const char* value =
      ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), defBytes.constData());
  return QString::fromUtf8(value);
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  CSimpleIniA ini;
  LoadInto(ini, fileName_);
  ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(), value.toUtf8().constData());
  ini.SetSpaces(false);  // key=value, as other tools write the file
  std::string text;
  const bool written =
      ini.Save(text) >= 0 &&
      WriteKeptFile(fileName_, QByteArray(text.data(), static_cast<qsizetype>(text.size()))) ==
          TWriteFault::None;
  if (!written) throw EIniWriteError("Unable to write to " + fileName_.toStdString());
}
