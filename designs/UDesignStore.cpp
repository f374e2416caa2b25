/*
 * Keeps the player's design library in memory and in a JSON file. Every public method first calls
 * Read, which loads the file once. A file exactly as DesignsJson writes it goes through
 * PlainDesignsFile; anything else goes through a general reader that also rescues what it can from
 * damaged text. Changes update designs_ and the name index byName_, then Write calls Store, which
 * first has Merge compare the file with the bytes disk_ remembers. When the file has changed
 * since, both sides are merged by name against diskDesigns_ before writing. A newer-version file
 * makes the store refuse changes, a damaged one is set aside under another name, and DesignStore
 * gives the one program-wide store.
 */
#include "UDesignStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "UJsonCursor.h"
#include "UKeptFile.h"
#include "catalogues/USpec.h"

namespace {

// Written at the head of every file, and required by both readers.
const QString kFormat = QStringLiteral("brennic20-designs");

// The texts of functions outside the store, in its context.
QString Tr(const char* text) {
  return QCoreApplication::translate("TDesignStore", text);
}

// Reads one field of the kind wanted; false when it is missing or of another kind.
bool Text(const QJsonObject& object, const char* key, QString& out) {
  const QJsonValue value = object.value(QLatin1String(key));
  // A key that is absent or not a string leaves out as it was.
  if (!value.isString()) return false;
  out = value.toString();
  return true;
}

template <typename Int>
bool Integer(const QJsonObject& object, const char* key, Int& out) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isDouble()) return false;
  // Whole numbers only: 2.5 fails the round trip through qint64, and NaN fails both range
  // comparisons.
  const double number = value.toDouble();
  // The range first: converting a double beyond it to an integer is undefined.
  if (!(number >= -1e9 && number <= 1e9) ||
      number != static_cast<double>(static_cast<qint64>(number))) {
    return false;
  }
  // Within ±1e9 the value fits an int as well as an int64.
  out = static_cast<Int>(number);
  return true;
}

bool Component(const QJsonObject& object, const char* key, TComponentPart& out) {
  const QJsonValue value = object.value(QLatin1String(key));
  // Both the name and the index are required, the index at least -1; other keys in the part are
  // ignored.
  return value.isObject() && Text(value.toObject(), "name", out.name) &&
         Integer(value.toObject(), "index", out.index) && out.index >= -1;
}

bool Moment(const QJsonObject& object, const char* key, QDateTime& out) {
  QString text;
  // Read with ReadDate, so a date with any offset is kept in UTC and within the years kept.
  if (!Text(object, key, text)) return false;
  const std::optional<QDateTime> date = ReadDate(text);
  if (!date) return false;
  out = *date;
  return true;
}

// What every design read must be, beyond its fields' kinds.
bool Plausible(const TDesign& design) {
  // Also applied after the fast reader, whose field readers check only each field's kind.
  return !design.name.trimmed().isEmpty() && design.race >= 0 && design.race <= 10 &&
         design.engine.index >= -1 && design.beam.index >= -1 && design.torpedo.index >= -1;
}

// Reads a design; the key of the first field that is missing or cannot be read, or of the
// design's plausibility ("name", "race", a part's index), empty when it reads.
QString DesignFrom(const QJsonObject& object, TDesign& design) {
  using TRead = std::function<bool()>;
  // The fields are read in this order and reading stops at the first that fails. The key reported
  // is therefore the first bad one in this list, not in the file, and the design is left partly
  // filled.
  const std::pair<const char*, TRead> fields[] = {
      {"name",
       [&] { return Text(object, "name", design.name) && !design.name.trimmed().isEmpty(); }},
      {"race",
       [&] {
         return Integer(object, "race", design.race) && design.race >= 0 && design.race <= 10;
       }},
      {"hull", [&] { return Text(object, "hull", design.hull); }},
      {"hullNumber", [&] { return Integer(object, "hullNumber", design.hullNumber); }},
      {"engine", [&] { return Component(object, "engine", design.engine); }},
      {"beam", [&] { return Component(object, "beam", design.beam); }},
      {"torpedo", [&] { return Component(object, "torpedo", design.torpedo); }},
      {"beams", [&] { return Integer(object, "beams", design.beams); }},
      {"launchers", [&] { return Integer(object, "launchers", design.launchers); }},
      {"ordnance", [&] { return Integer(object, "ordnance", design.ordnance); }},
      {"fuel", [&] { return Integer(object, "fuel", design.fuel); }},
      {"cargo", [&] { return Integer(object, "cargo", design.cargo); }},
      {"note", [&] { return Text(object, "note", design.note); }},
      {"created", [&] { return Moment(object, "created", design.created); }},
      {"changed", [&] { return Moment(object, "changed", design.changed); }},
  };
  for (const auto& [key, read] : fields) {
    if (!read()) return QString::fromLatin1(key);
  }
  return Plausible(design) ? QString() : QStringLiteral("name");
}

