/*
 * Lays out a sheet's captions and values as text: a title line of empire and hull name, one line
 * per grid row, then one line per figure, each ended by a line feed. Names lose trailing fill.
 * Captions lose surrounding blanks and one trailing colon before ": " is added, so a caption that
 * already ends in a colon is not doubled.
 */
#include "UShipText.h"

#include <QStringList>

namespace {

bool IsFill(QChar c) {
  // Null characters and control characters count as fill along with blanks.
  return c.isSpace() || c.category() == QChar::Other_Control || c.isNull();
}

// A caption as a line's title: no surrounding blanks, no colon of its own.
QString Title(const QString& caption) {
  QString title = caption.trimmed();
  // Only one trailing colon is removed.
  if (title.endsWith(QLatin1Char(':'))) title.chop(1);
  return title;
}

}  // namespace

QString TrimName(const QString& name) {
  qsizetype end = name.size();
  while (end > 0 && IsFill(name.at(end - 1))) --end;
  return name.left(end);
}

QString ShipText(const TShipTextSheet& sheet) {
  const QString separator = QStringLiteral(", ");
  QString text =
      TrimName(sheet.empire) + QStringLiteral(": ") + TrimName(sheet.hullName) + QLatin1Char('\n');
  for (const TShipTextRow& row : sheet.rows) {
    QStringList parts;
    // "3 x Name" where the row shows both, else whichever it shows.
    QStringList what;
    if (!row.count.isEmpty()) what << row.count;
    if (!row.count.isEmpty() && !row.name.isEmpty()) what << QStringLiteral("x");
    if (!row.name.isEmpty()) what << TrimName(row.name);
    if (!what.isEmpty()) parts << what.join(QLatin1Char(' '));
    // For example, a row with count "3", name "Laser", level "5" and cost "10", under captions
    // "Tec Level" and "MC", gives "3 x Laser, Tec Level 5, 10 MC".
    if (!row.level.isEmpty()) parts << Title(sheet.levelCaption) + QLatin1Char(' ') + row.level;
    // The cost part is always added, even when the cost is empty.
    parts << row.cost + QLatin1Char(' ') + Title(sheet.costCaption);
    text += Title(row.title) + QStringLiteral(": ") + parts.join(separator) + QLatin1Char('\n');
  }
  for (const TShipTextFigure& figure : sheet.figures) {
    text += Title(figure.title) + QStringLiteral(": ") + figure.value + QLatin1Char('\n');
  }
  return text;
}
