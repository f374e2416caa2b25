/*
 * Runs the build plan window. The constructor builds a race combo, tech and stock spin boxes, a
 * lines table and a totals table. Plan edits go through Edit, which rewrites the plan kept in
 * PlanStore, then Reload and Recompute show it again. Recompute derives figures_ from plan_ and
 * the design library through PlanFigures, and FillLines and FillTotals write them into cells
 * through SetCell, which touches only what changed. libraryChanges_ lets event() recompute when
 * the library changed while the window stood behind, and Copy, CSV export and the image all read
 * plan_ and figures_.
 */
#include "UBuildPlanWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "designs/UDesignStore.h"
#include "designs/UKeptFile.h"
#include "designs/UPlanStore.h"
#include "sheet/URaceTable.h"
#include "widgets/UDialogs.h"
#include "widgets/UFlowLayout.h"
#include "widgets/UWindowImage.h"
#include "widgets/UWindowPlace.h"

// Captions are kept as source texts and translated only when shown, so Retranslate can set them
// again after a language change; their order must match the column constants below and SixFigures.
const std::array<const char*, kPlanLineColumns> kPlanLineColumn = {
    QT_TRANSLATE_NOOP("TFBuildPlan", "Diseño"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Cantidad"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "MC"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "MC munición"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Tritanium"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Duranium"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Molybdenum"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Masa"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Tec Casco"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Tec Motores"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Tec Cañones"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Tec Torpedos"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Pagables"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Falta")};
const std::array<const char*, kPlanTotalColumns> kPlanTotalColumn = {
    QT_TRANSLATE_NOOP("TFBuildPlan", "Niveles"),     QT_TRANSLATE_NOOP("TFBuildPlan", "MC"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "MC munición"), QT_TRANSLATE_NOOP("TFBuildPlan", "Tritanium"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Duranium"),    QT_TRANSLATE_NOOP("TFBuildPlan", "Molybdenum"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Masa")};
const std::array<const char*, kStockBoxes> kStockBox = {
    QT_TRANSLATE_NOOP("TFBuildPlan", "MC"), QT_TRANSLATE_NOOP("TFBuildPlan", "Suministros"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Tritanium"), QT_TRANSLATE_NOOP("TFBuildPlan", "Duranium"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Molybdenum")};
const std::array<const char*, kTechAreas> kTechBox = {
    QT_TRANSLATE_NOOP("TFBuildPlan", "Tec Casco"), QT_TRANSLATE_NOOP("TFBuildPlan", "Tec Motores"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Tec Cañones"),
    QT_TRANSLATE_NOOP("TFBuildPlan", "Tec Torpedos")};

namespace {

// The window's table texts, in its context.
QString Tr(const char* text) {
  // The context matches the QT_TRANSLATE_NOOP marks above and the class's own tr(), so both look
  // up the same catalogue entries.
  return QCoreApplication::translate("TFBuildPlan", text);
}

// A table's captions in the language spoken now.
template <std::size_t Count>
QStringList Captions(const std::array<const char*, Count>& captions) {
  QStringList texts;
  for (const char* caption : captions) texts << Tr(caption);
  return texts;
}

// Column indices into kPlanLineColumn: 0 the design, 1 the quantity, 2 to 7 the six cost figures,
// 8 to 11 the four tech levels, 12 the affordable count, 13 the reason.
constexpr int kQuantityColumn = 1;
constexpr int kFirstFigure = 2;  // the lines' six figures, then the four tech levels
constexpr int kFirstTech = 8;
constexpr int kAffordable = 12;
constexpr int kReason = 13;

// The stock's figures in the boxes' order.
std::array<std::int64_t TStock::*, kStockBoxes> kStockField = {
    &TStock::mc, &TStock::supplies, &TStock::tritanium, &TStock::duranium, &TStock::molybdenum};

// A cost's six figures in the columns' order.
std::array<std::int64_t, 6> SixFigures(const TPlanCost& cost) {
  // Also the order of the totals' columns 1 to 6, which costRow fills from this array.
  return {cost.mc, cost.ordnanceMc, cost.tritanium, cost.duranium, cost.molybdenum, cost.mass};
}

// A whole number as the sheet and the copy write it: without grouping, whatever the locale.
QString Number(std::int64_t value) {
  return QString::number(value);
}

// Sets a cell's text, making its item the first time; marked cells stand out and say why.
QTableWidgetItem* SetCell(QTableWidget& table, int row, int column, const QString& text,
                          const QString& mark = QString()) {
  // A new item is selectable but not editable, and every column but the design's is right-aligned;
  // the caller sets other flags afterwards.
  QTableWidgetItem* item = table.item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table.setItem(row, column, item);
  }
  // Only what changed: a plan of hundreds of lines is shown again after every edit.
  if (item->text() != text) item->setText(text);
  // The tooltip doubles as the mark's state: bold font and the lightened highlight background
  // change only when the mark does, and an empty mark restores the default brush and a regular
  // font.
  if (item->toolTip() != mark) {
    item->setToolTip(mark);
    QFont font = item->font();
    font.setBold(!mark.isEmpty());
    item->setFont(font);
    item->setBackground(mark.isEmpty()
                            ? QBrush()
                            : QBrush(table.palette().color(QPalette::Highlight).lighter(170)));
  }
  return item;
}

// The CSV's file box: the folder and name last chosen kept, its texts in the language
// spoken now.
TOpenFileRequest& CsvRequest() {
  // Static so the chosen folder and name survive between calls; title and filter are set on every
  // call because the static is built only once.
  static TOpenFileRequest request{{}, {}, QString(), QStringLiteral("plan.csv")};
  request.title = Tr(QT_TRANSLATE_NOOP("TFBuildPlan", "Exportar CSV"));
  request.filter = Tr(QT_TRANSLATE_NOOP("TFBuildPlan", "CSV (*.csv);;Todos los archivos (*)"));
  return request;
}

// The plans file box of "Importar...": first in the folder the plans are kept in, where a
// damaged file is set aside; then the folder last chosen.
TOpenFileRequest& PlansRequest() {
  static TOpenFileRequest request;
  request.title = Tr(QT_TRANSLATE_NOOP("TFBuildPlan", "Importar planes"));
  request.filter = Tr(QT_TRANSLATE_NOOP("TFBuildPlan", "Planes (*.json);;Todos los archivos (*)"));
  // Set only while empty, so once the request holds a folder this call does not overwrite it.
  if (request.initialDir.isEmpty()) {
    request.initialDir = QFileInfo(PlanStore().FileName()).absolutePath();
  }
  return request;
}

}  // namespace

// Qt::Window makes this a separate window although it is a child of its owner; WA_DeleteOnClose
// destroys it when closed, so BuildPlanWindow finds none afterwards.
TFBuildPlan::TFBuildPlan(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("PlanConstruccion"));
  setAttribute(Qt::WA_DeleteOnClose);
  page_ = new QWidget(this);
  Raza = new QComboBox(this);
  Raza->setObjectName(QStringLiteral("Raza"));
  // Each item's data is its race index; Race() reads the data, while ShowRace sets the index to
  // the race, which holds because items are added in race order.
  for (int race = 0; race < kRaceCount; ++race) {
    Raza->addItem(QString::fromUtf8(kRaceTable.at(static_cast<std::size_t>(race)).menuCaption),
                  race);
  }
  // The tech levels on one row and the stock on another, each wrapping onto more rows
  // where the window is narrow.
  auto* techRow = new TFlowLayout;
  auto* stockRow = new TFlowLayout;
  // A box named by its caption's source text, and its label.
  auto box = [this](TFlowLayout& row, const char* caption, int least, int most, QLabel*& label) {
    auto* pair = new QWidget(this);
    label = new QLabel(pair);
    auto* spin = new QSpinBox(pair);
    spin->setRange(least, most);
    spin->setObjectName(QString::fromUtf8(caption));
    label->setBuddy(spin);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(spin);
    row.addWidget(pair);
    // Every value change, one per keystroke when typing, stores the whole starbase; ShowBase
    // blocks these signals while it fills the boxes.
    connect(spin, &QSpinBox::valueChanged, this, [this] { Changed(); });
    return spin;
  };
  for (int area = 0; area < kTechAreas; ++area) {
    const auto at = static_cast<std::size_t>(area);
    Tech.at(at) = box(*techRow, kTechBox.at(at), kLeastTech, kMostTech, techLabels_.at(at));
  }
  for (int field = 0; field < kStockBoxes; ++field) {
    const auto at = static_cast<std::size_t>(field);
    Stock.at(at) =
        box(*stockRow, kStockBox.at(at), 0, static_cast<int>(kMostStock), stockLabels_.at(at));
  }

  auto table = [this](const char* name, int columns) {
    auto* made = new QTableWidget(0, columns, this);
    made->setObjectName(QString::fromLatin1(name));
    // Tab moves focus out of the table instead of between its cells.
    made->setTabKeyNavigation(false);
    made->setWordWrap(false);
    made->setSelectionBehavior(QAbstractItemView::SelectRows);
    return made;
  };
  Lines = table("Lineas", kPlanLineColumns);
  Lines->verticalHeader()->hide();
  // AnyKeyPressed lets typing on a quantity cell start its edit; only the quantity cells are made
  // editable in FillLines.
  Lines->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  // itemChanged fires for every item change, including SetCell's own writes, which is why
  // FillLines blocks the table's signals and QuantityEdited checks the column.
  connect(Lines, &QTableWidget::itemChanged, this, &TFBuildPlan::QuantityEdited);
  Totals = table("Totales", kPlanTotalColumns);
  Totals->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Totals->setSelectionMode(QAbstractItemView::NoSelection);
  Totals->setFocusPolicy(Qt::NoFocus);
  LeftOut = new QLabel(this);
  LeftOut->setObjectName(QStringLiteral("FueraDeTotales"));
  LeftOut->setWordWrap(true);
  LeftOut->hide();

  auto button = [this](const char* name) {
    auto* made = new QPushButton(this);
    made->setObjectName(QString::fromLatin1(name));
    made->setAutoDefault(false);
    return made;
  };
  AddButton = button("Anadir");
  RemoveButton = button("Quitar");
  ImportButton = button("Importar");
  CsvButton = button("ExportarCSV");
  ImageButton = button("GuardarImagen");
  connect(AddButton, &QPushButton::clicked, this, [this] { Guarded([this] { Add(); }); });
  connect(RemoveButton, &QPushButton::clicked, this, [this] { Remove(); });
  connect(ImportButton, &QPushButton::clicked, this, [this] { Guarded([this] { Import(); }); });
  connect(CsvButton, &QPushButton::clicked, this, [this] { Guarded([this] { ExportCsv(); }); });
  connect(ImageButton, &QPushButton::clicked, this, [this] { SaveImage(WholePicture()); });

  removeAction_ = new QAction(this);
  removeAction_->setShortcut(QKeySequence::Delete);
  // With a widget context and the action added to Lines, Delete removes lines only while the table
  // has focus, so Delete in a spin box still edits its text; Copy works anywhere in the window.
  removeAction_->setShortcutContext(Qt::WidgetShortcut);
  connect(removeAction_, &QAction::triggered, this, [this] { Remove(); });
  Lines->addAction(removeAction_);
  copyAction_ = new QAction(this);
  copyAction_->setShortcut(QKeySequence::Copy);
  copyAction_->setShortcutContext(Qt::WindowShortcut);
  connect(copyAction_, &QAction::triggered, this, [this] { Copy(); });
  addAction(copyAction_);
  // Called only after every widget and action it sets texts on exists.
  Retranslate();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(AddButton);
  buttons->addWidget(RemoveButton);
  buttons->addStretch(1);
  buttons->addWidget(ImportButton);
  buttons->addWidget(CsvButton);
  buttons->addWidget(ImageButton);
  auto* base = new QVBoxLayout;
  base->addLayout(techRow);
  base->addLayout(stockRow);
  auto* top = new QHBoxLayout;
  top->addWidget(Raza, 0, Qt::AlignTop);
  top->addLayout(base, 1);
  auto* layout = new QVBoxLayout(page_);
  layout->addLayout(top);
  layout->addWidget(Lines, 1);
  layout->addWidget(Totals);
  layout->addWidget(LeftOut);
  layout->addLayout(buttons);
  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(0, 0, 0, 0);
  window->addWidget(page_);
  // Connected after the combo is filled, so the index change made by the first addItem does not
  // call ShowRace before the tables exist.
  connect(Raza, &QComboBox::currentIndexChanged, this, [this] { ShowRace(Race()); });

  // The combo already stands at race 0, so this loads plan 0, its starbase and its figures at
  // once.
  ShowRace(0);
  // Width is at least the lines' header length plus 40 so every column fits after Recompute sized
  // them; 200 more pixels of height give the lines room.
  PlaceAboveSheets(
      *this, QSize(std::max(layout->sizeHint().width(), Lines->horizontalHeader()->length() + 40),
                   layout->sizeHint().height() + 200));
}

// tr() serves the window's own texts and Tr() the arrays' source texts, both in the TFBuildPlan
// context.
void TFBuildPlan::Retranslate() {
  setWindowTitle(tr("Plan de construcción"));
  Raza->setAccessibleName(tr("Raza"));
  auto caption = [](QLabel& label, QSpinBox& spin, const char* text) {
    label.setText(Tr(text));
    spin.setAccessibleName(Tr(text));
  };
  for (std::size_t area = 0; area < kTechAreas; ++area) {
    caption(*techLabels_.at(area), *Tech.at(area), kTechBox.at(area));
  }
  for (std::size_t field = 0; field < kStockBoxes; ++field) {
    caption(*stockLabels_.at(field), *Stock.at(field), kStockBox.at(field));
  }
  Lines->setHorizontalHeaderLabels(Captions(kPlanLineColumn));
  Lines->setAccessibleName(tr("Líneas"));
  Totals->setHorizontalHeaderLabels(Captions(kPlanTotalColumn));
  Totals->setAccessibleName(tr("Totales"));
  AddButton->setText(tr("&Añadir..."));
  RemoveButton->setText(tr("&Quitar"));
  // The tooltip shows the Delete key's name as the platform writes it.
  RemoveButton->setToolTip(QKeySequence(QKeySequence::Delete).toString(QKeySequence::NativeText));
  ImportButton->setText(tr("Im&portar..."));
  ImportButton->setToolTip(
      tr("Añade a los planes los de un archivo de planes, como uno "
         "dañado que se guardó aparte"));
  CsvButton->setText(tr("Exportar &CSV..."));
  ImageButton->setText(tr("Guardar &imagen..."));
  removeAction_->setText(tr("Quitar"));
  copyAction_->setText(tr("Copiar"));
}

void TFBuildPlan::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    Retranslate();
    // The totals' captions and the lines' reasons and marks in the new words.
    Recompute();
  }
  QWidget::changeEvent(event);
}

