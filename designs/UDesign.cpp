/*
 * Ties a stored design to the catalogues loaded now, and back again. ResolveDesign matches the
 * hull by race, hull number and name, and each component by its record. It uses a TDataSetIndex of
 * display names that can be built once and passed in for many designs. FitOfDesign turns a
 * resolved design into a TShipFit and DesignOfFit turns a fit back into a design, while
 * DesignFigures, StoredCounts and DesignExcess give what the views show. The name helpers sit
 * beside these, with the date rules: KeptDate bounds every date, DateText writes it, and ReadDate
 * reads it back, with a fast path for exactly that text.
 */
#include "UDesign.h"

#include <QCoreApplication>
#include <algorithm>
#include <tuple>

#include "catalogues/UCatalogues.h"
#include "catalogues/UGameText.h"

namespace {

// The words that say why a design cannot be shown or does not fit its hull, in the language
// the interface speaks.
QString Tr(const char* text) {
  return QCoreApplication::translate("TDesign", text);
}

// The record of a component: at its place when the name agrees there, else the first of
// that name; -1 when the catalogue has none.
int FindComponent(const std::vector<QString>& names, const TComponentPart& part) {
  // The recorded index wins when its name agrees there, so of two records with one name the one
  // the design was made with is kept; otherwise the first SameName match is taken. With names
  // {"Laser", "Laser"}, part {"laser", 1} gives 1, part {"laser", 7} gives 0 and part {"Ion", 0}
  // gives -1.
  const int count = static_cast<int>(names.size());
  if (part.index >= 0 && part.index < count &&
      SameName(names[static_cast<std::size_t>(part.index)], part.name)) {
    return part.index;
  }
  for (int index = 0; index < count; ++index) {
    if (SameName(names[static_cast<std::size_t>(index)], part.name)) return index;
  }
  return -1;
}

// One name per record, in record order, so a position in this vector is the record index that
// FindComponent returns and TResolvedDesign keeps.
std::vector<QString> Names(const TComponentSpecs& specs) {
  std::vector<QString> names;
  for (int index = 0; index < specs.Count(); ++index)
    names.push_back(DataSetName(specs.NameAt(index)));
  return names;
}

}  // namespace

bool SameFit(const TDesign& a, const TDesign& b) {
  // The fields are compared as one tuple. A component part counts with both its name and its
  // index, and names are compared exactly, so "Laser" at record 3 and "laser" at record 3 are
  // different fits.
  auto fit = [](const TDesign& design) {
    return std::tie(design.race, design.hull, design.hullNumber, design.engine, design.beam,
                    design.torpedo, design.beams, design.launchers, design.ordnance, design.fuel,
                    design.cargo);
  };
  return fit(a) == fit(b);
}

QString FreeName(const QString& name, const std::function<bool(const QString&)>& taken) {
  if (!taken(name)) return name;
  // The number always goes on the original name, never on a candidate: with "Scout" and "Scout
  // (2)" taken the result is "Scout (3)". The loop has no bound and ends only when taken answers
  // false.
  for (int number = 2;; ++number) {
    const QString candidate = QStringLiteral("%1 (%2)").arg(name, QString::number(number));
    if (!taken(candidate)) return candidate;
  }
}

