/*
 * Keeps every race's starbase and build plan in a JSON file, read leniently and written whole.
 * ReadPlansFile turns bytes into a TPlansFile: anything it cannot read is passed over, figures are
 * brought within their bounds, and each case is recorded in problems. TPlanStore reads the file
 * once, on first use. After each change, Write calls Store, which first runs Merge: that looks at
 * the disk through disk_ and folds any outside change in with MergePlan, using diskPlans_ as the
 * common ground. A damaged file is renamed aside, and a newer version's file makes the store
 * read-only. PlanStore hands out the program's store and replaces it when the wanted path changes.
 */
#include "UPlanStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "UDesign.h"
#include "UDesignStore.h"

namespace {

// ReadPlansFile takes a file as plans only when its "format" field equals this exactly.
const QString kPlansFormat = QStringLiteral("brennic20-plans");

// The QT_TRANSLATE_NOOP markers around texts only mark them for extraction; the lookup in the
// "TPlanStore" context happens here.
QString Tr(const char* text) {
  return QCoreApplication::translate("TPlanStore", text);
}

// Races are numbered 0 to kPlanRaces - 1; every public method checks this before indexing the
// arrays.
bool ValidRace(int race) {
  return race >= 0 && race < kPlanRaces;
}

// A plan as the file may hold it: every figure within its bounds.
TPlan Bounded(TPlan plan) {
  // Used by SetPlan, so a plan set from outside obeys the same bounds that reading a file
  // enforces.
  for (int& level : plan.base.tech) level = std::clamp(level, kLeastTech, kMostTech);
  TStock& stock = plan.base.stock;
  // Each of the five stock figures is reached through a pointer, so all get the same 0 to
  // kMostStock clamp.
  for (std::int64_t* figure :
       {&stock.mc, &stock.supplies, &stock.duranium, &stock.tritanium, &stock.molybdenum}) {
    *figure = std::clamp<std::int64_t>(*figure, 0, kMostStock);
  }
  // A quantity of 0 or less becomes 1; duplicate lines are not joined here, only when a file is
  // read.
  for (TPlanLine& line : plan.lines) line.quantity = std::clamp(line.quantity, 1, kMostQuantity);
  return plan;
}

// The stock's figures by their keys in the file.
struct TStockKey {
  const char* key;
  std::int64_t TStock::*figure;
};
// Shared by PlansJson and TRaceReader, so the keys written and the keys read cannot drift apart.
constexpr TStockKey kStockKeys[] = {{"mc", &TStock::mc},
                                    {"supplies", &TStock::supplies},
                                    {"duranium", &TStock::duranium},
                                    {"tritanium", &TStock::tritanium},
                                    {"molybdenum", &TStock::molybdenum}};

// A value as the file writes it, for telling the player what was found.
QString Shown(const QJsonValue& value) {
  // A key absent from the file is shown as the translated "nada" rather than as an empty text.
  if (value.isUndefined()) return Tr(QT_TRANSLATE_NOOP("TPlanStore", "nada"));
  // A bare scalar cannot be a QJsonDocument, so the value is wrapped in a one-element array and
  // the brackets are cut off: the string abc becomes ["abc"] and then "abc". The result is cut to
  // 40 characters.
  const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(text.mid(1, text.size() - 2)).left(40);
}

// Reads one race's entry of a plans file, telling in problems what it could not read as it
// stands.
class TRaceReader {
 public:
  // problems_ is a reference, so the reader must not outlive the list; ReadPlansFile uses a
  // temporary reader for each race.
  TRaceReader(int race, QStringList& problems) : race_(race), problems_(problems) {}

  // A whole number within [least, most]: a number or a text that writes one, brought
  // within the bounds; else fallback. Anything but a whole number within them is told.
  std::int64_t Figure(const QJsonValue& value, const QString& what, std::int64_t least,
                      std::int64_t most, std::int64_t fallback) {
    // Only a JSON number or a string that parses as a finite double yields a number; anything
    // else, such as a bool, null or a missing key, falls back.
    std::optional<double> number;
    if (value.isDouble()) {
      number = value.toDouble();
    } else if (value.isString()) {
      bool ok = false;
      const double read = value.toString().trimmed().toDouble(&ok);
      if (ok && std::isfinite(read)) number = read;
    }
    std::int64_t figure = fallback;
    if (number) {
      // Within the bounds first: a double beyond an integer's range cannot be converted.
      figure = *number <= static_cast<double>(least)  ? least
               : *number >= static_cast<double>(most) ? most
                                                      : static_cast<std::int64_t>(*number);
    }
    // Silent only when the file held a JSON number exactly equal to the result. 2.7 read as 2 is
    // told, the string "5" is told even though it reads as 5, and a missing key is told as "nada"
    // with the fallback.
    if (!value.isDouble() || static_cast<double>(figure) != value.toDouble()) {
      problems_ << Tr(QT_TRANSLATE_NOOP("TPlanStore", "raza %1: «%2» vale %3; se toma %4"))
                       .arg(QString::number(race_ + 1), what, Shown(value),
                            QString::number(figure));
    }
    return figure;
  }

