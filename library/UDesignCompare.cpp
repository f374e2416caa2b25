#include "UDesignCompare.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "UBuildPlanWindow.h"
#include "catalogues/UCatalogues.h"
#include "designs/UFitReach.h"
#include "designs/UTextCaptions.h"
#include "widgets/UWindowPlace.h"

namespace {

// The comparison's texts, in the window's context.
QString Tr(const char* text) {
  return QCoreApplication::translate("TFDesignCompare", text);
}

// A row's caption: a text format's from the captions' table, the entry the copy and the
// sheet take theirs from; a tech level as the plan's boxes name it; any other in the
// window's context.
QString FigureCaption(const char* caption) {
  const std::optional<TCaption> shared = CaptionOf(QString::fromUtf8(caption));
  if (shared) return CaptionText(*shared);
  for (const char* tech : kTechBox) {
    if (qstrcmp(tech, caption) == 0) return QCoreApplication::translate("TFBuildPlan", caption);
  }
  return Tr(caption);
}

// A figure of one design: its text; its number where it is one, and what the number
// counts (a part by its name, torpedoes, fighters, bays; empty for a plain figure), since
// only figures of the same kind differ by a number; "?" where the data set cannot give it.
struct TValue {
  QString text;
  std::optional<std::int64_t> number;
  QString kind;
  bool unknown = false;
};

TValue Number(std::int64_t value, const char* suffix = "") {
  return {QString::number(value) + QString::fromUtf8(suffix), value, {}};
}

// A number in words ("%1 Minas"): a source text of the window's context.
TValue Counted(std::int64_t value, const char* words) {
  return {Tr(words).arg(value), value, {}};
}

// A count in words with its plural form ("%n cazas"): a source text of the window's context,
// which is what the count counts. Counts of mounts and ordnance come from 16-bit figures, so
// they fit an int.
TValue Plural(std::int64_t count, const char* words) {
  return {QCoreApplication::translate("TFDesignCompare", words, nullptr, static_cast<int>(count)),
          count, QString::fromUtf8(words)};
}

// A part and how many of it; the part's name alone where no count is known.
TValue Part(std::optional<std::int64_t> count, const QString& name) {
  if (!count) return {name, std::nullopt, name};
  return {name.isEmpty() ? QString::number(*count)
                         : QStringLiteral("%1 x %2").arg(QString::number(*count), name),
          count, name};
}

// A figure that is a name, as a hull's: of a kind of its own.
TValue Named(const QString& name) {
  return {name, std::nullopt, name};
}

// A tech level a part needs; nothing where the fit uses none of that part.
TValue Level(const std::optional<std::int64_t>& level) {
  return level ? Number(*level) : TValue{};
}

struct TColumn {
  bool ok = false;  // the loaded data set has every part of the design
  TDesign design;
  TFitFigures figures;
  TFitCounts counts;  // the figures' where ok, else what the design stores
  TReachInput reach;  // what its range and weapons figures need
};

// Light years on a full tank at warp 9, or "sin límite".
TValue FullTankReach(const TReachInput& reach) {
  const TRange range = FullTankRange(reach, kWarps);
  if (range.unlimited) return {Tr(QT_TRANSLATE_NOOP("TFDesignCompare", "sin límite")), {}, {}};
  return Number(range.lightYears, " LY");
}

// Kill and damage of one volley or salvo of a kind of weapon, where the hull has it.
TValue Volley(const TReachInput& reach, TWeaponKind kind) {
  for (const TWeaponRow& row : WeaponRows(reach)) {
    if (row.kind == kind && row.kill && row.damage) {
      return {QStringLiteral("%1/%2").arg(*row.kill).arg(*row.damage), std::nullopt, {}};
    }
  }
  return {};
}

// A figure of one column. Figures the design stores (its hull, parts, counts, ordnance,
// fuel and cargo) read from it when the data set cannot show it; the rest need the data
// set and read "?" without it.
using TReadResult = TValue (*)(const TColumn&);

struct TFigure {
  const char* caption;  // a text format's caption (the Spanish of UTextCaptions), a tech box's
                        // of the plan (kTechBox), or a source text of the window's context
  TReadResult read;
  bool stored;     // the design holds it: read whether or not the data set has its parts
  bool minefield;  // only where a design carries torpedoes
};

const TFigure kFigures[] = {
    {"Casco", [](const TColumn& c) { return Named(c.design.hull); }, true, false},
    {"Dotación", [](const TColumn& c) { return Number(c.figures.crew); }, false, false},
    {"Fuel casco", [](const TColumn& c) { return Number(c.figures.tank, " Kt"); }, false, false},
    {"Carga casco", [](const TColumn& c) { return Number(c.figures.hold, " Kt"); }, false, false},
    {"Motores", [](const TColumn& c) { return Part(c.counts.engines, c.design.engine.name); }, true,
     false},
    {"Cañones",
     [](const TColumn& c) {
       return c.counts.beams ? Part(c.counts.beams, c.design.beam.name) : TValue{};
     },
     true, false},
    {QT_TRANSLATE_NOOP("TFDesignCompare", "Lanzadores o hangares"),
     [](const TColumn& c) {
       if (c.counts.bays)
         return Plural(*c.counts.bays, QT_TRANSLATE_N_NOOP("TFDesignCompare", "%n hangares"));
       return c.counts.launchers ? Part(c.counts.launchers, c.design.torpedo.name) : TValue{};
     },
     true, false},
    {QT_TRANSLATE_NOOP("TFDesignCompare", "Munición"),
     [](const TColumn& c) {
       if (c.counts.fighters)
         return Plural(*c.counts.fighters, QT_TRANSLATE_N_NOOP("TFDesignCompare", "%n cazas"));
       return c.counts.torpedoes ? Plural(*c.counts.torpedoes,
                                          QT_TRANSLATE_N_NOOP("TFDesignCompare", "%n torpedos"))
                                 : TValue{};
     },
     true, false},
    {"Fuel", [](const TColumn& c) { return Number(c.counts.fuel, " Kt"); }, true, false},
    {"Carga", [](const TColumn& c) { return Number(c.counts.cargo, " Kt"); }, true, false},
    {"Tec Casco", [](const TColumn& c) { return Number(c.figures.tech.hull); }, false, false},
    {"Tec Motores", [](const TColumn& c) { return Level(c.figures.tech.engine); }, false, false},
    {"Tec Cañones", [](const TColumn& c) { return Level(c.figures.tech.beam); }, false, false},
    {"Tec Torpedos", [](const TColumn& c) { return Level(c.figures.tech.torpedo); }, false, false},
    {"MC", [](const TColumn& c) { return Number(c.figures.totals.total.mc); }, false, false},
    {QT_TRANSLATE_NOOP("TFDesignCompare", "MC munición"),
     [](const TColumn& c) { return Number(c.figures.totals.ordnanceCost); }, false, false},
    {QT_TRANSLATE_NOOP("TFDesignCompare", "MC con munición"),
     [](const TColumn& c) {
       return Number(c.figures.totals.total.mc + c.figures.totals.ordnanceCost);
     },
     false, false},
    {"Tritanium", [](const TColumn& c) { return Number(c.figures.totals.total.tritanium, " Kt"); },
     false, false},
    {"Duranium", [](const TColumn& c) { return Number(c.figures.totals.total.duranium, " Kt"); },
     false, false},
    {"Molybdenium",
     [](const TColumn& c) { return Number(c.figures.totals.total.molybdenum, " Kt"); }, false,
     false},
    {"Masa", [](const TColumn& c) { return Number(c.figures.totals.total.mass, " Kt"); }, false,
     false},
    {QT_TRANSLATE_NOOP("TFDesignCompare", "Alcance a warp 9 (depósito lleno)"),
     [](const TColumn& c) { return FullTankReach(c.reach); }, false, false},
    {QT_TRANSLATE_NOOP("TFDesignCompare", "Warp económica"),
     [](const TColumn& c) {
       const std::optional<int> warp = EconomicWarp(c.reach.factors);
       return warp ? Number(*warp) : TValue{QStringLiteral("—"), std::nullopt, {}};
     },
     false, false},
    {QT_TRANSLATE_NOOP("TFDesignCompare", "Rayos (muerte/daño)"),
     [](const TColumn& c) { return Volley(c.reach, TWeaponKind::Beams); }, false, false},
    {QT_TRANSLATE_NOOP("TFDesignCompare", "Torpedos (muerte/daño)"),
     [](const TColumn& c) { return Volley(c.reach, TWeaponKind::Torpedoes); }, false, false},
    {"Minfield size",
     [](const TColumn& c) {
       return c.figures.minefield ? Counted(c.figures.minefield->mines,
                                            QT_TRANSLATE_NOOP("TFDesignCompare", "%1 Minas"))
                                  : TValue{};
     },
     false, true},
    {QT_TRANSLATE_NOOP("TFDesignCompare", "Radio"),
     [](const TColumn& c) {
       return c.figures.minefield ? Number(c.figures.minefield->radius, " LY") : TValue{};
     },
     false, true},
};

// A cell against the first design's: marked where it shows something the first does not,
// with the signed difference where both count the same kind. An empty cell, one the data
// set cannot give and any against such a first are never marked.
TCompareCell Against(const TValue& value, const TValue& first) {
  TCompareCell cell{value.text, false};
  if (value.text.isEmpty() || value.unknown || first.unknown) return cell;
  if (first.text.isEmpty() || !SameName(value.kind, first.kind)) {
    cell.marked = true;
    return cell;
  }
  if (value.number && first.number) {
    const std::int64_t difference = *value.number - *first.number;
    if (difference != 0) {
      cell.marked = true;
      cell.text += QStringLiteral(" (%1%2)").arg(difference > 0 ? QStringLiteral("+") : QString(),
                                                 QString::number(difference));
    }
    return cell;
  }
  cell.marked = value.text != first.text;
  return cell;
}

}  // namespace

