/*
 * Writes designs as text to trade, and brings text exports or designs files into the library. For
 * each design, ExportText writes its name, a one-line note and its dates, then a counts line only
 * where the copied fit would not give back the stored counts, then FitText's block. ReadImport
 * reverses this: it takes the head lines out of each block and passes the rest to ReadFit with
 * every line left in its place. PlanImport sets each read design against the library and against
 * those already planned in the same import, deciding whether it is present, renamed or added.
 * ImportInto picks the reader, plans and adds through TDesignStore::Add, and ImportReport phrases
 * the outcome.
 */
#include "UDesignExport.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <optional>
#include <tuple>

#include "UDesignStore.h"
#include "UFitText.h"
#include "UTextCaptions.h"

namespace {

// The context of the import's messages.
struct TDesignImport {
  // Gives the import's messages a static tr in the context "TDesignImport".
  Q_DECLARE_TR_FUNCTIONS(TDesignImport)
};

// The counts of the counts line, in TFitLoad's order.
constexpr TCaption kCountWords[] = {TCaption::CountBeams, TCaption::CountLaunchers,
                                    TCaption::CountOrdnance, TCaption::CountFuel,
                                    TCaption::CountCargo};
constexpr qsizetype kCounts = std::size(kCountWords);

// Each count is written as its caption, a space and the number, and the five are joined by ", " in
// kCountWords' order, the form ReadCounts splits back.
QString CountsText(const TFitLoad& load) {
  const std::int64_t values[] = {load.beams, load.launchersOrBays, load.ordnance, load.fuel,
                                 load.cargo};
  QStringList parts;
  for (qsizetype at = 0; at < kCounts; ++at)
    parts << CaptionText(kCountWords[at]) + QLatin1Char(' ') + QString::number(values[at]);
  return parts.join(QStringLiteral(", "));
}

// The counts line in either language.
std::optional<TFitLoad> ReadCounts(const QString& text) {
  const QStringList parts = text.split(QStringLiteral(", "));
  // Exactly five parts are required; a missing or extra count refuses the whole line.
  if (parts.size() != kCounts) return std::nullopt;
  std::int64_t values[kCounts] = {};
  for (qsizetype at = 0; at < kCounts; ++at) {
    const QString& part = parts.at(at);
    // The number follows the last space, so a caption made of several words still reads.
    const qsizetype blank = part.lastIndexOf(QLatin1Char(' '));
    bool ok = false;
    const qlonglong value = part.mid(blank + 1).toLongLong(&ok);
    // Each part must carry the caption of its position and a whole number from 0 to 1e9, so a line
    // with beams and launchers swapped is refused.
    if (blank < 0 || CaptionOf(part.left(blank)) != kCountWords[at] || !ok || value < 0 ||
        value > 1'000'000'000) {
      return std::nullopt;
    }
    values[at] = value;
  }
  return TFitLoad{values[0], values[1], values[2], values[3], values[4]};
}

// The load a design's copied text gives back: brought within its hull where the data set
// has it (a carrier's launchers are its bays), else as kept.
TFitLoad LoadWritten(const TDesign& design) {
  // Whether the counts line is written depends on the data set loaded at export. Where a part is
  // unknown the load is compared with itself, and no line is written.
  const TResolvedDesign where = ResolveDesign(design);
  return where.Ok() ? FitOfDesign(design, where).Load() : LoadOf(design);
}

// A note on one line: line breaks, carriage returns and backslashes escaped.
QString OneLine(const QString& note) {
  // Backslashes are doubled first, so the ones added for line breaks are not doubled again: a note
  // "a\b", a line break, then "c" becomes "a\\b\nc".
  QString line = note;
  line.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
      .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
      .replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  return line;
}

// Reverses OneLine: \n and \r become the breaks, any other escaped character stands for itself
// ("\\" gives one backslash), and a backslash at the very end is kept as it is.
QString Unescaped(const QString& line) {
  QString note;
  for (qsizetype at = 0; at < line.size(); ++at) {
    if (line.at(at) == QLatin1Char('\\') && at + 1 < line.size()) {
      ++at;
      const QChar escaped = line.at(at);
      note += escaped == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
              : escaped == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                            : escaped;
    } else {
      note += line.at(at);
    }
  }
  return note;
}

// One head line, "Caption: value", with its line break.
QString Field(TCaption caption, const QString& value) {
  return CaptionText(caption) + QStringLiteral(": ") + value + QLatin1Char('\n');
}

}  // namespace