// The fast reading of a file as the program writes it. Each field of a design once, of its
// kind; any other key passed over.
bool PlainInteger(TJsonCursor& cursor, int& out) {
  std::int64_t value = 0;
  if (!cursor.Integer(value)) return false;
  out = static_cast<int>(value);  // within [-1e9, 1e9]
  return true;
}

bool PlainComponent(TJsonCursor& cursor, TComponentPart& part) {
  bool name = false;
  bool index = false;
  // A key given twice, or a missing name or index, fails the part, and with it the fast reading.
  return cursor.Object([&](QByteArrayView key) {
    if (key == "name") return !std::exchange(name, true) && cursor.String(part.name);
    if (key == "index") return !std::exchange(index, true) && PlainInteger(cursor, part.index);
    return cursor.Skip();
  }) && name &&
         index;
}

bool PlainDate(TJsonCursor& cursor, QDateTime& out) {
  // Read from the file's bytes where it can, without a string made for each date.
  QByteArrayView ascii;
  QString text;
  // When the cursor cannot hand over the string's bytes as ASCII, the string is decoded into text
  // and read by the other overload.
  const bool bytes = cursor.AsciiString(ascii);
  if (!bytes && !cursor.String(text)) return false;
  const std::optional<QDateTime> date = bytes ? ReadDate(ascii) : ReadDate(text);
  if (date) out = *date;
  return date.has_value();
}

bool PlainDesign(TJsonCursor& cursor, TDesign& design) {
  using TRead = std::function<bool()>;
  const std::pair<QByteArrayView, TRead> fields[] = {
      {"name", [&] { return cursor.String(design.name); }},
      {"race", [&] { return PlainInteger(cursor, design.race); }},
      {"hull", [&] { return cursor.String(design.hull); }},
      {"hullNumber", [&] { return PlainInteger(cursor, design.hullNumber); }},
      {"engine", [&] { return PlainComponent(cursor, design.engine); }},
      {"beam", [&] { return PlainComponent(cursor, design.beam); }},
      {"torpedo", [&] { return PlainComponent(cursor, design.torpedo); }},
      {"beams", [&] { return cursor.Integer(design.beams); }},
      {"launchers", [&] { return cursor.Integer(design.launchers); }},
      {"ordnance", [&] { return cursor.Integer(design.ordnance); }},
      {"fuel", [&] { return cursor.Integer(design.fuel); }},
      {"cargo", [&] { return cursor.Integer(design.cargo); }},
      {"note", [&] { return cursor.String(design.note); }},
      {"created", [&] { return PlainDate(cursor, design.created); }},
      {"changed", [&] { return PlainDate(cursor, design.changed); }},
  };
  // One bit per field, fifteen in all; seen must hold every bit, so a design missing any field
  // fails.
  constexpr std::uint32_t kAll = (1U << std::size(fields)) - 1;
  std::uint32_t seen = 0;
  // Succeeds only when the object reads, every field was seen, and Plausible holds, which adds the
  // ranges these readers leave out, such as race 0 to 10.
  return cursor.Object([&](QByteArrayView key) {
    for (std::size_t field = 0; field < std::size(fields); ++field) {
      if (key != fields[field].first) continue;
      const std::uint32_t bit = 1U << field;
      // A key seen twice fails the whole design, rather than taking either value.
      if ((seen & bit) != 0) return false;
      seen |= bit;
      return fields[field].second();
    }
    // Unknown keys are skipped.
    return cursor.Skip();
  }) && seen == kAll &&
         Plausible(design);
}

