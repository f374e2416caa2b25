#include "UDesignStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <memory>

#include "catalogues/USpec.h"

namespace {

const QString kFormat = QStringLiteral("brennic20-designs");

QString Date(const QDateTime& date) {
  return date.toUTC().toString(Qt::ISODateWithMs);
}

// Reads one field of the kind wanted; false when it is missing or of another kind.
bool Text(const QJsonObject& object, const char* key, QString& out) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isString()) return false;
  out = value.toString();
  return true;
}

template <typename Int>
bool Integer(const QJsonObject& object, const char* key, Int& out) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isDouble()) return false;
  const double number = value.toDouble();
  // The range first: converting a double beyond it to an integer is undefined.
  if (!(number >= -1e9 && number <= 1e9) ||
      number != static_cast<double>(static_cast<qint64>(number))) {
    return false;
  }
  out = static_cast<Int>(number);
  return true;
}

bool Component(const QJsonObject& object, const char* key, TComponentPart& out) {
  const QJsonValue value = object.value(QLatin1String(key));
  return value.isObject() && Text(value.toObject(), "name", out.name) &&
         Integer(value.toObject(), "index", out.index) && out.index >= -1;
}

bool Moment(const QJsonObject& object, const char* key, QDateTime& out) {
  QString text;
  if (!Text(object, key, text)) return false;
  out = QDateTime::fromString(text, Qt::ISODateWithMs);
  return out.isValid();
}

bool DesignFrom(const QJsonObject& object, TDesign& design) {
  return Text(object, "name", design.name) && !design.name.trimmed().isEmpty() &&
         Integer(object, "race", design.race) && design.race >= 0 && design.race <= 10 &&
         Text(object, "hull", design.hull) && Integer(object, "hullNumber", design.hullNumber) &&
         Component(object, "engine", design.engine) && Component(object, "beam", design.beam) &&
         Component(object, "torpedo", design.torpedo) && Integer(object, "beams", design.beams) &&
         Integer(object, "launchers", design.launchers) &&
         Integer(object, "ordnance", design.ordnance) && Integer(object, "fuel", design.fuel) &&
         Integer(object, "cargo", design.cargo) && Text(object, "note", design.note) &&
         Moment(object, "created", design.created) && Moment(object, "changed", design.changed);
}

std::unique_ptr<TDesignStore>& Program() {
  static std::unique_ptr<TDesignStore> library;
  return library;
}
QString& ProgramFile() {
  static QString file;
  return file;
}

}  // namespace

QByteArray DesignsJson(const std::vector<TDesign>& designs) {
  // Written by hand rather than through QJsonDocument: a library of thousands of designs
  // is rewritten after every change, and this is several times faster. The reader is
  // QJsonDocument's.
  QByteArray out;
  out.reserve(static_cast<qsizetype>(designs.size()) * 480 + 100);
  auto text = [&out](const QString& value) {
    out += '"';
    for (const char byte : value.toUtf8()) {
      const auto code = static_cast<unsigned char>(byte);
      if (byte == '"' || byte == '\\') {
        out += '\\';
        out += byte;
      } else if (code < 0x20) {
        out += QByteArray("\\u00") + QByteArray::number(code, 16).rightJustified(2, '0');
      } else {
        out += byte;
      }
    }
    out += '"';
  };
  auto key = [&out](const char* name) {
    out += '"';
    out += name;
    out += "\": ";
  };
  auto number = [&out](qint64 value) { out += QByteArray::number(value); };
  auto component = [&](const char* name, const TComponentPart& part) {
    key(name);
    out += "{\"name\": ";
    text(part.name);
    out += ", \"index\": ";
    number(part.index);
    out += "},\n";
  };
  out += "{\n\"format\": ";
  text(kFormat);
  out += ",\n\"version\": ";
  number(kDesignsVersion);
  out += ",\n\"designs\": [";
  for (std::size_t at = 0; at < designs.size(); ++at) {
    const TDesign& design = designs[at];
    out += at == 0 ? "\n{\n" : ",\n{\n";
    key("name");
    text(design.name);
    out += ",\n";
    key("race");
    number(design.race);
    out += ",\n";
    key("hull");
    text(design.hull);
    out += ",\n";
    key("hullNumber");
    number(design.hullNumber);
    out += ",\n";
    component("engine", design.engine);
    component("beam", design.beam);
    component("torpedo", design.torpedo);
    const struct {
      const char* name;
      std::int64_t value;
    } counts[] = {{"beams", design.beams},
                  {"launchers", design.launchers},
                  {"ordnance", design.ordnance},
                  {"fuel", design.fuel},
                  {"cargo", design.cargo}};
    for (const auto& count : counts) {
      key(count.name);
      number(count.value);
      out += ",\n";
    }
    key("note");
    text(design.note);
    out += ",\n";
    key("created");
    text(Date(design.created));
    out += ",\n";
    key("changed");
    text(Date(design.changed));
    out += "\n}";
  }
  out += "\n]\n}\n";
  return out;
}

bool ReadDesignsJson(const QByteArray& json, std::vector<TDesign>& designs, QString& why) {
  designs.clear();
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    why = QStringLiteral("dañado o incompleto");
    return false;
  }
  const QJsonObject root = document.object();
  int version = 0;
  if (root.value(QStringLiteral("format")).toString() != kFormat ||
      !Integer(root, "version", version) || version < 1) {
    why = QStringLiteral("no es un archivo de diseños");
    return false;
  }
  if (version > kDesignsVersion) {
    why = QStringLiteral("escrito por una versión más nueva (%1)").arg(version);
    return false;
  }
  const QJsonValue list = root.value(QStringLiteral("designs"));
  if (!list.isArray()) {
    why = QStringLiteral("dañado o incompleto");
    return false;
  }
  QSet<QString> names;
  for (const QJsonValue& value : list.toArray()) {
    TDesign design;
    if (!value.isObject() || !DesignFrom(value.toObject(), design) || names.contains(design.name)) {
      why = QStringLiteral("dañado: un diseño no se puede leer");
      designs.clear();
      return false;
    }
    names.insert(design.name);
    designs.push_back(std::move(design));
  }
  return true;
}