  // A missing "tech" array gives every area kLeastTech, and a missing "stock" gives every figure
  // 0; each such figure is reported by Figure.
  TPlan Plan(const QJsonObject& object) {
    TPlan plan;
    const QJsonArray tech = object.value(QStringLiteral("tech")).toArray();
    for (int area = 0; area < kTechAreas; ++area) {
      plan.base.tech.at(static_cast<std::size_t>(area)) =
          static_cast<int>(Figure(tech.at(area), QStringLiteral("tech %1").arg(area + 1),
                                  kLeastTech, kMostTech, kLeastTech));
    }
    const QJsonObject stock = object.value(QStringLiteral("stock")).toObject();
    for (const TStockKey& key : kStockKeys) {
      plan.base.stock.*key.figure = Figure(stock.value(QLatin1String(key.key)),
                                           QString::fromLatin1(key.key), 0, kMostStock, 0);
    }
    const QJsonValue lines = object.value(QStringLiteral("lines"));
    // A missing "lines" key means no lines and is not a problem; any other non-array is told and
    // read as empty.
    if (!lines.isArray() && !lines.isUndefined()) {
      problems_ << Tr(QT_TRANSLATE_NOOP("TPlanStore", "raza %1: sus líneas no se pueden leer"))
                       .arg(race_ + 1);
    }
    const QJsonArray list = lines.toArray();
    for (qsizetype at = 0; at < list.size(); ++at) {
      // An entry that is not an object reads as an empty object, so it has no design and is told
      // and skipped below.
      const QJsonValue design = list.at(at).toObject().value(QStringLiteral("design"));
      // The name is tested after trimming but kept untrimmed, so " A" and "A" remain different
      // designs.
      if (!design.isString() || design.toString().trimmed().isEmpty()) {
        problems_ << Tr(QT_TRANSLATE_NOOP("TPlanStore",
                                          "raza %1: la línea %2 no nombra ningún diseño"))
                         .arg(QString::number(race_ + 1), QString::number(at + 1));
        continue;
      }
      const QString name = design.toString();
      const int quantity = static_cast<int>(Figure(
          list.at(at).toObject().value(QStringLiteral("quantity")),
          Tr(QT_TRANSLATE_NOOP("TPlanStore", "cantidad de %1")).arg(name), 1, kMostQuantity, 1));
      // A second line naming the same design is joined to the first: quantities 3 and 4 become one
      // line of 7, capped at kMostQuantity, and the join is told.
      const auto there =
          std::find_if(plan.lines.begin(), plan.lines.end(),
                       [&name](const TPlanLine& line) { return line.design == name; });
      if (there == plan.lines.end()) {
        plan.lines.push_back({name, quantity});
        continue;
      }
      there->quantity = std::min(there->quantity + quantity, kMostQuantity);
      problems_ << Tr(QT_TRANSLATE_NOOP("TPlanStore",
                                        "raza %1: «%2» estaba en dos líneas; se suman"))
                       .arg(QString::number(race_ + 1), name);
    }
    return plan;
  }