std::vector<TCompareRow> CompareTable(const std::vector<TDesign>& designs) {
  std::vector<TColumn> columns;
  bool torpedoes = false;
  for (const TDesign& design : designs) {
    TColumn column;
    column.design = design;
    const TResolvedDesign where = ResolveDesign(design);
    column.ok = where.Ok();
    if (column.ok) {
      column.figures = DesignFigures(design, where);
      column.counts = CountsOf(column.figures);
      column.reach = ReachOf(FitOfDesign(design, where));
    } else {
      column.counts = StoredCounts(design, where.hullEntry);
    }
    torpedoes = torpedoes || (column.ok && column.figures.minefield);
    columns.push_back(column);
  }
  std::vector<TCompareRow> rows;
  for (const TFigure& figure : kFigures) {
    if (figure.minefield && !torpedoes) continue;
    TCompareRow row{FigureCaption(figure.caption), {}};
    std::optional<TValue> first;
    for (const TColumn& column : columns) {
      TValue value = {QStringLiteral("?"), std::nullopt, {}, true};
      if (column.ok || figure.stored) value = figure.read(column);
      if (!first) first = value;
      row.cells.push_back(Against(value, *first));
    }
    rows.push_back(row);
  }
  return rows;
}

QString CompareText(const std::vector<TDesign>& designs, const std::vector<TCompareRow>& rows) {
  QStringList lines;
  QStringList names{QString()};
  for (const TDesign& design : designs) names << design.name;
  lines << names.join(QLatin1Char('\t'));
  for (const TCompareRow& row : rows) {
    QStringList cells{row.caption};
    for (const TCompareCell& cell : row.cells) cells << cell.text;
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TFDesignCompare::TFDesignCompare(std::vector<TDesign> designs, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Comparar"));
  setAttribute(Qt::WA_DeleteOnClose);
  Table = new QTableWidget(this);
  Table->setObjectName(QStringLiteral("Tabla"));
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setTabKeyNavigation(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Table);
  copy_ = new QAction(this);
  copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  copy_->setShortcutContext(Qt::WindowShortcut);
  connect(copy_, &QAction::triggered, this, [this] { Copy(); });
  addAction(copy_);
  Table->addAction(copy_);
  Retranslate();
  SetDesigns(std::move(designs));
  // Wide enough for every column and tall enough for every row, as the screen allows.
  const QHeaderView& across = *Table->horizontalHeader();
  const QHeaderView& down = *Table->verticalHeader();
  const int frame = 2 * Table->frameWidth() + 2 * layout->contentsMargins().left();
  PlaceAboveSheets(*this, QSize(down.sizeHint().width() + across.length() + frame + 4,
                                across.sizeHint().height() + down.length() + frame + 4));
}

void TFDesignCompare::SetDesigns(std::vector<TDesign> designs) {
  designs_ = std::move(designs);
  Refresh();
}

void TFDesignCompare::Refresh() {
  rows_ = CompareTable(designs_);
  Table->clear();
  Table->setRowCount(static_cast<int>(rows_.size()));
  Table->setColumnCount(static_cast<int>(designs_.size()));
  QStringList names;
  for (const TDesign& design : designs_) names << design.name;
  Table->setHorizontalHeaderLabels(names);
  QStringList captions;
  for (const TCompareRow& row : rows_) captions << row.caption;
  Table->setVerticalHeaderLabels(captions);
  const QColor mark = palette().color(QPalette::Highlight).lighter(170);
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    const TCompareRow& row = rows_[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.cells.size()); ++c) {
      const TCompareCell& cell = row.cells[static_cast<std::size_t>(c)];
      auto* item = new QTableWidgetItem(cell.text);
      if (cell.marked) {
        item->setBackground(mark);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setToolTip(tr("Distinto del primero"));
      }
      Table->setItem(r, c, item);
    }
  }
  Table->resizeColumnsToContents();
}

void TFDesignCompare::Retranslate() {
  setWindowTitle(tr("Comparar diseños"));
  copy_->setText(tr("Copiar"));
}

void TFDesignCompare::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    Retranslate();
    // The captions and figures in the new words, on the same cells: those selected stay so.
    const QModelIndexList selected = Table->selectionModel()->selectedIndexes();
    const QModelIndex current = Table->currentIndex();
    Refresh();
    QItemSelection selection;
    for (const QModelIndex& cell : selected) {
      const QModelIndex now = Table->model()->index(cell.row(), cell.column());
      selection.select(now, now);
    }
    if (current.isValid()) {
      Table->selectionModel()->setCurrentIndex(
          Table->model()->index(current.row(), current.column()), QItemSelectionModel::NoUpdate);
    }
    Table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  }
  QWidget::changeEvent(event);
}

void TFDesignCompare::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TFDesignCompare::Copy() const {
  QGuiApplication::clipboard()->setText(CompareText(designs_, rows_));
}