QDateTime KeptDate(const QDateTime& date) {
  // Both bounds are in UTC, so the clamp below compares instants in one time spec.
  static const QDateTime first(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
  static const QDateTime last(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
  if (!date.isValid()) return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
  // The date is brought to UTC before the clamp, so a local time is kept as its UTC instant; a
  // date in the year 12000 becomes the last millisecond of 9999.
  return std::clamp(date.toUTC(), first, last);
}

QString DateText(const QDateTime& date) {
  // Always the UTC form of KeptDate, which is the form WrittenDate reads back on its fast path.
  return KeptDate(date).toString(Qt::ISODateWithMs);
}

namespace {

// The form DateText writes, "2026-01-02T03:04:05.006Z", read directly: the general
// parser is slow for a library of thousands of designs, each with two dates. Text is a
// QString or ASCII bytes.
char16_t Unit(QChar c) {
  return c.unicode();
}
char16_t Unit(char c) {
  return static_cast<unsigned char>(c);
}

template <typename Text>
std::optional<QDateTime> WrittenDate(const Text& text) {
  // Each '0' in the pattern stands for one digit and every other character must match exactly, so
  // the text has 24 units and no offset other than Z.
  static constexpr char kForm[] = "0000-00-00T00:00:00.000Z";
  if (text.size() != static_cast<qsizetype>(sizeof(kForm) - 1)) return std::nullopt;
  for (qsizetype at = 0; at < text.size(); ++at) {
    const char16_t c = Unit(text.at(at));
    if (kForm[at] == '0' ? !(c >= u'0' && c <= u'9') : c != static_cast<char16_t>(kForm[at])) {
      return std::nullopt;
    }
  }
  // The shape check has made every unit here a digit, and at most four are read, so the value
  // cannot overflow: "2026-..." gives number(0, 4) = 2026.
  auto number = [&text](qsizetype from, qsizetype length) {
    int value = 0;
    for (qsizetype at = from; at < from + length; ++at)
      value = value * 10 + (Unit(text.at(at)) - u'0');
    return value;
  };
  const QDate day(number(0, 4), number(5, 2), number(8, 2));
  const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
  // The shape still allows impossible values such as month 13 or hour 25. QDate and QTime reject
  // them, and ReadDate then hands the text to the general parser.
  if (!day.isValid() || !time.isValid()) return std::nullopt;
  return QDateTime(day, time, Qt::UTC);
}

}  // namespace

std::optional<QDateTime> ReadDate(QByteArrayView text) {
  // A valid date of four-digit years in UTC is within the years kept as it is.
  if (std::optional<QDateTime> written = WrittenDate(text)) return written;
  // Text of any other form, with an offset or another precision, is decoded as Latin-1 and read by
  // the QString overload, which applies KeptDate.
  return ReadDate(QString::fromLatin1(text));
}

std::optional<QDateTime> ReadDate(const QString& text) {
  if (std::optional<QDateTime> written = WrittenDate(text)) return KeptDate(*written);
  // Other ISO text, for example one with an offset, is brought to UTC and bounded by KeptDate:
  // "2026-01-02T05:04:05+02:00" becomes 03:04:05 UTC.
  const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!date.isValid()) return std::nullopt;
  return KeptDate(date);
}

bool SameName(const QString& a, const QString& b) {
  // Most names compared are trimmed already; the copies are made only where needed.
  if (a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0) return true;
  // A name with surrounding blanks, such as " Laser" against "laser", fails the length test above
  // and is compared here through trimmed views, without copies.
  return QStringView(a).trimmed().compare(QStringView(b).trimmed(), Qt::CaseInsensitive) == 0;
}

QString DataSetName(const std::string& bytes) {
  // The Windows-1252 bytes are converted to UTF-8 and then read as UTF-8.
  QString name = QString::fromStdString(Cp1252ToUtf8(bytes));
  qsizetype end = name.size();
  // Trailing NULs and control characters are cut as well as spaces, which trimmed alone would
  // leave: "Scout\0\0" becomes "Scout".
  while (end > 0 && (name.at(end - 1).isSpace() || name.at(end - 1).isNull() ||
                     name.at(end - 1).category() == QChar::Other_Control)) {
    --end;
  }
  // trimmed then also removes leading blanks.
  return name.left(end).trimmed();
}

TDataSetIndex DataSetIndex() {
  TDataSetIndex names;
  // Without catalogues every list stays empty.
  if (!CataloguesAlive()) return names;
  // Hulls are listed by entry and components by record, each through DataSetName, so they match
  // names stored from the same text.
  for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
    names.hulls.push_back(DataSetName(HullSpecs->EntryName(entry)));
  }
  names.engines = Names(*EngSpecs);
  names.beams = Names(*BeamSpecs);
  names.torpedoes = Names(*TorpSpecs);
  return names;
}

TResolvedDesign ResolveDesign(const TDesign& design) {
  return ResolveDesign(design, DataSetIndex());
}