int TFBuildPlan::Race() const {
  return Raza->currentData().toInt();
}

// Out-of-range races are ignored. When the combo shows another race, setting its index emits
// currentIndexChanged, which calls ShowRace again with the combo now matching, so the plan loads
// once; an already shown race is loaded again from the store and its boxes overwritten.
void TFBuildPlan::ShowRace(int race) {
  if (race < 0 || race >= kRaceCount) return;
  if (Race() != race) {
    Raza->setCurrentIndex(race);  // comes back here through the combo
    return;
  }
  plan_ = PlanStore().Plan(race);
  ShowBase();
  Recompute();
}

void TFBuildPlan::ShowBase() {
  for (int area = 0; area < kTechAreas; ++area) {
    QSpinBox& spin = *Tech.at(static_cast<std::size_t>(area));
    // Blocked so setValue does not call Changed: the first box set would otherwise store a
    // starbase built with the other boxes' stale values.
    const QSignalBlocker quiet(spin);
    spin.setValue(plan_.base.tech.at(static_cast<std::size_t>(area)));
  }
  for (int field = 0; field < kStockBoxes; ++field) {
    QSpinBox& spin = *Stock.at(static_cast<std::size_t>(field));
    const QSignalBlocker quiet(spin);
    // Stock values are 64-bit; setValue clamps anything outside the box's range of 0 to
    // kMostStock.
    spin.setValue(
        static_cast<int>(plan_.base.stock.*kStockField.at(static_cast<std::size_t>(field))));
  }
}