// A whole file of this version as the program writes it, read fast; nothing when it is
// anything else (damaged, of another format or version, a design that cannot be read, a
// name twice, a form the fast reader leaves aside), and the reader that takes any JSON
// reads it then.
std::optional<TDesignsFile> PlainDesignsFile(QByteArrayView json) {
  TJsonCursor cursor(json);
  TDesignsFile file;
  QString format;
  std::int64_t version = 0;
  bool hasFormat = false;
  bool hasVersion = false;
  bool hasDesigns = false;
  // Room for every design at once: each has four objects (its own and its three parts'),
  // so the braces in the file bound their number.
  file.designs.reserve(static_cast<std::size_t>(std::count(json.begin(), json.end(), '{') / 4));
  // Each top-level key is accepted once, unknown ones are skipped, and the root object must end
  // the text.
  const bool read = cursor.Object([&](QByteArrayView key) {
    if (key == "format") return !std::exchange(hasFormat, true) && cursor.String(format);
    if (key == "version") return !std::exchange(hasVersion, true) && cursor.Integer(version);
    if (key == "designs") {
      return !std::exchange(hasDesigns, true) && cursor.Array([&] {
        TDesign design;
        if (!PlainDesign(cursor, design)) return false;
        file.designs.push_back(std::move(design));
        return true;
      });
    }
    return cursor.Skip();
  }) && cursor.AtEnd();
  // A version above kDesignsVersion also goes to the general reader, which keeps it in
  // file.version for the store to see.
  if (!read || !hasDesigns || format != kFormat || version < 1 || version > kDesignsVersion) {
    return std::nullopt;
  }
  // Repeated names give up the fast path, because the general reader renames them and reports it.
  QSet<QString> names;
  names.reserve(static_cast<qsizetype>(file.designs.size()));
  for (const TDesign& design : file.designs) {
    if (names.contains(design.name)) return std::nullopt;
    names.insert(design.name);
  }
  file.version = static_cast<int>(version);
  return file;
}

// The head of a file that is no JSON document: its format and version, where they stand
// before the designs list; and each complete object of that list, up to where it breaks
// off (cut is then true). Braces are matched outside strings.
struct TScan {
  QString format;
  std::optional<int> version;
  std::vector<QString> objects;
  bool cut = true;
};
TScan Scan(const QString& text) {
  TScan scan;
  // The regular expressions are matched on the head only, the text before the designs list, so
  // fields inside designs are never taken for the file's. The version has at most nine digits, so
  // toInt cannot overflow.
  static const QRegularExpression list(QStringLiteral("\"designs\"\\s*:\\s*\\["));
  static const QRegularExpression format(QStringLiteral("\"format\"\\s*:\\s*\"([^\"]*)\""));
  static const QRegularExpression version(QStringLiteral("\"version\"\\s*:\\s*(\\d{1,9})\\b"));
  const QRegularExpressionMatch start = list.match(text);
  const QString head = start.hasMatch() ? text.left(start.capturedStart()) : text;
  if (const QRegularExpressionMatch match = format.match(head); match.hasMatch())
    scan.format = match.captured(1);
  if (const QRegularExpressionMatch match = version.match(head); match.hasMatch())
    scan.version = match.captured(1).toInt();
  if (!start.hasMatch()) return scan;
  int depth = 0;
  bool inString = false, escaped = false;
  qsizetype first = 0;
  // Braces count only outside strings, and backslash escapes are honoured. For [{"a": "}"}, {"b":
  // 1 the first object is taken whole, the second is cut off, and cut stays true.
  for (qsizetype at = start.capturedEnd(); at < text.size(); ++at) {
    const QChar c = text.at(at);
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == QLatin1Char('\\')) {
        escaped = true;
      } else if (c == QLatin1Char('"')) {
        inString = false;
      }
    } else if (c == QLatin1Char('"')) {
      inString = true;
    } else if (c == QLatin1Char('{')) {
      if (depth++ == 0) first = at;
    } else if (c == QLatin1Char('}') && depth > 0) {
      if (--depth == 0) scan.objects.push_back(text.mid(first, at - first + 1));
    } else if (c == QLatin1Char(']') && depth == 0) {
      scan.cut = false;
      break;
    }
  }
  return scan;
}