TResolvedDesign ResolveDesign(const TDesign& design, const TDataSetIndex& names) {
  TResolvedDesign where;
  // An index whose hull list does not match the loaded hull count, such as one built before
  // another data set was loaded, is refused like no data set at all. The component lists are not
  // checked here.
  if (!CataloguesAlive() || names.hulls.size() != static_cast<std::size_t>(HullSpecs->Count())) {
    where.missing = Tr(QT_TRANSLATE_NOOP("TDesign", "no hay datos cargados"));
    return where;
  }
  // The first entry of the design's race and hull number whose name agrees is taken.
  for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
    const THullEntry& hull = HullSpecs->Entry(entry);
    if (hull.race == design.race && hull.hullNumber == design.hullNumber &&
        SameName(names.hulls[static_cast<std::size_t>(entry)], design.hull)) {
      where.hullEntry = entry;
      break;
    }
  }
  // Missing parts are collected here and joined with "; " at the end; with none the text is empty
  // and Ok() holds.
  QStringList missing;
  // A missing hull is reported, but the components are still looked up, so that the message names
  // every missing part.
  if (where.hullEntry < 0) {
    missing << Tr(QT_TRANSLATE_NOOP("TDesign", "falta el casco %1 (n.º %2)"))
                   .arg(design.hull, QString::number(design.hullNumber));
  }
  // lacking: the words for the part missing, its name as %1.
  auto component = [&missing](const std::vector<QString>& records, const TComponentPart& part,
                              const char* lacking) {
    // A part with neither a record nor a name means none is fitted: the result is -1, with no
    // complaint.
    if (part.index < 0 && part.name.isEmpty()) return -1;
    const int index = FindComponent(records, part);
    if (index < 0) missing << Tr(lacking).arg(part.name);
    return index;
  };
  where.engine =
      component(names.engines, design.engine, QT_TRANSLATE_NOOP("TDesign", "falta el motor %1"));
  where.beam =
      component(names.beams, design.beam, QT_TRANSLATE_NOOP("TDesign", "falta el cañón %1"));
  where.torpedo = component(names.torpedoes, design.torpedo,
                            QT_TRANSLATE_NOOP("TDesign", "falta el torpedo %1"));
  where.missing = missing.join(QStringLiteral("; "));
  return where;
}

TFitLoad LoadOf(const TDesign& design) {
  // The load is built by position: launchers become launchersOrBays, so a carrier's stored
  // launchers are its bays.
  return {design.beams, design.launchers, design.ordnance, design.fuel, design.cargo};
}

QString ExcessText(const TFitExcess& excess) {
  // By TFitField: the design's count in its plural form, and the hull's limit. A design's
  // figures are read within 1e9 each, so they fit an int.
  static const char* const kText[] = {
      QT_TRANSLATE_N_NOOP("TDesign", "%n cañones: el casco admite %1"),
      QT_TRANSLATE_N_NOOP("TDesign", "%n lanzadores: el casco admite %1"),
      QT_TRANSLATE_N_NOOP("TDesign", "%n torpedos o cazas: el casco admite %1"),
      QT_TRANSLATE_N_NOOP("TDesign", "%n Kt de fuel: el casco admite %1"),
      QT_TRANSLATE_N_NOOP("TDesign", "%n Kt de carga: el casco admite %1"),
      QT_TRANSLATE_N_NOOP("TDesign", "%n Kt de carga y munición: el casco admite %1"),
      QT_TRANSLATE_N_NOOP("TDesign", "%n motores: el casco lleva %1"),
      QT_TRANSLATE_N_NOOP("TDesign", "%n hangares: el casco tiene %1")};
  // kText is indexed by TFitField's value, so its order must follow that enumeration. The design's
  // count picks the plural form, and the hull's limit fills %1.
  return QCoreApplication::translate("TDesign", kText[static_cast<int>(excess.field)], nullptr,
                                     static_cast<int>(excess.value))
      .arg(excess.limit);
}

QString DesignExcess(const TDesign& design, int hullEntry) {
  // The hull alone, with no parts, so only the counts are checked against its limits, whatever
  // components the design names.
  const std::optional<TFitExcess> excess =
      TShipFit(design.race, hullEntry, {}).Check(LoadOf(design));
  return excess ? ExcessText(*excess) : QString();
}