void TFBuildPlan::Edit(const std::function<void(TPlan&)>& change) {
  // The edit goes to the plan as kept now, never to the one shown: a name it held before a
  // rename, or a line another copy of the program changed since, is not written back.
  TPlan plan = PlanStore().Plan(Race());
  change(plan);
  PlanStore().SetPlan(Race(), plan);
  Reload();
}

// Reading the store again takes in changes made elsewhere, such as an import or a rename.
void TFBuildPlan::Reload() {
  plan_ = PlanStore().Plan(Race());
  // The boxes only where the kept starbase differs: a box being typed in keeps its text.
  if (plan_.base != ShownBase()) ShowBase();
  Recompute();
}

TStarbase TFBuildPlan::ShownBase() const {
  // Starts from a default TStarbase and sets only the fields the boxes show; each stock value
  // comes from an int box.
  TStarbase base;
  for (int area = 0; area < kTechAreas; ++area) {
    base.tech.at(static_cast<std::size_t>(area)) = Tech.at(static_cast<std::size_t>(area))->value();
  }
  for (int field = 0; field < kStockBoxes; ++field) {
    base.stock.*kStockField.at(static_cast<std::size_t>(field)) =
        Stock.at(static_cast<std::size_t>(field))->value();
  }
  return base;
}

void TFBuildPlan::Changed() {
  // The whole starbase from all boxes is stored, not only the box that changed.
  const TStarbase base = ShownBase();
  Edit([&base](TPlan& plan) { plan.base = base; });
}