// The designs of both sides merged by name, each side changed since base: a design changed
// on one side only takes that side's, one added on either side is kept, one deleted on
// one side and unchanged on the other stays deleted, one deleted on one side and changed
// on the other is kept. Changed on both sides differently, ours keeps its name and theirs
// is added under a free one, given in moved.
std::vector<TDesign> MergeByName(const std::vector<TDesign>& base, const std::vector<TDesign>& ours,
                                 const std::vector<TDesign>& theirs, QStringList& moved) {
  // A later design of a name overwrites an earlier one in the map; the map points into the vectors
  // passed.
  auto byName = [](const std::vector<TDesign>& designs) {
    QHash<QString, const TDesign*> names;
    for (const TDesign& design : designs) names.insert(design.name, &design);
    return names;
  };
  const QHash<QString, const TDesign*> old = byName(base), mine = byName(ours),
                                       other = byName(theirs);
  std::vector<TDesign> merged, both;
  // Each of ours is set against base (was) and theirs (there). With base A=x, ours A=y and theirs
  // A=z, y stays under A and z goes under a free name such as "A (2)". With ours A=x and theirs
  // A=z, z is taken.
  for (const TDesign& design : ours) {
    const TDesign* was = old.value(design.name);
    const TDesign* there = other.value(design.name);
    if (was == nullptr || there == nullptr) {
      // New here (theirs, new there too, is kept besides), or deleted there: kept when
      // changed here.
      if (was == nullptr || design != *was) merged.push_back(design);
      // Both sides new under one name, with different contents: theirs is kept as well, renamed
      // below.
      if (was == nullptr && there != nullptr && *there != design) both.push_back(*there);
    } else if (design == *was) {
      // Unchanged here, so theirs is taken, changed or not.
      merged.push_back(*there);
    } else {
      merged.push_back(design);
      // Theirs is kept as well only when it also changed and differs from ours; the same change on
      // both sides is kept once.
      if (*there != *was && *there != design) both.push_back(*there);
    }
  }
  for (const TDesign& design : theirs) {
    const TDesign* was = old.value(design.name);
    // Designs found only in theirs are kept when new there or changed since the base. One
    // unchanged there and absent here was deleted here, and stays out.
    if (!mine.contains(design.name) && (was == nullptr || design != *was)) merged.push_back(design);
  }
  QSet<QString> names;
  for (const TDesign& design : merged) names.insert(design.name);
  // Renamed against every name merged so far and each name given here; each rename is listed for
  // the notice.
  for (TDesign& design : both) {
    const QString name =
        FreeName(design.name, [&names](const QString& name) { return names.contains(name); });
    moved << Tr(QT_TRANSLATE_NOOP("TDesignStore", "«%1» → «%2»")).arg(design.name, name);
    design.name = name;
    names.insert(name);
    merged.push_back(std::move(design));
  }
  return merged;
}

// The program's store, made by DesignStore and destroyed by UseDesignStore.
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
  // About 480 bytes a design, so the buffer rarely grows.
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
  // Each part is written as {"name": ..., "index": ...}, followed by a comma, since more fields
  // always follow.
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
  // The version this program writes; both readers treat a larger one as newer than they can
  // change.
  number(kDesignsVersion);
  out += ",\n\"designs\": [";
  for (std::size_t at = 0; at < designs.size(); ++at) {
    const TDesign& design = designs[at];
    // A comma goes before every design but the first.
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
    // DateText's fixed UTC form, which PlainDate reads without the general parser.
    text(DateText(design.created));
    out += ",\n";
    key("changed");
    text(DateText(design.changed));
    // The last field has no comma.
    out += "\n}";
  }
  out += "\n]\n}\n";
  return out;
}

bool IsDesignsFile(const QByteArray& bytes) {
  // Only the first 64 bytes are looked at. After a UTF-8 byte order mark and blanks, a '{' makes
  // it a designs file, however damaged the rest is.
  QByteArray start = bytes.left(64);
  if (start.startsWith("\xEF\xBB\xBF")) start.remove(0, 3);
  return start.trimmed().startsWith('{');
}

