#include "UDesignExport.h"

#include <QSet>

#include "UFitText.h"

namespace {

const QString kName = QStringLiteral("Diseño");
const QString kNote = QStringLiteral("Nota");
const QString kCreated = QStringLiteral("Creado");
const QString kChanged = QStringLiteral("Cambiado");

// A note on one line: line breaks, carriage returns and backslashes escaped.
QString OneLine(const QString& note) {
  QString line = note;
  line.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
      .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
      .replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  return line;
}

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

QString Field(const QString& caption, const QString& value) {
  return caption + QStringLiteral(": ") + value + QLatin1Char('\n');
}

}  // namespace

QString ExportText(const std::vector<TDesign>& designs, const QStringList& empires) {
  QStringList blocks;
  for (const TDesign& design : designs) {
    blocks << Field(kName, design.name) + Field(kNote, OneLine(design.note)) +
                  Field(kCreated, design.created.toUTC().toString(Qt::ISODateWithMs)) +
                  Field(kChanged, design.changed.toUTC().toString(Qt::ISODateWithMs)) +
                  FitText(design, empires);
  }
  return blocks.join(QLatin1Char('\n'));
}

TImport ReadImport(const QString& text, const QStringList& empires,
                   const std::function<bool(const QString&)>& taken) {
  TImport result;
  QSet<QString> added;
  auto isTaken = [&](const QString& name) { return added.contains(name) || taken(name); };
  const QStringList lines = text.split(QLatin1Char('\n'));
  qsizetype at = 0;
  while (at < lines.size()) {
    if (lines.at(at).trimmed().isEmpty()) {
      ++at;
      continue;
    }
    // One block: the lines up to the next empty one. Its own lines are blanked for the fit
    // reader, so that the line numbers stay those of the file.
    const qsizetype first = at;
    QString name, note;
    QDateTime created, changed;
    QStringList fit;
    for (; at < lines.size() && !lines.at(at).trimmed().isEmpty(); ++at) {
      QString line = lines.at(at);
      if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
      const QString caption = line.section(QStringLiteral(": "), 0, 0);
      const QString value = line.section(QStringLiteral(": "), 1);
      if (caption == kName && name.isEmpty()) {
        name = value.trimmed();
      } else if (caption == kNote && note.isEmpty()) {
        note = Unescaped(value);
      } else if (caption == kCreated && !created.isValid()) {
        created = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
      } else if (caption == kChanged && !changed.isValid()) {
        changed = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
      } else {
        fit << line;
        continue;
      }
      fit << QString();
    }
    const TFitReading read = ReadFit(fit.join(QLatin1Char('\n')), empires, -1,
                                     static_cast<int>(first) + 1, TMissingParts::Kept);
    if (!read.design) {
      TFitError error = read.error;
      if (error.line == 0) {
        error.line = static_cast<int>(first) + 1;
        error.text = lines.at(first);
      }
      result.refused << error.Message();
      continue;
    }
    TDesign design = *read.design;
    if (name.isEmpty()) name = design.hull;
    design.name = name;
    for (int number = 2; isTaken(design.name); ++number) {
      design.name = QStringLiteral("%1 (%2)").arg(name).arg(number);
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    design.note = note;
    design.created = created.isValid() ? created : now;
    design.changed = changed.isValid() ? changed : now;
    added.insert(design.name);
    result.designs.push_back(design);
  }
  return result;
}