void TFBuildPlan::Recompute() {
  TDesignStore& library = DesignStore();
  // Design names are resolved through the library at the time of this call, so renamed or removed
  // designs count as they are now.
  figures_ = PlanFigures(plan_, [&library](const QString& name) { return library.Find(name); });
  // Recorded so event() can tell whether the library changed since these figures were made.
  libraryChanges_ = library.Changes();
  FillLines();
  FillTotals();
}

void TFBuildPlan::FillLines() {
  // Blocks itemChanged so the table's own writes do not reach QuantityEdited.
  const QSignalBlocker quiet(Lines);
  Lines->setRowCount(static_cast<int>(plan_.lines.size()));
  const QColor greyed = palette().color(QPalette::Disabled, QPalette::Text);
  for (int row = 0; row < Lines->rowCount(); ++row) {
    const TPlanLine& line = plan_.lines.at(static_cast<std::size_t>(row));
    // figures_.lines is read with at() by row, so it needs one entry for each plan line.
    const TLineFigures& shown = figures_.lines.at(static_cast<std::size_t>(row));
    // A line with a reason is left out of the counts: its figure, tech and affordable cells stay
    // blank and the whole row is greyed.
    const bool counted = shown.reason.isEmpty();
    SetCell(*Lines, row, 0, line.design);
    QTableWidgetItem* quantity =
        SetCell(*Lines, row, kQuantityColumn, QString::number(line.quantity));
    // Set on every fill because SetCell gives new items no edit flag.
    quantity->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    const auto unit = SixFigures(shown.unit);
    const auto total = SixFigures(shown.line);
    for (std::size_t figure = 0; figure < unit.size(); ++figure) {
      // The line's figure, and each ship's where there are several.
      QString text;
      if (counted) {
        // For example, quantity 3 with a line MC of 300 and 100 per ship gives "300 (100 c/u)",
        // while quantity 1 gives just "300".
        text = line.quantity == 1
                   ? Number(total.at(figure))
                   : tr("%1 (%2 c/u)").arg(Number(total.at(figure)), Number(unit.at(figure)));
      }
      SetCell(*Lines, row, kFirstFigure + static_cast<int>(figure), text);
    }
    for (int area = 0; area < kTechAreas; ++area) {
      const int need = shown.needs.at(static_cast<std::size_t>(area));
      const bool above = shown.above.at(static_cast<std::size_t>(area));
      // A need of 0 shows as a blank cell; a level marked above the base gets the highlighted mark
      // naming the base's level, such as "Por encima de la base (5)".
      SetCell(*Lines, row, kFirstTech + area,
              counted && need > 0 ? QString::number(need) : QString(),
              above ? tr("Por encima de la base (%1)")
                          .arg(plan_.base.tech.at(static_cast<std::size_t>(area)))
                    : QString());
    }
    // An affordable count with no value shows as infinity, as the stock sets no limit.
    SetCell(*Lines, row, kAffordable,
            !counted           ? QString()
            : shown.affordable ? Number(*shown.affordable)
                               : QStringLiteral("∞"));
    SetCell(*Lines, row, kReason, shown.reason);
    const QBrush foreground = counted ? QBrush() : QBrush(greyed);
    for (int column = 0; column < kPlanLineColumns; ++column) {
      QTableWidgetItem* item = Lines->item(row, column);
      // Set only when different, for the same reason SetCell skips unchanged texts.
      if (item->foreground() != foreground) item->setForeground(foreground);
    }
  }
  // Every figure whole: a quantity changed makes its cells wider.
  Lines->resizeColumnsToContents();
}