TDesignsFile ReadDesignsFile(const QByteArray& json) {
  // A file exactly as written needs nothing else; anything the fast reader declines is read again
  // from the start below.
  if (std::optional<TDesignsFile> plain = PlainDesignsFile(json)) return std::move(*plain);
  TDesignsFile file;
  // Nothing at all to read: said as such, rather than as every way such a file is wrong.
  if (json.trimmed().isEmpty()) {
    file.problems << Tr(QT_TRANSLATE_NOOP("TDesignStore", "está vacío"));
    return file;
  }
  // Each design's object, or nothing where it is no object.
  std::vector<std::optional<QJsonObject>> objects;
  QString format;
  std::optional<int> version;
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  // A whole JSON object: its fields are read with QJsonDocument, and every element of the list is
  // kept, with a non-object as nothing.
  if (error.error == QJsonParseError::NoError && document.isObject()) {
    const QJsonObject root = document.object();
    format = root.value(QStringLiteral("format")).toString();
    // A version that is not a whole number within ±1e9 counts as none.
    if (int number = 0; Integer(root, "version", number)) version = number;
    const QJsonValue list = root.value(QStringLiteral("designs"));
    // A missing list is reported, and toArray of a non-array is empty, so no design follows.
    if (!list.isArray())
      file.problems << Tr(QT_TRANSLATE_NOOP("TDesignStore", "no tiene lista de diseños"));
    for (const QJsonValue& value : list.toArray()) {
      objects.push_back(value.isObject() ? std::optional(value.toObject()) : std::nullopt);
    }
  } else {
    // Not JSON at all: the scan recovers the head fields and each complete object, and the problem
    // reported depends on whether the list broke off.
    const TScan scan = Scan(QString::fromUtf8(json));
    format = scan.format;
    version = scan.version;
    const int read = static_cast<int>(scan.objects.size());
    file.problems << (scan.cut ? QCoreApplication::translate(
                                     "TDesignStore", "acaba a medias tras %n diseños", "", read)
                               : Tr(QT_TRANSLATE_NOOP("TDesignStore", "no es JSON válido")));
    for (const QString& text : scan.objects) {
      // Each recovered object is parsed on its own; one that still fails is counted as lost below.
      const QJsonDocument one = QJsonDocument::fromJson(text.toUtf8(), &error);
      objects.push_back(error.error == QJsonParseError::NoError && one.isObject()
                            ? std::optional(one.object())
                            : std::nullopt);
    }
  }
  if (format != kFormat)
    file.problems << Tr(QT_TRANSLATE_NOOP("TDesignStore", "no es un archivo de diseños"));
  // When the version is missing or below 1, it is reported and file.version is left as it was.
  if (!version || *version < 1) {
    file.problems << Tr(QT_TRANSLATE_NOOP("TDesignStore", "sin versión"));
  } else {
    file.version = *version;
  }
  QSet<QString> names;
  for (std::size_t at = 0; at < objects.size(); ++at) {
    TDesign design;
    // Designs are numbered from 1, in file order, for the messages.
    const QString number = QString::number(at + 1);
    if (!objects[at]) {
      file.lost << Tr(QT_TRANSLATE_NOOP("TDesignStore", "el diseño %1 no es un objeto JSON válido"))
                       .arg(number);
      continue;
    }
    if (const QString field = DesignFrom(*objects[at], design); !field.isEmpty()) {
      const QString name = objects[at]->value(QStringLiteral("name")).toString().trimmed();
      // The name appears in the message only when there is one and the bad field is not the name
      // itself.
      file.lost << (name.isEmpty() || field == QStringLiteral("name")
                        ? Tr(QT_TRANSLATE_NOOP("TDesignStore",
                                               "el diseño %1 no tiene un campo «%2» válido"))
                              .arg(number, field)
                        : Tr(QT_TRANSLATE_NOOP("TDesignStore",
                                               "el diseño %1, «%2», no tiene un campo «%3» válido"))
                              .arg(number, name, field));
      continue;
    }
    // A repeated name is not lost: the design is kept under a free name, and the rename is
    // reported as a problem.
    if (names.contains(design.name)) {
      const QString free =
          FreeName(design.name, [&names](const QString& name) { return names.contains(name); });
      file.problems << Tr(QT_TRANSLATE_NOOP(
                              "TDesignStore",
                              "el diseño %1 repite el nombre «%2»: se guarda como «%3»"))
                           .arg(QString::number(at + 1), design.name, free);
      design.name = free;
    }
    names.insert(design.name);
    file.designs.push_back(std::move(design));
  }
  return file;
}

