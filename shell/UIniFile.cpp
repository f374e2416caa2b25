#include "UIniFile.h"

#include <sys/stat.h>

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

// What tells one state of the file from another: a write here replaces the file (a new
// inode), and an editor that writes in place changes its size or its times.
struct TFileState {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  static TFileState Of(const QString& fileName) {
    struct stat status {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0) return {};
    return {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
  }
  bool operator==(const TFileState& other) const {
    auto same = [](const timespec& a, const timespec& b) {
      return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && same(modified, other.modified) && same(changed, other.changed);
  }
};

}  // namespace

struct TIniFile::TContents {
  TFileState state;
  CSimpleIniA ini;
};

std::shared_ptr<const TIniFile::TContents> TIniFile::Contents() const {
  // The state names the file (device and inode) as well as its contents, so one file as
  // last read serves every object: the start reads brennic.ini through two in a row.
  static std::shared_ptr<const TContents> lastRead;
  const TFileState state = TFileState::Of(fileName_);
  // A file that is not there is looked for again at the next read.
  if (lastRead && state.exists && lastRead->state == state) return lastRead;
  auto contents = std::make_shared<TContents>();
  contents->state = state;
  LoadInto(contents->ini, fileName_);
  lastRead = contents;
  return contents;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
  const std::shared_ptr<const TContents> contents = Contents();
  const QByteArray defBytes = def.toUtf8();
  const char* value = contents->ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(),
                                             defBytes.constData());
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