void TFBuildPlan::FillTotals() {
  // The ships, each tech area, the total, the stock and what it lacks.
  const QStringList rows = QStringList{tr("Naves")} + Captions(kTechBox) +
                           QStringList{tr("Total"), tr("Disponible"), tr("Falta")};
  Totals->setRowCount(static_cast<int>(rows.size()));
  Totals->setVerticalHeaderLabels(rows);
  // Column 0 holds the levels text; columns 1 to 6 hold the six figures, blank where shown is
  // false and highlighted with a "Falta" tooltip where marked is true.
  auto costRow = [this](int row, const TPlanCost& cost, const QString& levels,
                        const std::array<bool, 6>& shown, const std::array<bool, 6>& marked) {
    SetCell(*Totals, row, 0, levels);
    const auto figures = SixFigures(cost);
    for (std::size_t figure = 0; figure < figures.size(); ++figure) {
      SetCell(*Totals, row, 1 + static_cast<int>(figure),
              shown.at(figure) ? Number(figures.at(figure)) : QString(),
              marked.at(figure) ? tr("Falta") : QString());
    }
  };
  constexpr std::array<bool, 6> kAll = {true, true, true, true, true, true};
  constexpr std::array<bool, 6> kNone = {};
  constexpr std::array<bool, 6> kMcOnly = {true, false, false, false, false, false};
  // MC and the three minerals, the figures the stock has counterparts for; ordnance MC and mass
  // stay blank in the stock rows.
  constexpr std::array<bool, 6> kStockFigures = {true, false, true, true, true, false};
  costRow(0, figures_.ships, QString(), kAll, kNone);
  for (int area = 0; area < kTechAreas; ++area) {
    const TTechStep& step = figures_.tech.at(static_cast<std::size_t>(area));
    TPlanCost cost;
    cost.mc = step.mc;
    // A step that raises the level shows both ends, such as "3 → 5"; otherwise only the current
    // level.
    costRow(1 + area, cost,
            step.to > step.from ? QStringLiteral("%1 → %2").arg(step.from).arg(step.to)
                                : QString::number(step.from),
            kMcOnly, kNone);
  }
  costRow(5, figures_.total, QString(), kAll, kNone);
  const TPlanCost& missing = figures_.missing;
  // The same marks go on the stock row and the missing row, so a short figure is highlighted in
  // both.
  const std::array<bool, 6> short_ = {missing.mc > 0,         false,
                                      missing.tritanium > 0,  missing.duranium > 0,
                                      missing.molybdenum > 0, false};
  costRow(6, figures_.available, QString(), kStockFigures, short_);
  costRow(7, missing, QString(), kStockFigures, short_);
  Totals->resizeColumnsToContents();
  const QString leftOut = LeftOutText(figures_);
  LeftOut->setText(leftOut);
  LeftOut->setVisible(!leftOut.isEmpty());
  // Every total in sight: the lines' table takes the room left.
  Totals->setFixedHeight(Totals->horizontalHeader()->sizeHint().height() +
                         Totals->verticalHeader()->length() + 2 * Totals->frameWidth());
}