// Nothing is read until the first call that needs the designs.
TDesignStore::TDesignStore(QString fileName) : fileName_(std::move(fileName)) {}

const std::vector<TDesign>& TDesignStore::Designs() {
  Read();
  return designs_;
}

const TDesign* TDesignStore::Find(const QString& name) {
  Read();
  const auto found = byName_.constFind(name);
  // The pointer points into designs_, so any later change to the store may move or remove what it
  // points to.
  return found == byName_.constEnd() ? nullptr : &designs_[*found];
}

QString TDesignStore::FreeName(const QString& name) {
  Read();
  return ::FreeName(name, [this](const QString& taken) { return byName_.contains(taken); });
}

bool TDesignStore::Refused() {
  // readOnly_ is set when the file is of a newer version; each refused change repeats the notice.
  if (!readOnly_) return false;
  Notify(tr("El archivo de diseños %1 es de una versión más nueva del programa: "
            "no se guarda ningún cambio en él hasta que se actualice el programa.")
             .arg(NativePath(fileName_)));
  return true;
}

bool TDesignStore::Save(TDesign design) {
  Read();
  if (Refused()) return false;
  // KeptDate keeps now exactly as it will be written.
  const QDateTime now = KeptDate(QDateTime::currentDateTimeUtc());
  design.changed = now;
  const auto found = byName_.constFind(design.name);
  // Replacing keeps the first creation date, whatever the design passed in carries.
  if (found != byName_.constEnd()) {
    design.created = designs_[*found].created;
    designs_[*found] = std::move(design);
  } else {
    // A new design keeps a valid creation date it brings, bounded by KeptDate; otherwise it takes
    // now.
    design.created = design.created.isValid() ? KeptDate(design.created) : now;
    byName_.insert(design.name, designs_.size());
    designs_.push_back(std::move(design));
  }
  // Write runs whether or not the file can be stored; the change stays in memory, and unsaved_
  // records whether it reached the file.
  Write();
  return true;
}

bool TDesignStore::Add(std::vector<TDesign> designs) {
  Read();
  if (Refused()) return false;
  const QDateTime now = KeptDate(QDateTime::currentDateTimeUtc());
  for (TDesign& design : designs) {
    // Names already in the library are skipped without notice, and Add still returns true.
    if (byName_.contains(design.name)) continue;
    // Valid dates are kept, so imported designs keep their own dates.
    design.created = design.created.isValid() ? KeptDate(design.created) : now;
    design.changed = design.changed.isValid() ? KeptDate(design.changed) : now;
    byName_.insert(design.name, designs_.size());
    designs_.push_back(std::move(design));
  }
  Write();
  return true;
}

bool TDesignStore::Rename(const QString& from, const QString& to) {
  Read();
  const auto found = byName_.constFind(from);
  // These refusals come before the read-only check, so they give no notice.
  if (found == byName_.constEnd() || to.trimmed().isEmpty() || byName_.contains(to)) return false;
  if (Refused()) return false;
  TDesign& design = designs_[*found];
  design.name = to;
  design.changed = KeptDate(QDateTime::currentDateTimeUtc());
  // The whole index is rebuilt, since the old name's entry must go.
  Index();
  Write();
  return true;
}

bool TDesignStore::Remove(const QStringList& names) {
  Read();
  if (Refused()) return false;
  // Every design whose name is listed goes; listed names that are absent are ignored, and the
  // store is written even when nothing matched.
  std::erase_if(designs_, [&names](const TDesign& design) { return names.contains(design.name); });
  // Removal shifts positions, so the index is rebuilt.
  Index();
  Write();
  return true;
}

void TDesignStore::Index() {
  // byName_ maps each name to its position in designs_. Save and Add update it themselves; changes
  // that move positions call this.
  byName_.clear();
  for (std::size_t at = 0; at < designs_.size(); ++at) byName_.insert(designs_[at].name, at);
}