TShipFit FitOfDesign(const TDesign& design, const TResolvedDesign& where) {
  // The parts are the records ResolveDesign found; the load is set once the fit has its hull and
  // parts.
  TShipFit fit(design.race, where.hullEntry, {where.engine, where.beam, where.torpedo});
  fit.SetLoad(LoadOf(design));
  return fit;
}

TDesign DesignOfFit(const TShipFit& fit) {
  TDesign design;
  design.race = fit.Race();
  // Without a hull entry the design keeps an empty hull name and hull number 0.
  if (fit.HullEntry() >= 0) {
    design.hull = DataSetName(HullSpecs->EntryName(fit.HullEntry()));
    design.hullNumber = HullSpecs->Entry(fit.HullEntry()).hullNumber;
  }
  // An index outside the catalogue gives an empty part, not a name.
  auto part = [](const TComponentSpecs& specs, int index) {
    return index < 0 || index >= specs.Count()
               ? TComponentPart{}
               : TComponentPart{DataSetName(specs.NameAt(index)), index};
  };
  // Only the parts the hull shows, as its copied text names them.
  design.engine = part(*EngSpecs, fit.Parts().engine);
  // A beam or torpedo the hull cannot carry is left empty, even if the fit holds one.
  if (fit.HasBeams()) design.beam = part(*BeamSpecs, fit.Parts().beam);
  if (fit.IsTorpedoShip()) design.torpedo = part(*TorpSpecs, fit.Parts().torpedo);
  const TFitLoad& load = fit.Load();
  design.beams = load.beams;
  // launchersOrBays goes back into launchers, the field that also holds a carrier's bays.
  design.launchers = load.launchersOrBays;
  design.ordnance = load.ordnance;
  design.fuel = load.fuel;
  design.cargo = load.cargo;
  return design;
}

TFitFigures DesignFigures(const TDesign& design, const TResolvedDesign& where) {
  // Nothing is returned without catalogues or a resolved hull, even when the components were
  // found.
  if (!CataloguesAlive() || where.hullEntry < 0) return {};
  return FitOfDesign(design, where).Figures();
}

TFitCounts CountsOf(const TFitFigures& figures) {
  // Filled by position, in TFitCounts' member order: engines, beams, launchers, bays, torpedoes,
  // fighters, fuel, cargo.
  return {figures.engines,   figures.beams,    figures.launchers, figures.bays,
          figures.torpedoes, figures.fighters, figures.fuel,      figures.cargo};
}

TFitCounts StoredCounts(const TDesign& design, int hullEntry) {
  // The hull as the data set has it, with no parts: which rows it shows is asked of it.
  const bool known = hullEntry >= 0 && CataloguesAlive() && hullEntry < HullSpecs->Count();
  const TShipFit hull = known ? TShipFit(design.race, hullEntry, {}) : TShipFit();
  TFitCounts counts;
  // Engines are known only from a hull the data set has; an unknown hull leaves that row empty.
  if (known) counts.engines = hull.Hull().engines;
  // A row is shown when the hull has it or the design stores something for it. With an unknown
  // hull, no beam name and 0 beams, the beams row stays empty.
  if (hull.HasBeams() || design.beams != 0 || !design.beam.name.isEmpty()) {
    counts.beams = design.beams;
  }
  // A known hull decides bays by being a carrier. For an unknown hull the design's text decides:
  // no torpedo named means bays.
  const bool bays = known ? hull.IsCarrier() : design.torpedo.name.isEmpty();
  // For example, an unknown hull with 3 launchers and no torpedo name stores bays = 3; with a
  // torpedo named, it stores launchers = 3.
  if (hull.IsCarrier() || hull.IsTorpedoShip() || design.launchers != 0 ||
      !design.torpedo.name.isEmpty()) {
    (bays ? counts.bays : counts.launchers) = design.launchers;
  }
  // Ordnance counts as fighters where the launchers went to bays, and as torpedoes otherwise.
  if (hull.IsCarrier() || design.launchers > 0 || design.ordnance != 0) {
    (bays ? counts.fighters : counts.torpedoes) = design.ordnance;
  }
  // Fuel and cargo are always shown.
  counts.fuel = design.fuel;
  counts.cargo = design.cargo;
  return counts;
}