// Text that is not a number changes nothing, but Edit still runs and Reload writes the kept
// quantity back over the typed text. Numbers are clamped, so 0 becomes 1, and every line of that
// design in the kept plan is changed, matched by name since its rows may differ from the ones
// shown.
void TFBuildPlan::QuantityEdited(QTableWidgetItem* item) {
  if (item->column() != kQuantityColumn) return;
  const std::size_t row = static_cast<std::size_t>(item->row());
  if (row >= plan_.lines.size()) return;
  bool number = false;
  const int typed = item->data(Qt::EditRole).toInt(&number);
  const QString design = plan_.lines[row].design;
  Edit([&](TPlan& plan) {
    for (TPlanLine& line : plan.lines) {
      if (line.design == design && number) line.quantity = std::clamp(typed, 1, kMostQuantity);
    }
  });
}

void TFBuildPlan::AddDesigns(int race, const QStringList& names) {
  // Shows the race first so that Race(), which Edit uses, is the given race.
  ShowRace(race);
  Edit([&names](TPlan& plan) {
    for (const QString& name : names) {
      // A name listed twice counts twice: {A, A} on a plan without A gives one line A with
      // quantity 2, since the second finds the line the first added.
      const auto there =
          std::find_if(plan.lines.begin(), plan.lines.end(),
                       [&name](const TPlanLine& line) { return line.design == name; });
      if (there == plan.lines.end()) {
        plan.lines.push_back({name, 1});
      } else {
        there->quantity = std::min(there->quantity + 1, kMostQuantity);
      }
    }
  });
}