namespace {
TDesignStore::TNotice& ProgramNotice() {
  static TDesignStore::TNotice notice;
  return notice;
}
}  // namespace

void SetDesignsNotice(TDesignStore::TNotice notice) {
  ProgramNotice() = std::move(notice);
}

void NotifyProgram(const QString& text) {
  // The notice set for the program wins; without one, the text goes to ShowWarning.
  if (ProgramNotice()) {
    ProgramNotice()(text);
  } else {
    ShowWarning(text.toStdString());
  }
}

void TDesignStore::Notify(const QString& text) {
  // The store's own notice_ goes first, then the program's.
  notice_ ? notice_(text) : NotifyProgram(text);
}

void TDesignStore::Fault(int kind, const QString& why) {
  disk_.Fault(kind, why, [this](const QString& text) { Notify(text); });
}

QString TDesignStore::UnreadableText() const {
  return tr("No se puede leer el archivo de diseños %1. No se toca; los diseños de esta "
            "sesión solo se guardan en memoria.")
      .arg(NativePath(fileName_));
}

void TDesignStore::Read() {
  // read_ is set before reading, so a failed or damaged read is not repeated by later calls.
  if (std::exchange(read_, true)) return;
  QByteArray bytes;
  const TFileRead state = ReadKeptFile(fileName_, bytes);
  // With no file yet, the library starts empty, and the first save writes the file.
  if (state == TFileRead::Missing) return;
  if (state == TFileRead::Failed) {
    // Unreadable where it stands: it stays as it is, and each save tries it again.
    Fault(kUnreadable, UnreadableText());
    return;
  }
  TDesignsFile file = ReadDesignsFile(bytes);
  designs_ = std::move(file.designs);
  Index();
  // A newer file is shown as read but made read-only, and disk_ is not given its bytes.
  if (file.Newer()) {
    readOnly_ = true;
    Notify(tr("El archivo de diseños %1 es de una versión más nueva del programa "
              "(%2). Se muestran los %n diseños que esta versión puede leer, "
              "pero no se cambia nada hasta que se actualice el programa.",
              "", static_cast<int>(designs_.size()))
               .arg(NativePath(fileName_), QString::number(file.version)));
    return;
  }
  if (file.Whole()) {
    // The bytes are remembered so that Merge can tell whether the file changed, and the designs
    // become the base of a later merge.
    disk_.Remember(bytes);
    diskDesigns_ = designs_;
    return;
  }
  // Damaged: what can be read is kept and written anew; the file itself goes aside whole.
  const QStringList problems = file.problems + file.lost;
  // At most three reasons go in the notice, with an ellipsis when there are more.
  const QString why = problems.mid(0, 3).join(QStringLiteral("; ")) +
                      (problems.size() > 3 ? QStringLiteral("…") : QString());
  const QString aside = SetAside();
  // When the damaged file cannot be renamed, nothing is written over it.
  if (aside.isEmpty()) {
    Fault(kDamaged, tr("El archivo de diseños %1 estaba dañado (%2) y no se puede apartar. No se "
                       "toca; se muestran los %n diseños que se pudieron leer y los "
                       "diseños de esta sesión solo se guardan en memoria.",
                       "", static_cast<int>(designs_.size()))
                        .arg(NativePath(fileName_), why));
    return;
  }
  // What was kept is on the disk before the player is told, who may leave the box open.
  if (!designs_.empty()) unsaved_ = !Store();
  // An empty file gets its own notice, after being set aside like a damaged one.
  if (bytes.trimmed().isEmpty()) {
    Notify(tr("El archivo de diseños estaba vacío; se ha guardado aparte en %1.")
               .arg(NativePath(aside)));
    return;
  }
  Notify(tr("El archivo de diseños estaba dañado (%1). Se conservan los %n diseños que se "
            "pudieron leer; el archivo dañado se ha guardado aparte en %2.",
            "", static_cast<int>(designs_.size()))
             .arg(why, NativePath(aside)));
}

QString TDesignStore::SetAside() {
  const QString aside = AsideName(fileName_);
  // rename_, where set, is used in place of QFile::rename; an empty result means the file stayed
  // where it was.
  const bool moved = rename_ ? rename_(fileName_, aside) : QFile::rename(fileName_, aside);
  return moved ? aside : QString();
}