 private:
  int race_;
  QStringList& problems_;
};

// A line by its design's name, or null.
const TPlanLine* LineOf(const TPlan& plan, const QString& design) {
  const auto found =
      std::find_if(plan.lines.begin(), plan.lines.end(),
                   [&design](const TPlanLine& line) { return line.design == design; });
  return found == plan.lines.end() ? nullptr : &*found;
}

// One race's plan of both sides merged, each side changed since base. The starbase changed
// on one side only is that side's; changed on both, the newer change's. A line changed or
// added on either side is kept (ours where both changed it), one removed on one side and
// unchanged on the other stays removed.
TPlan MergePlan(const TPlan& base, const TPlan& ours, const QDateTime& oursChanged,
                const TPlan& theirs, const QDateTime& theirsChanged, QDateTime& changed) {
  // The starbase goes to theirs when ours equals base, or when theirs differs from base and
  // carries a valid date later than ours (an invalid date of ours loses). changed receives the
  // chosen side's date.
  TPlan merged;
  const bool theirsNewer =
      theirsChanged.isValid() && (!oursChanged.isValid() || theirsChanged > oursChanged);
  const bool takeTheirs = ours.base == base.base || (theirs.base != base.base && theirsNewer);
  merged.base = takeTheirs ? theirs.base : ours.base;
  changed = takeTheirs ? theirsChanged : oursChanged;
  // Taking base A:2 as an example: a line of ours absent from base is kept. If theirs removed A,
  // ours is kept only when we changed it, so A:3 stays and A:2 goes. If both hold A, ours wins
  // unless ours still equals base.
  for (const TPlanLine& line : ours.lines) {
    const TPlanLine* was = LineOf(base, line.design);
    const TPlanLine* there = LineOf(theirs, line.design);
    if (was == nullptr) {
      merged.lines.push_back(line);
    } else if (there == nullptr) {
      if (*was != line) merged.lines.push_back(line);
    } else {
      merged.lines.push_back(line == *was ? *there : line);
    }
  }
  // A line only they hold is kept when it is new to base or differs from base. If it equals base,
  // we removed it, and it stays removed.
  for (const TPlanLine& line : theirs.lines) {
    if (LineOf(ours, line.design) != nullptr) continue;
    const TPlanLine* was = LineOf(base, line.design);
    if (was == nullptr || *was != line) merged.lines.push_back(line);
  }
  return merged;
}

}  // namespace