QString ExportText(const std::vector<TDesign>& designs, const QStringList& empires) {
  QStringList blocks;
  for (const TDesign& design : designs) {
    QString block = Field(TCaption::Design, design.name) +
                    Field(TCaption::Note, OneLine(design.note)) +
                    Field(TCaption::Created, DateText(design.created)) +
                    Field(TCaption::Changed, DateText(design.changed));
    // Written only where the copied fit would give other counts than the design keeps.
    if (LoadWritten(design) != LoadOf(design)) {
      block += Field(TCaption::Counts, CountsText(LoadOf(design)));
    }
    blocks << block + FitText(design, empires);
  }
  return blocks.join(QLatin1Char('\n'));
}

TImport ReadImport(const QString& text, const TEmpires& empires) {
  TImport result;
  // The text is split on '\n' only; a '\r' left at a line's end is taken off below.
  const QStringList lines = text.split(QLatin1Char('\n'));
  qsizetype at = 0;
  while (at < lines.size()) {
    // Lines of blanks alone count as empty, both between blocks and as a block's end.
    if (lines.at(at).trimmed().isEmpty()) {
      ++at;
      continue;
    }
    // One block: the lines up to the next empty one. Its own lines are blanked for the fit
    // reader, so that the line numbers stay those of the file.
    const qsizetype first = at;
    QString name, note, counts;
    std::optional<QDateTime> created, changed;
    qsizetype countsLine = -1;
    QStringList fit;
    for (; at < lines.size() && !lines.at(at).trimmed().isEmpty(); ++at) {
      QString line = lines.at(at);
      if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
      // The caption is what stands before the first ": " and the value is everything after it, so
      // a value may itself hold ": ".
      const std::optional<TCaption> caption = CaptionOf(line.section(QStringLiteral(": "), 0, 0));
      const QString value = line.section(QStringLiteral(": "), 1);
      // Each head line is taken at its first appearance; a repeat falls through to the fit reader
      // like any line of the fit.
      if (caption == TCaption::Design && name.isEmpty()) {
        name = value.trimmed();
      } else if (caption == TCaption::Note && note.isEmpty()) {
        note = Unescaped(value);
      } else if (caption == TCaption::Created && !created) {
        created = ReadDate(value.trimmed());
      } else if (caption == TCaption::Changed && !changed) {
        changed = ReadDate(value.trimmed());
      } else if (caption == TCaption::Counts && countsLine < 0) {
        counts = value.trimmed();
        countsLine = at;
      } else {
        fit << line;
        continue;
      }
      // The head line's place stays as an empty line, so ReadFit's lines keep their places in the
      // file.
      fit << QString();
    }
    // The starting line, counted from 1, lets ReadFit place its errors in the whole file, and
    // TMissingParts::Kept keeps designs whose parts the data set lacks.
    const TFitReading read = ReadFit(fit.join(QLatin1Char('\n')), empires, -1,
                                     static_cast<int>(first) + 1, TMissingParts::Kept);
    if (!read.design) {
      TFitError error = read.error;
      // An error tied to no line is placed at the block's first line.
      if (error.line == 0) {
        error.line = static_cast<int>(first) + 1;
        error.text = lines.at(first);
      }
      result.refused << error.Message();
      continue;
    }
    TDesign design = *read.design;
    // A counts line replaces the five counts the fit gave. If it cannot be read, the design is
    // refused at that line rather than kept with the fit's counts.
    if (countsLine >= 0) {
      const std::optional<TFitLoad> load = ReadCounts(counts);
      if (!load) {
        result.refused << TFitError{static_cast<int>(countsLine) + 1, lines.at(countsLine),
                                    TDesignImport::tr("no se pueden leer las cuentas")}
                              .Message();
        continue;
      }
      std::tie(design.beams, design.launchers, design.ordnance, design.fuel, design.cargo) =
          std::tie(load->beams, load->launchersOrBays, load->ordnance, load->fuel, load->cargo);
    }
    // Without a name line, the design is named after its hull.
    design.name = name.isEmpty() ? design.hull : name;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    design.note = note;
    // A missing or unreadable date becomes the moment of reading.
    design.created = created.value_or(now);
    design.changed = changed.value_or(now);
    result.designs.push_back(design);
  }
  return result;
}