void TDesignStore::Write() {
  ++changes_;  // in memory, whether or not it reaches the file
  unsaved_ = !Store();
}

bool TDesignStore::Merge() {
  QByteArray bytes;
  const TKeptCopy::TOnDisk state = disk_.Look(fileName_, bytes);
  // Unchanged since it was read or written: there is nothing to merge, and the write may go ahead.
  if (state == TKeptCopy::TOnDisk::Unchanged) return true;
  if (state == TKeptCopy::TOnDisk::Unreadable) {
    Fault(kUnreadable, UnreadableText());
    return false;
  }
  const TDesignsFile theirs = ReadDesignsFile(bytes);
  // A file written by a newer version makes the store read-only from here on.
  if (theirs.Newer()) {
    readOnly_ = true;
    Notify(tr("El archivo de diseños %1 lo ha escrito una versión más nueva del "
              "programa. No se toca; los diseños de esta sesión solo se guardan "
              "en memoria.")
               .arg(NativePath(fileName_)));
    return false;
  }
  QString aside;
  // A changed file that is damaged is set aside before merging; if it cannot be, nothing is
  // written.
  if (!theirs.Whole() && (aside = SetAside()).isEmpty()) {
    Fault(kDamaged, tr("El archivo de diseños %1 ha cambiado, está dañado y no se puede "
                       "apartar. No se toca; los diseños de esta sesión solo se guardan "
                       "en memoria.")
                        .arg(NativePath(fileName_)));
    return false;
  }
  // With an empty base every design on either side counts as new: one missing on one side is kept,
  // and one with different contents under the same name on both sides is kept twice.
  QStringList moved;
  // What a damaged file lacks may have been lost there rather than deleted: nothing here
  // is dropped for it.
  designs_ = MergeByName(theirs.Whole() && disk_.Known() ? diskDesigns_ : std::vector<TDesign>(),
                         designs_, theirs.designs, moved);
  Index();
  // Told of the first merge, and of every one that keeps both sides of a design.
  if (!std::exchange(toldMerge_, true) || !moved.isEmpty()) {
    QString text = tr("El archivo de diseños %1 ha cambiado desde que se leyó; sus "
                      "diseños se han unido a los de esta sesión.")
                       .arg(NativePath(fileName_));
    if (!moved.isEmpty()) {
      text += QLatin1Char(' ') + tr("Cambiados en los dos lados, se conservan ambos; los del "
                                    "archivo, con otro nombre: %1.")
                                     .arg(moved.join(QStringLiteral(", ")));
    }
    if (!aside.isEmpty()) {
      text += QLatin1Char(' ') +
              tr("Estaba dañado: se ha guardado aparte en %1.").arg(NativePath(aside));
    }
    Notify(text);
  }
  return true;
}

bool TDesignStore::Store() {
  // Nothing is written while the store is read-only or when Merge declines.
  if (readOnly_ || !Merge()) return false;
  const QString path = NativePath(fileName_);
  // disk_.Write receives the notice, the text for a fault, the text for when saving works again,
  // and the beforeCommit_ hook.
  const bool written = disk_.Write(
      fileName_, DesignsJson(designs_), [this](const QString& text) { Notify(text); },
      [&path](TWriteFault fault) {
        return tr("No se pueden guardar los diseños en %1: %2. Los diseños de esta sesión se "
                  "guardan en memoria; lo que ya estaba guardado no se pierde.")
            .arg(path, FaultText(fault));
      },
      tr("Los diseños vuelven a estar a salvo en %1.").arg(path), beforeCommit_);
  // The designs just written become the base for the next merge.
  if (written) diskDesigns_ = designs_;
  return written;
}

TDesignStore& DesignStore() {
  std::unique_ptr<TDesignStore>& library = Program();
  if (!library) {
    QString file = ProgramFile();
    // Without a file set by UseDesignStore, designs.json in the application's writable data folder
    // is used.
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
  // The old store is destroyed, so references taken from DesignStore before this must not be used;
  // the next call makes a store for the new file.
  Program().reset();
}