// Races are written in race order, and each entry carries its own "race" number, so ReadPlansFile
// does not depend on order.
QByteArray PlansJson(const TPlans& plans, const TBaseChanges& changed) {
  QJsonArray races;
  for (int race = 0; race < kPlanRaces; ++race) {
    const auto at = static_cast<std::size_t>(race);
    const TPlan& plan = plans.at(at);
    // A race never changed is left out; a starbase set back to its defaults keeps its date.
    if (plan == TPlan{} && !changed.at(at).isValid()) continue;
    QJsonArray tech;
    for (const int level : plan.base.tech) tech.append(level);
    QJsonObject stock;
    for (const TStockKey& key : kStockKeys) {
      stock.insert(QLatin1String(key.key), static_cast<qint64>(plan.base.stock.*key.figure));
    }
    QJsonArray lines;
    for (const TPlanLine& line : plan.lines) {
      lines.append(QJsonObject{{QStringLiteral("design"), line.design},
                               {QStringLiteral("quantity"), line.quantity}});
    }
    QJsonObject entry{{QStringLiteral("race"), race},
                      {QStringLiteral("tech"), tech},
                      {QStringLiteral("stock"), stock},
                      {QStringLiteral("lines"), lines}};
    // The date is written only when valid, so a race never changed has no "changed" key, and
    // reading it back leaves the date invalid.
    if (changed.at(at).isValid()) entry.insert(QStringLiteral("changed"), DateText(changed.at(at)));
    races.append(entry);
  }
  const QJsonObject root{{QStringLiteral("format"), kPlansFormat},
                         {QStringLiteral("version"), kPlansVersion},
                         {QStringLiteral("races"), races}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Every early return leaves plansFile false, so Whole() is false and Import reports the file as
// unread.
TPlansFile ReadPlansFile(const QByteArray& json) {
  TPlansFile file;
  if (json.trimmed().isEmpty()) {
    file.problems << Tr(QT_TRANSLATE_NOOP("TPlanStore", "está vacío"));
    return file;
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    file.problems << Tr(QT_TRANSLATE_NOOP("TPlanStore", "no es JSON válido"));
    return file;
  }
  const QJsonObject root = document.object();
  const QJsonValue version = root.value(QStringLiteral("version"));
  // Capping at 1e9 keeps the int cast in range. A version of 2.5 truncates to 2. Anything else
  // leaves version 0, which is told as "sin versión" only once the file is known to hold plans.
  if (version.isDouble() && version.toDouble() >= 1 && version.toDouble() <= 1e9) {
    file.version = static_cast<int>(version.toDouble());
  }
  const QJsonValue races = root.value(QStringLiteral("races"));
  if (root.value(QStringLiteral("format")).toString() != kPlansFormat || !races.isArray()) {
    file.problems << Tr(QT_TRANSLATE_NOOP("TPlanStore", "no es un archivo de planes"));
    return file;
  }
  file.plansFile = true;
  if (file.version == 0) file.problems << Tr(QT_TRANSLATE_NOOP("TPlanStore", "sin versión"));
  // The first entry for a race wins; a later entry with the same number is told as unreadable and
  // ignored.
  std::array<bool, kPlanRaces> seen{};
  const QJsonArray list = races.toArray();
  for (qsizetype entry = 0; entry < list.size(); ++entry) {
    const QJsonObject object = list.at(entry).toObject();
    const QJsonValue number = object.value(QStringLiteral("race"));
    // A non-number reads as -1, which fails the range test anyway. A race of 3.5 fails the floor
    // test.
    const double race = number.toDouble(-1);
    // Within the races first: a double beyond an int's range cannot be converted.
    if (!number.isDouble() || race != std::floor(race) || race < 0 || race >= kPlanRaces ||
        seen.at(static_cast<std::size_t>(race))) {
      file.problems << Tr(QT_TRANSLATE_NOOP("TPlanStore",
                                            "la entrada %1 de la lista de razas no se puede leer"))
                           .arg(entry + 1);
      continue;
    }
    const auto at = static_cast<std::size_t>(race);
    seen.at(at) = true;
    file.plans.at(at) = TRaceReader(static_cast<int>(race), file.problems).Plan(object);
    // A missing or unreadable date leaves the race's date invalid without adding a problem, so the
    // file can still be whole.
    if (const std::optional<QDateTime> changed =
            ReadDate(object.value(QStringLiteral("changed")).toString())) {
      file.changed.at(at) = *changed;
    }
  }
  return file;
}

TPlanStore::TPlanStore(QString fileName) : fileName_(std::move(fileName)) {}

// For an invalid race this returns a shared empty plan. Otherwise the reference points into
// plans_, so it shows later changes to that race.
const TPlan& TPlanStore::Plan(int race) {
  static const TPlan none;
  Read();
  return ValidRace(race) ? plans_.at(static_cast<std::size_t>(race)) : none;
}

bool TPlanStore::BaseSet(int race) {
  if (!ValidRace(race)) return false;
  const auto at = static_cast<std::size_t>(race);
  // A starbase set back to its defaults still counts as set, because its date stays valid.
  return Plan(race).base != TStarbase{} || changed_.at(at).isValid();
}

void TPlanStore::SetPlan(int race, const TPlan& plan) {
  if (!ValidRace(race)) return;
  Read();
  const auto at = static_cast<std::size_t>(race);
  // Bounding happens before the comparison, so a starbase that clamps to the stored one keeps its
  // date, and changing only lines never touches the date.
  TPlan bounded = Bounded(plan);
  if (bounded.base != plans_.at(at).base) {
    changed_.at(at) = KeptDate(QDateTime::currentDateTimeUtc());
  }
  plans_.at(at) = std::move(bounded);
  Write();
}

// Nothing is written unless some line actually named from.
void TPlanStore::RenameDesign(const QString& from, const QString& to) {
  Read();
  bool renamed = false;
  for (TPlan& plan : plans_) {
    for (TPlanLine& line : plan.lines) {
      if (line.design != from) continue;
      line.design = to;
      renamed = true;
    }
  }
  if (renamed) Write();
}

// Results come in race order, and each race's designs follow the order of designs.
std::vector<TPlanUse> TPlanStore::Uses(const QStringList& designs) {
  Read();
  std::vector<TPlanUse> uses;
  for (int race = 0; race < kPlanRaces; ++race) {
    const std::vector<TPlanLine>& lines = plans_.at(static_cast<std::size_t>(race)).lines;
    TPlanUse use{race, {}};
    for (const QString& design : designs) {
      const bool used = std::any_of(lines.begin(), lines.end(), [&design](const TPlanLine& line) {
        return line.design == design;
      });
      if (used) use.designs << design;
    }
    if (!use.designs.isEmpty()) uses.push_back(use);
  }
  return uses;
}

// A file that is not a plans file, or is from a newer version, is reported as unread and changes
// nothing; its problems are still returned.
TPlansImport TPlanStore::Import(const QByteArray& bytes) {
  Read();
  const TPlansFile file = ReadPlansFile(bytes);
  TPlansImport report;
  report.read = file.plansFile && !file.Newer();
  report.problems = file.problems;
  if (!report.read) return report;
  for (std::size_t race = 0; race < plans_.size(); ++race) {
    QDateTime changed;
    // With an empty base, nothing counts as removed. Every line here is kept, with its quantity,
    // and only the file's missing lines are added. A default starbase here takes the file's; one
    // set on both sides goes to the newer date.
    TPlan merged = MergePlan(TPlan{}, plans_.at(race), changed_.at(race), file.plans.at(race),
                             file.changed.at(race), changed);
    if (merged == plans_.at(race)) continue;
    ++report.races;
    // Lines are only ever added here, so the growth in count is the number added: 2 lines before
    // and 3 after gives 1.
    report.lines += static_cast<int>(merged.lines.size() - plans_.at(race).lines.size());
    plans_.at(race) = std::move(merged);
    changed_.at(race) = changed;
  }
  if (report.races > 0) Write();
  return report;
}

// The handler set by SetNotice takes precedence over the program-wide NotifyProgram.
void TPlanStore::Notify(const QString& text) {
  notice_ ? notice_(text) : NotifyProgram(text);
}

// disk_ tells each kind once until the next good write, so a file that stays unreadable is not
// reported on every change.
void TPlanStore::Fault(int kind, const QString& why) {
  disk_.Fault(kind, why, [this](const QString& text) { Notify(text); });
}

QString TPlanStore::UnreadableText() const {
  return tr("No se puede leer el archivo de planes %1. No se toca; los planes de esta "
            "sesión solo se guardan en memoria.")
      .arg(NativePath(fileName_));
}

// An empty result means the rename failed and the file still stands under its own name.
QString TPlanStore::SetAside() {
  const QString aside = AsideName(fileName_);
  return QFile::rename(fileName_, aside) ? aside : QString();
}

void TPlanStore::Read() {
  // read_ is set before anything else, so a failed or damaged read is never retried here; later
  // changes meet the file again through Merge.
  if (std::exchange(read_, true)) return;
  QByteArray bytes;
  const TFileRead state = ReadKeptFile(fileName_, bytes);
  // A missing file leaves every plan empty, without a notice; the first write creates it.
  if (state == TFileRead::Missing) return;
  if (state == TFileRead::Failed) {
    // Unreadable where it stands: it stays as it is, and each change tries it again.
    Fault(kUnreadable, UnreadableText());
    return;
  }
  TPlansFile file = ReadPlansFile(bytes);
  // plans_ stays empty, and readOnly_ makes every Store return false for the rest of the store's
  // life.
  if (file.Newer()) {
    readOnly_ = true;
    Notify(tr("El archivo de planes %1 es de una versión más nueva del programa. No "
              "se toca; los planes de esta sesión solo se guardan en memoria.")
               .arg(NativePath(fileName_)));
    return;
  }
  plans_ = file.plans;
  changed_ = file.changed;
  if (file.Whole()) {
    // The remembered bytes let Look recognise the file as unchanged, and diskPlans_ becomes the
    // base of the next merge.
    disk_.Remember(bytes);
    diskPlans_ = plans_;
    return;
  }
  // Damaged: what can be read is kept and written anew; the file itself goes aside whole.
  const QString why = file.problems.mid(0, 3).join(QStringLiteral("; ")) +
                      (file.problems.size() > 3 ? QStringLiteral("…") : QString());
  const QString aside = SetAside();
  if (aside.isEmpty()) {
    Fault(kDamaged, tr("El archivo de planes %1 está dañado (%2) y no se puede apartar. No se "
                       "toca; los planes de esta sesión solo se guardan en memoria.")
                        .arg(NativePath(fileName_), why));
    return;
  }
  // What was kept is on the disk before the player is told, who may leave the box open.
  if (plans_ != TPlans{}) unsaved_ = !Store();
  Notify(tr("El archivo de planes estaba dañado (%1). Se conservan los planes y las líneas "
            "que se pudieron leer, con sus valores dentro de los límites; el archivo dañado "
            "se ha guardado aparte en %2, y «Importar...» en el plan de construcción puede "
            "volver a leerlo.")
             .arg(why, NativePath(aside)));
}

// changes_ and the followers move even when Store fails. unsaved_ is updated before followers are
// told, so they see the current HasUnsaved.
void TPlanStore::Write() {
  ++changes_;  // in memory, whether or not it reaches the file
  unsaved_ = !Store();
  followers_.Tell();
}

// Returns whether Store may write. It is false when the file cannot be read, is from a newer
// version, or is damaged and cannot be moved aside.
bool TPlanStore::Merge() {
  QByteArray bytes;
  const TKeptCopy::TOnDisk state = disk_.Look(fileName_, bytes);
  if (state == TKeptCopy::TOnDisk::Unchanged) return true;
  if (state == TKeptCopy::TOnDisk::Unreadable) {
    Fault(kUnreadable, UnreadableText());
    return false;
  }
  const TPlansFile theirs = ReadPlansFile(bytes);
  if (theirs.Newer()) {
    readOnly_ = true;
    Notify(tr("El archivo de planes %1 lo ha escrito una versión más nueva del programa. No "
              "se toca; los planes de esta sesión solo se guardan en memoria.")
               .arg(NativePath(fileName_)));
    return false;
  }
  QString aside;
  // aside is assigned only for a damaged file; it stays empty for a whole one and drives the
  // notice below.
  if (!theirs.Whole() && (aside = SetAside()).isEmpty()) {
    Fault(kDamaged, tr("El archivo de planes %1 ha cambiado, está dañado y no se puede "
                       "apartar. No se toca; los planes de esta sesión solo se guardan en "
                       "memoria.")
                        .arg(NativePath(fileName_)));
    return false;
  }
  // What a damaged file lacks may have been lost there rather than removed: nothing here
  // is dropped for it.
  const TPlans base = disk_.Known() && theirs.Whole() ? diskPlans_ : TPlans{};
  for (std::size_t race = 0; race < plans_.size(); ++race) {
    QDateTime changed;
    plans_.at(race) = MergePlan(base.at(race), plans_.at(race), changed_.at(race),
                                theirs.plans.at(race), theirs.changed.at(race), changed);
    changed_.at(race) = changed;
  }
  // The merge is told once per store, and again each time a damaged file had to be set aside.
  if (!std::exchange(toldMerge_, true) || !aside.isEmpty()) {
    QString text = tr("El archivo de planes %1 ha cambiado desde que se leyó; sus planes se "
                      "han unido a los de esta sesión.")
                       .arg(NativePath(fileName_));
    if (!aside.isEmpty()) {
      text += QLatin1Char(' ') +
              tr("Estaba dañado: se ha guardado aparte en %1.").arg(NativePath(aside));
    }
    Notify(text);
  }
  return true;
}

// Merging first means the bytes written hold the disk's changes too. diskPlans_ moves only after a
// successful write, so it always matches the bytes disk_ remembers.
bool TPlanStore::Store() {
  if (readOnly_ || !Merge()) return false;
  const QString path = NativePath(fileName_);
  const bool written = disk_.Write(
      fileName_, PlansJson(plans_, changed_), [this](const QString& text) { Notify(text); },
      [&path](TWriteFault fault) {
        return tr("No se pueden guardar los planes en %1: %2. Los planes de esta sesión se "
                  "guardan en memoria; lo que ya estaba guardado no se pierde.")
            .arg(path, FaultText(fault));
      },
      tr("Los planes vuelven a estar a salvo en %1.").arg(path));
  if (written) diskPlans_ = plans_;
  return written;
}

namespace {
// Holds the program's store; UsePlanStore resets it so the next PlanStore call builds a new one.
std::unique_ptr<TPlanStore>& ProgramPlans() {
  static std::unique_ptr<TPlanStore> plans;
  return plans;
}
QString& ProgramPlansFile() {
  static QString file;
  return file;
}
}  // namespace

TPlanStore& PlanStore() {
  std::unique_ptr<TPlanStore>& plans = ProgramPlans();
  // A copy, so the path worked out from the designs is never saved; it is found again on each call
  // and follows the designs file if that moves.
  QString file = ProgramPlansFile();
  // Beside the designs, wherever the program's designs are kept now.
  if (file.isEmpty()) {
    file = QFileInfo(DesignStore().FileName()).dir().filePath(QStringLiteral("plans.json"));
  }
  // A store for another path replaces the old one, and the old store's in-memory plans are dropped
  // with it.
  if (!plans || plans->FileName() != file) plans = std::make_unique<TPlanStore>(file);
  return *plans;
}

// Resetting here makes the next PlanStore call create a store for fileName, or for the place
// beside the designs when fileName is empty.
void UsePlanStore(const QString& fileName) {
  ProgramPlansFile() = fileName;
  ProgramPlans().reset();
}