void TFBuildPlan::Add() {
  QStringList names;
  // Only the current race's designs are offered; with none, a notice names the race and nothing
  // changes.
  for (const TDesign& design : DesignStore().Designs()) {
    if (design.race == Race()) names << design.name;
  }
  if (names.isEmpty()) {
    Dialogs().Notice(tr("La biblioteca no tiene diseños de %1.").arg(Raza->currentText()));
    return;
  }
  const std::optional<QString> chosen =
      Dialogs().ChooseItem(tr("Añadir al plan"), tr("Diseño:"), names);
  if (chosen) AddDesigns(Race(), {*chosen});
}

void TFBuildPlan::Remove() {
  std::vector<int> rows;
  // Takes the selected rows, or the current row when nothing is selected; rows past the plan's end
  // are skipped.
  for (const QModelIndex& index : Lines->selectionModel()->selectedRows())
    rows.push_back(index.row());
  if (rows.empty() && Lines->currentRow() >= 0) rows.push_back(Lines->currentRow());
  if (rows.empty()) return;
  QStringList designs;
  for (const int row : rows) {
    if (row < static_cast<int>(plan_.lines.size()))
      designs << plan_.lines.at(static_cast<std::size_t>(row)).design;
  }
  Edit([&designs](TPlan& plan) {
    // Removal goes by design name on the kept plan, so every line of a named design goes, wherever
    // it stands there.
    std::erase_if(plan.lines,
                  [&designs](const TPlanLine& line) { return designs.contains(line.design); });
  });
}

std::vector<QStringList> TFBuildPlan::Table() const {
  // The race's menu caption goes into the table that both the clipboard copy and the CSV export
  // write.
  return PlanTable(plan_, figures_,
                   QString::fromUtf8(kRaceTable.at(static_cast<std::size_t>(Race())).menuCaption));
}

void TFBuildPlan::Copy() const {
  QGuiApplication::clipboard()->setText(TabText(Table()));
}