TDesignStore::TDesignStore(QString fileName) : fileName_(std::move(fileName)) {}

const std::vector<TDesign>& TDesignStore::Designs() {
  Read();
  return designs_;
}

const TDesign* TDesignStore::Find(const QString& name) {
  Read();
  const auto found = byName_.constFind(name);
  return found == byName_.constEnd() ? nullptr : &designs_[*found];
}

QString TDesignStore::FreeName(const QString& name) {
  Read();
  if (!byName_.contains(name)) return name;
  for (int number = 2;; ++number) {
    const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(number);
    if (!byName_.contains(candidate)) return candidate;
  }
}

void TDesignStore::Save(TDesign design) {
  Read();
  const QDateTime now = QDateTime::currentDateTimeUtc();
  design.changed = now;
  const auto found = byName_.constFind(design.name);
  if (found != byName_.constEnd()) {
    design.created = designs_[*found].created;
    designs_[*found] = std::move(design);
  } else {
    if (!design.created.isValid()) design.created = now;
    byName_.insert(design.name, designs_.size());
    designs_.push_back(std::move(design));
  }
  Write();
}

void TDesignStore::Add(std::vector<TDesign> designs) {
  Read();
  for (TDesign& design : designs) {
    if (byName_.contains(design.name)) continue;
    byName_.insert(design.name, designs_.size());
    designs_.push_back(std::move(design));
  }
  Write();
}

bool TDesignStore::Rename(const QString& from, const QString& to) {
  Read();
  const auto found = byName_.constFind(from);
  if (found == byName_.constEnd() || to.trimmed().isEmpty() || byName_.contains(to)) return false;
  TDesign& design = designs_[*found];
  design.name = to;
  design.changed = QDateTime::currentDateTimeUtc();
  Index();
  Write();
  return true;
}

void TDesignStore::Remove(const QStringList& names) {
  Read();
  std::erase_if(designs_, [&names](const TDesign& design) { return names.contains(design.name); });
  Index();
  Write();
}

void TDesignStore::Index() {
  byName_.clear();
  for (std::size_t at = 0; at < designs_.size(); ++at) byName_.insert(designs_[at].name, at);
}

void TDesignStore::Notify(const QString& text) {
  if (notice_) {
    notice_(text);
  } else {
    ShowWarning(text.toStdString());
  }
}

void TDesignStore::Read() {
  if (std::exchange(read_, true)) return;
  QFile file(fileName_);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    // Unreadable where it stands: it stays as it is and is never replaced in this run.
    writable_ = false;
    Notify(QStringLiteral("No se puede leer el archivo de diseños %1. No se toca; los "
                          "diseños de esta sesión solo se guardan en memoria.")
               .arg(QDir::toNativeSeparators(fileName_)));
    return;
  }
  const QByteArray json = file.readAll();
  file.close();
  QString why;
  std::vector<TDesign> designs;
  if (!ReadDesignsJson(json, designs, why)) {
    SetAside(why);
    return;
  }
  designs_ = std::move(designs);
  Index();
}

void TDesignStore::SetAside(const QString& why) {
  const QFileInfo info(fileName_);
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = info.dir().filePath(
      QStringLiteral("%1-%2.%3").arg(info.completeBaseName(), stamp, info.suffix()));
  for (int number = 2; QFileInfo::exists(aside); ++number) {
    aside = info.dir().filePath(QStringLiteral("%1-%2-%3.%4")
                                    .arg(info.completeBaseName(), stamp)
                                    .arg(number)
                                    .arg(info.suffix()));
  }
  if (QFile::rename(fileName_, aside)) {
    Notify(QStringLiteral("El archivo de diseños estaba %1. Se ha guardado aparte en %2 y la "
                          "biblioteca empieza vacía.")
               .arg(why, QDir::toNativeSeparators(aside)));
  } else {
    writable_ = false;
    Notify(QStringLiteral("El archivo de diseños %1 estaba %2 y no se puede apartar. No se toca; "
                          "los diseños de esta sesión solo se guardan en memoria.")
               .arg(QDir::toNativeSeparators(fileName_), why));
  }
}

void TDesignStore::Write() {
  ++changes_;  // in memory, whether or not it reaches the file
  if (!writable_) return;
  const bool made = QDir().mkpath(QFileInfo(fileName_).absolutePath());
  QSaveFile file(fileName_);
  bool written = made && file.open(QIODevice::WriteOnly);
  if (written) {
    const QByteArray json = DesignsJson(designs_);
    written = file.write(json) == json.size();
    if (beforeCommit_) beforeCommit_();
    written = written && file.commit();
  }
  if (!written && !std::exchange(toldWrite_, true)) {
    Notify(QStringLiteral("No se pueden guardar los diseños en %1. Los diseños de esta sesión "
                          "se guardan en memoria; lo que ya estaba guardado no se pierde.")
               .arg(QDir::toNativeSeparators(fileName_)));
  }
}

TDesignStore& DesignStore() {
  std::unique_ptr<TDesignStore>& library = Program();
  if (!library) {
    QString file = ProgramFile();
    if (file.isEmpty()) {
      file = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                 .filePath(QStringLiteral("designs.json"));
    }
    library = std::make_unique<TDesignStore>(file);
  }
  return *library;
}

void UseDesignStore(const QString& fileName) {
  ProgramFile() = fileName;
  Program().reset();
}