TImportOutcome PlanImport(const std::vector<TDesign>& designs,
                          const std::function<const TDesign*(const QString&)>& find) {
  TImportOutcome outcome;
  QHash<QString, std::size_t> added;  // by name, in outcome.added
  // Designs planned in this import are looked up before the library, so two designs of one name in
  // a file are compared and numbered against each other too.
  auto lookUp = [&](const QString& name) -> const TDesign* {
    const auto found = added.constFind(name);
    return found != added.constEnd() ? &outcome.added[*found] : find(name);
  };
  auto taken = [&](const QString& name) { return lookUp(name) != nullptr; };
  for (const TDesign& design : designs) {
    // The design under its name, then under the numbered names taken after it.
    QString name = design.name;
    const TDesign* same = nullptr;
    // Walks the name and its numbered forms, "A", "A (2)", "A (3)", for as long as each is taken,
    // and stops at the first of the same fit. With the library holding "A" of another fit and "A
    // (2)" of this one, the design is present as "A (2)".
    for (int number = 2; const TDesign* other = lookUp(name); ++number) {
      if (SameFit(*other, design)) {
        same = other;
        break;
      }
      name = QStringLiteral("%1 (%2)").arg(design.name, QString::number(number));
    }
    if (same != nullptr) {
      outcome.present << name;
      continue;
    }
    TDesign adding = design;
    // FreeName tries the same names in the same order, so this is the first free name the walk
    // above reached.
    adding.name = FreeName(design.name, taken);
    if (adding.name != design.name) outcome.renamed.emplace_back(design.name, adding.name);
    // The position the design gets in outcome.added, where lookUp finds it.
    added.insert(adding.name, outcome.added.size());
    outcome.added.push_back(std::move(adding));
  }
  return outcome;
}

TImportOutcome ImportInto(TDesignStore& library, const QByteArray& bytes, const TEmpires& empires) {
  std::vector<TDesign> designs;
  QStringList refused, problems;
  // A designs file starts with '{'; anything else is read as a text export in UTF-8.
  if (IsDesignsFile(bytes)) {
    TDesignsFile file = ReadDesignsFile(bytes);
    designs = std::move(file.designs);
    refused = file.lost;
    problems = file.problems;
  } else {
    TImport read = ReadImport(QString::fromUtf8(bytes), empires);
    designs = std::move(read.designs);
    refused = read.refused;
  }
  // Planned against the library as it is now; nothing is added until Add runs.
  TImportOutcome outcome =
      PlanImport(designs, [&library](const QString& name) { return library.Find(name); });
  outcome.refused = refused;
  outcome.problems = problems;
  // Add runs only when there is something to add, so an import that adds nothing leaves kept true.
  if (!outcome.added.empty()) outcome.kept = library.Add(outcome.added);
  return outcome;
}

TImportReport ImportReport(const TImportOutcome& outcome) {
  // A library that refuses changes makes the whole report one summary line and an empty list.
  if (!outcome.kept) {
    return {TDesignImport::tr("No se ha añadido ningún diseño: la biblioteca no admite cambios."),
            {}};
  }
  QStringList counts, list;
  QString added =
      TDesignImport::tr("Diseños añadidos: %n.", "", static_cast<int>(outcome.added.size()));
  // Built once for all the added designs, rather than in each ResolveDesign call.
  const TDataSetIndex names = DataSetIndex();
  // Counted against the data set loaded now: the added designs that have a part missing there.
  if (const auto greyed = std::count_if(
          outcome.added.begin(), outcome.added.end(),
          [&names](const TDesign& design) { return !ResolveDesign(design, names).Ok(); });
      greyed > 0) {
    added += TDesignImport::tr(
        " De ellos, %n con piezas que faltan en los datos cargados: se muestran en gris.", "",
        static_cast<int>(greyed));
  }
  counts << added;
  if (!outcome.renamed.empty()) {
    // The renamed count heads both the summary and the list; the list then gives each change as
    // «from» → «to».
    const QString renamed = TDesignImport::tr("Con otro nombre, porque el suyo ya se usaba: %n.",
                                              "", static_cast<int>(outcome.renamed.size()));
    counts << renamed;
    list << renamed;
    for (const auto& [from, to] : outcome.renamed) {
      list << QStringLiteral("«%1» → «%2»").arg(from, to);
    }
  }
  if (!outcome.present.isEmpty()) {
    counts << TDesignImport::tr("Ya estaban en la biblioteca: %n.", "",
                                static_cast<int>(outcome.present.size()));
  }
  if (!outcome.refused.isEmpty()) {
    const QString refused =
        TDesignImport::tr("Rechazados: %n.", "", static_cast<int>(outcome.refused.size()));
    counts << refused;
    // The refused count goes in both; only the list gives each refusal's place and reason.
    list << refused << outcome.refused;
  }
  if (!outcome.problems.isEmpty()) {
    // A designs file's problems go in the summary alone, under a heading line.
    counts << TDesignImport::tr("El archivo de diseños:") << outcome.problems;
  }
  // The lines are joined with '\n', so an empty list joins to empty text.
  return {counts.join(QLatin1Char('\n')), list.join(QLatin1Char('\n'))};
}