void TFBuildPlan::Import() {
  const std::optional<QString> path = Dialogs().OpenFile(PlansRequest());
  if (!path) return;
  // A plans file is small: anything larger is no plans file, and is not read into memory.
  constexpr qint64 kLargestFile = 16 * 1024 * 1024;
  QByteArray bytes;
  // The size is checked before reading, so a large file is never loaded.
  if (QFileInfo(*path).size() > kLargestFile || ReadKeptFile(*path, bytes) != TFileRead::Read) {
    Dialogs().Notice(tr("No se puede leer %1.").arg(NativePath(*path)));
    return;
  }
  const TPlansImport imported = PlanStore().Import(bytes);
  // Reloaded before checking the result, so the shown plan matches the store whatever the import
  // did.
  Reload();
  if (!imported.read) {
    Dialogs().Notice(tr("%1 no es un archivo de planes.").arg(NativePath(*path)));
    return;
  }
  // %n picks the plural form for the count of races and of new lines.
  QString text = imported.races == 0
                     ? tr("El archivo no añade nada a los planes.")
                     : tr("Razas cuyo plan cambia: %n.", "", imported.races) + QLatin1Char(' ') +
                           tr("Líneas nuevas: %n.", "", imported.lines);
  if (!imported.problems.isEmpty()) {
    // At most five problems are listed, joined by "; ", with an ellipsis when there are more.
    text += QStringLiteral("\n\n") +
            tr("Lo que no se pudo leer como estaba: %1")
                .arg(imported.problems.mid(0, 5).join(QStringLiteral("; ")) +
                     (imported.problems.size() > 5 ? QStringLiteral("…") : QString()));
  }
  Dialogs().Information(tr("Importar planes"), text);
}

void TFBuildPlan::ExportCsv() {
  const std::optional<QString> path = Dialogs().SaveFile(CsvRequest());
  if (!path) return;
  const TWriteFault fault = WriteKeptFile(*path, CsvText(Table()));
  // Only a failure is reported; a successful write stays silent.
  if (fault != TWriteFault::None) {
    Dialogs().Notice(tr("No se puede escribir %1: %2.").arg(NativePath(*path), FaultText(fault)));
  }
}

QPixmap TFBuildPlan::WholePicture() {
  // The page is drawn alone, made as large as its tables' contents for a moment: a child
  // window's size is its owner's business, so no window manager sees the change.
  const QRect shown = page_->geometry();
  // grow is the largest room either table still lacks; the totals count only for width, their
  // height being fixed already. Negative parts are dropped, so a grow of (-20, 50) adds only 50 in
  // height, and the loop stops once neither table needs more.
  for (int pass = 0; pass < 2; ++pass) {  // a scroll bar gone leaves room that counts
    QSize grow;
    for (const QTableWidget* table : {Lines, Totals}) {
      const QWidget& view = *table->viewport();
      grow = grow.expandedTo(
          QSize(table->horizontalHeader()->length() - view.width(),
                table == Lines ? table->verticalHeader()->length() - view.height() : 0));
    }
    if (grow.width() <= 0 && grow.height() <= 0) break;
    page_->resize(page_->size() + grow.expandedTo(QSize(0, 0)));
  }
  const QPixmap picture = page_->grab();
  // The page gets back its on-screen geometry as soon as it has been drawn.
  page_->setGeometry(shown);
  return picture;
}

bool TFBuildPlan::event(QEvent* event) {
  // Designs renamed, removed or saved while the window stood behind count as they are now.
  if (event->type() == QEvent::WindowActivate && DesignStore().Changes() != libraryChanges_) {
    Recompute();
  }
  return QWidget::event(event);
}

void TFBuildPlan::keyPressEvent(QKeyEvent* event) {
  // Escape without modifiers closes the window, which WA_DeleteOnClose then destroys; any other
  // key goes to QWidget.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

TFBuildPlan* BuildPlanWindow(const QWidget* owner) {
  // Searches only the owner's direct children; a null owner gives null.
  return owner != nullptr ? owner->findChild<TFBuildPlan*>(QString(), Qt::FindDirectChildrenOnly)
                          : nullptr;
}

TFBuildPlan* ShowBuildPlan(QWidget* owner, int race) {
  TFBuildPlan* plan = BuildPlanWindow(owner);
  // Created with owner as parent, so later calls find this same window; a race of -1 leaves the
  // shown race as it is.
  if (plan == nullptr) plan = new TFBuildPlan(owner);
  if (race >= 0) plan->ShowRace(race);
  BringToFront(*plan);
  return plan;
}
