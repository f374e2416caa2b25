/*
 * Lists the stored designs in a sortable, filterable table and runs commands on the selected rows.
 * DesignRows turns each design into a TDesignRow: it prices the design through the loaded data set
 * when its parts resolve, and otherwise falls back to the counts the design stores. TDesignsModel
 * holds those rows together with the store's change counter. TDesignFilter narrows the rows by
 * race and by a lower-case search over every cell. TFDesignLibrary builds one action and one
 * button per kCommands entry, and reloads the model while keeping the selection by name. It also
 * keeps a comparison window, which it refreshes whenever the data set changes.
 */
#include "UDesignLibrary.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <map>

#include "UBuildPlanWindow.h"
#include "UDesignCompare.h"
#include "catalogues/UCatalogues.h"
#include "designs/UBuildPlan.h"
#include "designs/UDesignExport.h"
#include "designs/UDesignStore.h"
#include "designs/UFitReach.h"
#include "designs/UKeptFile.h"
#include "designs/UPlanStore.h"
#include "sheet/URaceTable.h"
#include "sheet/URbase.h"
#include "sheet/USheetDesign.h"
#include "widgets/UDialogs.h"
#include "widgets/UWindowPlace.h"

// The captions stay source texts here and are translated only when headerData asks for them. Their
// order must match the column enum below, because the same index picks the caption, the figure
// slot and the shown bit.
const std::array<const char*, kDesignColumns> kDesignColumn = {
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Nombre"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Raza"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Casco"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Motores"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Cañones"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Lanzadores o hangares"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Munición"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Fuel"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Carga"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "MC"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "MC munición"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "MC con munición"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Tritanium"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Duranium"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Molybdenium"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Masa"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Alcance W9"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Nota"),
    QT_TRANSLATE_NOOP("TFDesignLibrary", "Falta")};

namespace {

// The texts of the library's tables and free functions, in the window's context.
QString Tr(const char* text) {
  return QCoreApplication::translate("TFDesignLibrary", text);
}

// The columns, in order.
namespace column {
// Each value is also a bit position in a row's shown mask and an index into its figures, so
// inserting a column means inserting it here and in kDesignColumn at the same place.
enum : std::uint8_t {
  kName,
  kRace,
  kHull,
  kEngines,
  kBeams,
  kLaunchers,
  kOrdnance,
  kFuel,
  kCargo,
  kMc,
  kOrdnanceMc,
  kWithOrdnanceMc,
  kTritanium,
  kDuranium,
  kMolybdenum,
  kMass,
  kRangeW9,
  kNote,
  kMissing,
};
}  // namespace column
// This ties the enum's length to kDesignColumns, so adding a column to only one of them fails to
// compile; it does not check that the two orders agree.
static_assert(column::kMissing == kDesignColumns - 1);

// Without a name the result is the bare number; with one, 4 and "X" give "4 x X".
QString Count(std::int64_t count, const QString& name) {
  return name.isEmpty() ? QString::number(count)
                        : QString::number(count) + QStringLiteral(" x ") + name;
}

// Wrapped as qlonglong so the proxy compares the column numerically: as text, 100 would sort
// before 9.
QVariant Figure(std::int64_t value) {
  return static_cast<qlonglong>(value);
}

// The role the table sorts by: each cell's figure or text, a range without limit above all.
constexpr int kSortRole = Qt::UserRole;

// The import's and export's file box: the folder and name last chosen kept, its texts in
// the language spoken now, and the name proposed too until a file is chosen.
TOpenFileRequest& FileRequest() {
  // Static, so the folder and name kept in it carry over from one import or export to the next.
  // The title and filter are set again on every call, so they follow the language spoken now.
  static TOpenFileRequest request;
  request.title = Tr(QT_TRANSLATE_NOOP("TFDesignLibrary", "Diseños"));
  request.filter =
      Tr(QT_TRANSLATE_NOOP("TFDesignLibrary", "Diseños (*.txt *.json);;Todos los archivos (*)"));
  // The default name is proposed only until a folder has been chosen. After that, the name last
  // used is left as it stands.
  if (request.initialDir.isEmpty()) {
    request.fileName = Tr(QT_TRANSLATE_NOOP("TFDesignLibrary", "disenos.txt"));
  }
  return request;
}

// One of the library's commands: its caption (with its access key, on the button and in
// the rows' menu; a source text of the context TFDesignLibrary), its name, its shortcut
// (Key_unknown: none), whether it acts on the rows (its keys then answer in the table
// only), what it runs and its button.
struct TLibraryCommand {
  const char* caption;
  const char* name;
  // Qt::Key_unknown means no shortcut; the constructor and Retranslate both skip the shortcut and
  // its tooltip then.
  QKeyCombination keys;
  // When true, the shortcut is scoped to the table and the action is not added to the window, so
  // Return or Delete typed in the search field does not act on a row.
  bool onRows;
  void (*run)(TFDesignLibrary&);
  // A pointer to the member that receives this command's button; the constructor fills it and
  // Retranslate labels it through it.
  QPushButton* TFDesignLibrary::*button;
};

// The order here is the order of the buttons and of the context menu, and Retranslate uses the
// same index into commands_. The constructor puts a stretch before Import, so Import and Export
// sit apart at the right.
const TLibraryCommand kCommands[] = {
    {QT_TRANSLATE_NOOP("TFDesignLibrary", "&Abrir"), "Abrir", QKeyCombination(Qt::Key_Return), true,
     [](TFDesignLibrary& library) { library.Open(); }, &TFDesignLibrary::OpenButton},
    {QT_TRANSLATE_NOOP("TFDesignLibrary", "&Renombrar..."), "Renombrar",
     QKeyCombination(Qt::Key_F2), true, [](TFDesignLibrary& library) { library.Rename(); },
     &TFDesignLibrary::RenameButton},
    {QT_TRANSLATE_NOOP("TFDesignLibrary", "&Nota..."), "Nota",
     QKeyCombination(Qt::SHIFT, Qt::Key_F2), true,
     [](TFDesignLibrary& library) { library.EditNote(); }, &TFDesignLibrary::NoteButton},
    {QT_TRANSLATE_NOOP("TFDesignLibrary", "D&uplicar..."), "Duplicar",
     QKeyCombination(Qt::CTRL, Qt::Key_U), false,
     [](TFDesignLibrary& library) { library.Duplicate(); }, &TFDesignLibrary::DuplicateButton},
    {QT_TRANSLATE_NOOP("TFDesignLibrary", "&Comparar"), "Comparar",
     QKeyCombination(Qt::CTRL, Qt::Key_K), false,
     [](TFDesignLibrary& library) { library.Compare(); }, &TFDesignLibrary::CompareButton},
    {QT_TRANSLATE_NOOP("TFDesignLibrary", "&Planificar"), "Planificar",
     QKeyCombination(Qt::Key_unknown), false, [](TFDesignLibrary& library) { library.Plan(); },
     &TFDesignLibrary::PlanButton},
    {QT_TRANSLATE_NOOP("TFDesignLibrary", "&Borrar"), "Borrar", QKeyCombination(Qt::Key_Delete),
     true, [](TFDesignLibrary& library) { library.Remove(); }, &TFDesignLibrary::RemoveButton},
    {QT_TRANSLATE_NOOP("TFDesignLibrary", "&Importar..."), "Importar",
     QKeyCombination(Qt::Key_unknown), false,
     [](TFDesignLibrary& library) {
       // The table is reloaded right after the import, so the new designs show without waiting for
       // the window to be reactivated.
       ImportDesigns();
       library.Reload();
     },
     &TFDesignLibrary::ImportButton},
    {QT_TRANSLATE_NOOP("TFDesignLibrary", "&Exportar..."), "Exportar",
     QKeyCombination(Qt::Key_unknown), false,
     [](TFDesignLibrary& library) { ExportDesigns(library.SelectedNames()); },
     &TFDesignLibrary::ExportButton},
};

}  // namespace

namespace {

// A row's text or figure of a column, which then has a value.
void SetText(TDesignRow& row, QString TDesignRow::*field, int column, const QString& text) {
  row.*field = text;
  // Marks the column as having a value; Cell returns an empty QVariant for every unmarked column,
  // so an unpriced design shows blank cells rather than zeros.
  row.shown |= 1U << column;
}

void SetFigure(TDesignRow& row, int column, std::int64_t value) {
  // at() throws on a column outside the array rather than writing past it.
  row.figures.at(static_cast<std::size_t>(column)) = value;
  row.shown |= 1U << column;
}

}  // namespace

QVariant TDesignRow::Cell(int column) const {
  // The result is empty for a column out of range and for any column not marked in shown. Text
  // columns read the row's strings, and the rest read figures.
  if (column < 0 || column >= kDesignColumns || (shown & (1U << column)) == 0) return {};
  switch (column) {
    case column::kName:
      return design.name;
    case column::kRace:
      return race;
    case column::kHull:
      return design.hull;
    case column::kEngines:
      return engines;
    case column::kBeams:
      return beams;
    case column::kLaunchers:
      return launchers;
    case column::kNote:
      return design.note;
    case column::kMissing:
      return reason;
    case column::kRangeW9:
      // An unlimited range shows the words instead of its stored figure.
      if (unlimitedRange) return Tr(QT_TRANSLATE_NOOP("TFDesignLibrary", "sin límite"));
      return Figure(figures.at(static_cast<std::size_t>(column)));
    default:
      return Figure(figures.at(static_cast<std::size_t>(column)));
  }
}

QVariant TDesignRow::SortKey(int column) const {
  // An unlimited range sorts as the largest int64, so in ascending order it comes after every
  // finite range; any other cell sorts by what it shows.
  if (column == column::kRangeW9 && unlimitedRange && (shown & (1U << column)) != 0) {
    return Figure(std::numeric_limits<std::int64_t>::max());
  }
  return Cell(column);
}

// Builds one row per design, in the order given; the table's sorting happens later in the proxy.
std::vector<TDesignRow> DesignRows(const std::vector<TDesign>& designs) {
  std::vector<TDesignRow> rows;
  rows.reserve(designs.size());
  // The data set index is built once and shared by every design's resolution.
  const TDataSetIndex names = DataSetIndex();
  // Race captions are read once; the clamp makes an out-of-range race show the first or last
  // caption instead of failing at at().
  std::array<QString, kRaceCount> races;
  for (int race = 0; race < kRaceCount; ++race) {
    races.at(static_cast<std::size_t>(race)) =
        QString::fromUtf8(kRaceTable.at(static_cast<std::size_t>(race)).menuCaption);
  }
  // These columns always have a value, whether or not the data set can price the design.
  constexpr std::uint32_t kOwnFields = 1U << column::kName | 1U << column::kRace |
                                       1U << column::kHull | 1U << column::kNote |
                                       1U << column::kMissing;
  for (const TDesign& design : designs) {
    TDesignRow row;
    row.design = design;
    const TResolvedDesign where = ResolveDesign(design, names);
    // Any non-empty reason greys the row, becomes its tooltip and makes Open refuse the design.
    row.reason = where.Ok() ? DesignExcess(design, where.hullEntry) : where.missing;
    row.race = races.at(static_cast<std::size_t>(std::clamp(design.race, 0, kRaceCount - 1)));
    row.shown = kOwnFields;
    // What the design carries, in one form whether the data set can price it or not.
    std::optional<TShipFit> fit;
    TFitFigures figures;
    // fit is set only here, and it is dereferenced again only under the same where.Ok() test.
    if (where.Ok()) {
      fit = FitOfDesign(design, where);
      figures = fit->Figures();
    }
    const TFitCounts counts =
        where.Ok() ? CountsOf(figures) : StoredCounts(design, where.hullEntry);
    SetText(row, &TDesignRow::engines, column::kEngines,
            counts.engines ? Count(*counts.engines, design.engine.name) : design.engine.name);
    // Beams are always marked shown, so a design without beams gets an empty text.
    SetText(row, &TDesignRow::beams, column::kBeams,
            counts.beams ? Count(*counts.beams, design.beam.name) : QString());
    // The launchers column is set only for bays or launchers; otherwise its bit stays clear and
    // the cell is blank. Bays take precedence when both are present.
    if (counts.bays) {
      // The cast gives the int count that the plural form of translate needs.
      const int bays = static_cast<int>(*counts.bays);  // a 16-bit figure
      SetText(row, &TDesignRow::launchers, column::kLaunchers,
              QCoreApplication::translate("TFDesignLibrary", "%n hangares", "", bays));
    } else if (counts.launchers) {
      SetText(row, &TDesignRow::launchers, column::kLaunchers,
              Count(*counts.launchers, design.torpedo.name));
    }
    // Torpedoes take precedence over fighters, and 0 stands where neither is counted; for example,
    // no torpedoes and 40 fighters give 40.
    SetFigure(row, column::kOrdnance, counts.torpedoes.value_or(counts.fighters.value_or(0)));
    SetFigure(row, column::kFuel, counts.fuel);
    SetFigure(row, column::kCargo, counts.cargo);
    // Costs, mass and range exist only for a priced design; for any other design these columns
    // stay unmarked and blank.
    if (where.Ok()) {
      const TResources& total = figures.totals.total;
      SetFigure(row, column::kMc, total.mc);
      SetFigure(row, column::kOrdnanceMc, figures.totals.ordnanceCost);
      SetFigure(row, column::kWithOrdnanceMc, total.mc + figures.totals.ordnanceCost);
      SetFigure(row, column::kDuranium, total.duranium);
      SetFigure(row, column::kTritanium, total.tritanium);
      SetFigure(row, column::kMolybdenum, total.molybdenum);
      SetFigure(row, column::kMass, total.mass);
      const TRange range = FullTankRange(ReachOf(*fit), kWarps);
      row.unlimitedRange = range.unlimited;
      // The figure is stored even when the range is unlimited; Cell then shows words, and SortKey
      // sorts the cell last.
      SetFigure(row, column::kRangeW9, range.lightYears);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void TDesignsModel::Refresh() {
  // The reset drops the views' selection and indexes; TFDesignLibrary::Reload saves them by name
  // beforehand and sets them again afterwards.
  beginResetModel();
  rows_ = DesignRows(DesignStore().Designs());
  // The store's change counter is recorded together with the rows, so Stale can tell when they
  // fall behind the store.
  changes_ = DesignStore().Changes();
  endResetModel();
}

bool TDesignsModel::Stale() const {
  return changes_ != DesignStore().Changes();
}

int TDesignsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TDesignsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kDesignColumns;
}

QVariant TDesignsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const TDesignRow& row = Row(index.row());
  switch (role) {
    // Foreground and tooltip both depend on the reason: rows with one are drawn in the disabled
    // text colour and explain why on hover.
    case Qt::DisplayRole:
      return row.Cell(index.column());
    case kSortRole:
      return row.SortKey(index.column());
    case Qt::ForegroundRole:
      if (!row.reason.isEmpty())
        return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
      return {};
    case Qt::ToolTipRole:
      return row.reason.isEmpty() ? QVariant() : QVariant(row.reason);
    default:
      return {};
  }
}

QVariant TDesignsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display captions are given; the vertical header is hidden by the window.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kDesignColumns) {
    return {};
  }
  // Translated on every request, so emitting headerDataChanged is enough to show a new language.
  return Tr(kDesignColumn.at(static_cast<std::size_t>(section)));
}

void TDesignFilter::SetRace(int race) {
  // Race -1, the combo's first item, accepts every race.
  race_ = race;
  invalidateRowsFilter();
}

void TDesignFilter::SetSearch(const QString& text) {
  // Matching is a case-insensitive substring test on the trimmed text; for example, "  ABC " finds
  // a cell reading "xabcy".
  search_ = text.trimmed().toLower();
  invalidateRowsFilter();
}

// Built on first use and cached in the row, then discarded when Refresh rebuilds the rows. Cells
// are joined by tabs, so a search text without a tab never matches across two neighbouring cells.
const QString& TDesignsModel::SearchText(int row) const {
  const TDesignRow& fila = Row(row);
  if (fila.search.isNull()) {
    QStringList texts;
    for (int column = 0; column < kDesignColumns; ++column) texts << fila.Cell(column).toString();
    fila.search = texts.join(QLatin1Char('\t')).toLower();
  }
  return fila.search;
}

bool TDesignFilter::filterAcceptsRow(int row, const QModelIndex& /*parent*/) const {
  const auto* model = static_cast<const TDesignsModel*>(sourceModel());
  // row is a source model row, since the filter runs before any view mapping; the race test is
  // cheaper, so it runs before the search.
  if (race_ >= 0 && model->Row(row).design.race != race_) return false;
  return search_.isEmpty() || model->SearchText(row).contains(search_);
}

TFDesignLibrary::TFDesignLibrary(TOpenRace openRace, QWidget* parent)
    : QWidget(parent, Qt::Window), openRace_(std::move(openRace)) {
  setObjectName(QStringLiteral("Disenos"));
  setAttribute(Qt::WA_DeleteOnClose);
  Raza = new QComboBox(this);
  Raza->setObjectName(QStringLiteral("Raza"));
  // The data is a race index, or -1 for every race; this item's text is set by Retranslate.
  Raza->addItem(QString(), -1);  // every race
  for (int race = 0; race < kRaceCount; ++race) {
    Raza->addItem(QString::fromUtf8(kRaceTable.at(static_cast<std::size_t>(race)).menuCaption),
                  race);
  }
  Find = new QLineEdit(this);
  Find->setObjectName(QStringLiteral("Buscar"));
  // The clear button shows over text only: it is made with the first text, since finding
  // its icon in the desktop's theme would take a good part of the window's first opening.
  connect(
      Find, &QLineEdit::textChanged, this, [this] { Find->setClearButtonEnabled(true); },
      Qt::SingleShotConnection);
  // Watched so that Down or Enter in the search field jumps to the first design found.
  Find->installEventFilter(this);
  Model = new TDesignsModel(this);
  Sorting = new TDesignFilter(this);
  Sorting->setSourceModel(Model);
  // The sort uses kSortRole, so numbers compare as numbers and an unlimited range sorts last.
  Sorting->setSortRole(kSortRole);
  Table = new QTableView(this);
  Table->setObjectName(QStringLiteral("Tabla"));
  Table->setModel(Sorting);
  Table->setSortingEnabled(true);
  // Column -1 keeps the store's order until a header is clicked.
  Table->sortByColumn(-1, Qt::AscendingOrder);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves on to the buttons, as in any form.
  Table->setTabKeyNavigation(false);
  Table->verticalHeader()->hide();
  Table->horizontalHeader()->setStretchLastSection(true);
  Table->installEventFilter(this);
  // The right-click menu lists the actions added to the table, which here means every command.
  Table->setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* buttons = new QHBoxLayout;
  for (const TLibraryCommand& command : kCommands) {
    auto* action = new QAction(this);
    commands_.push_back(action);
    action->setObjectName(QString::fromLatin1(command.name));
    if (command.keys.key() != Qt::Key_unknown) {
      action->setShortcut(QKeySequence(command.keys));
      // Row commands answer only while the table has focus; the others answer anywhere in the
      // window.
      action->setShortcutContext(command.onRows ? Qt::WidgetShortcut : Qt::WindowShortcut);
    }
    if (!command.onRows) addAction(action);
    Table->addAction(action);  // the rows' right-click menu
    const auto run = command.run;
    connect(action, &QAction::triggered, this, [this, run] { Guarded([&] { run(*this); }); });
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(command.name));
    button->setAutoDefault(false);
    // A button click triggers its action, so the button, the shortcut and the menu all share one
    // handler.
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    this->*command.button = button;
    if (command.button == &TFDesignLibrary::ImportButton) buttons->addStretch(1);
    buttons->addWidget(button);
  }
  // The standard Find key (Ctrl+F) focuses the search field and selects its text, so typing
  // replaces the old search.
  search_ = new QAction(this);
  search_->setShortcut(QKeySequence::Find);
  connect(search_, &QAction::triggered, this, [this] {
    Find->setFocus(Qt::ShortcutFocusReason);
    Find->selectAll();
  });
  addAction(search_);
  // Called after every action and button exists, since it labels each one of them.
  Retranslate();

  auto* filters = new QHBoxLayout;
  filters->addWidget(Raza);
  filters->addWidget(Find, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addWidget(Table, 1);
  layout->addLayout(buttons);

  connect(Raza, &QComboBox::currentIndexChanged, this,
          [this] { Sorting->SetRace(Raza->currentData().toInt()); });
  connect(Find, &QLineEdit::textChanged, Sorting, &TDesignFilter::SetSearch);
  connect(Table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    // A double click on the note column edits the note; anywhere else it opens the design.
    Guarded([&] { index.column() == column::kNote ? EditNote() : Open(); });
  });
  Table->setWordWrap(false);
  // Widths from the first rows only: measuring thousands of rows would slow the opening.
  Table->horizontalHeader()->setResizeContentsPrecision(100);
  // The rows are loaded before the columns are sized, so the widths fit real contents.
  Reload();
  Table->resizeColumnsToContents();
  // Every column where the screen has room for them; else the table scrolls.
  const int wanted = Table->horizontalHeader()->length() +
                     Table->verticalScrollBar()->sizeHint().width() + 2 * Table->frameWidth() +
                     layout->contentsMargins().left() + layout->contentsMargins().right();
  PlaceAboveSheets(*this, QSize(std::max(wanted, layout->sizeHint().width()), 440));
  // The keys go to the table, on its first design.
  Table->setFocus();
  if (Sorting->rowCount() > 0) {
    // Only the current index is set, not a selection, so Return opens the first design without
    // marking it as selected.
    Table->selectionModel()->setCurrentIndex(Sorting->index(0, 0), QItemSelectionModel::NoUpdate);
  }
}

void TFDesignLibrary::Retranslate() {
  setWindowTitle(tr("Diseños", "the library window's title"));
  Raza->setAccessibleName(tr("Raza"));
  Raza->setItemText(0, tr("Todas las razas"));
  Find->setPlaceholderText(tr("Buscar (Ctrl+F)"));
  Find->setAccessibleName(tr("Buscar"));
  search_->setText(tr("Buscar"));
  for (std::size_t at = 0; at < std::size(kCommands); ++at) {
    const TLibraryCommand& command = kCommands[at];
    const QString caption = Tr(command.caption);
    commands_.at(at)->setText(caption);
    QPushButton& button = *(this->*command.button);
    button.setText(caption);
    if (command.keys.key() != Qt::Key_unknown) {
      button.setToolTip(QKeySequence(command.keys).toString(QKeySequence::NativeText));
    }
  }
  // Makes the view ask headerData again, which translates the captions into the new language.
  emit Model->headerDataChanged(Qt::Horizontal, 0, kDesignColumns - 1);
}

void TFDesignLibrary::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    Retranslate();
    // The rows' own words (a carrier's bays, why a design cannot be shown) read again; the
    // columns fit the new captions.
    Reload();
    Table->resizeColumnsToContents();
  }
  QWidget::changeEvent(event);
}

void TFDesignLibrary::Reload() {
  // Selection and current row are saved by name, because the model reset invalidates every index.
  // Names no longer shown simply drop out of the restored selection.
  const QStringList selected = SelectedNames();
  const TDesignRow* current = Actual();
  const QString currentName = current != nullptr ? current->design.name : QString();
  Model->Refresh();
  QItemSelection selection;
  // When nothing was selected, the loop stops at once.
  for (int row = 0; !selected.isEmpty() && row < Sorting->rowCount(); ++row) {
    if (selected.contains(Sorting->index(row, column::kName).data().toString())) {
      selection.select(Sorting->index(row, 0), Sorting->index(row, kDesignColumns - 1));
    }
  }
  Table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  if (const int row = ViewRow(currentName); row >= 0) {
    // NoUpdate restores the keyboard position without touching the selection just set.
    Table->selectionModel()->setCurrentIndex(Sorting->index(row, 0), QItemSelectionModel::NoUpdate);
  }
}

void TFDesignLibrary::DataSetChanged() {
  Reload();
  // The comparison is refreshed as well, so it prices its designs on the newly loaded data set.
  if (compare_) compare_->Refresh();
}

int TFDesignLibrary::ViewRow(const QString& name) const {
  // Returns the row in the filtered and sorted view, or -1 for an empty name or a design that is
  // filtered out.
  for (int row = 0; !name.isEmpty() && row < Sorting->rowCount(); ++row) {
    if (Sorting->index(row, column::kName).data().toString() == name) return row;
  }
  return -1;
}

bool TFDesignLibrary::SelectDesign(const QString& name) {
  const int row = ViewRow(name);
  if (row >= 0) SelectRow(row);
  return row >= 0;
}

void TFDesignLibrary::SelectRow(int row) {
  const QModelIndex index = Sorting->index(row, 0);
  Table->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  Table->scrollTo(index);
}

bool TFDesignLibrary::event(QEvent* event) {
  // Designs saved from a sheet while the window stood behind are shown when it comes back.
  if (event->type() == QEvent::WindowActivate && Model->Stale()) Reload();
  return QWidget::event(event);
}

bool TFDesignLibrary::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // Only the keypad's Enter is handled here; Return already reaches the Abrir command through its
  // table shortcut.
  if (watched == Table && key == Qt::Key_Enter) {
    Open();  // the keypad's Enter, as Return
    return true;
  }
  // Down or Enter in the search field goes to the first design found.
  if (watched == Find && (enter || key == Qt::Key_Down) && Sorting->rowCount() > 0) {
    // Focus moves before the selection, so the keys that follow go to the table.
    Table->setFocus(Qt::OtherFocusReason);
    SelectRow(0);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TFDesignLibrary::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

QStringList TFDesignLibrary::SelectedNames() const {
  // Names are listed in view order, and rows hidden by the filter are never included even if they
  // were selected earlier.
  QStringList names;
  for (int row = 0; row < Sorting->rowCount(); ++row) {
    if (Table->selectionModel()->isRowSelected(row, QModelIndex())) {
      names << Sorting->index(row, column::kName).data().toString();
    }
  }
  return names;
}

const TDesignRow* TFDesignLibrary::Actual() const {
  // Uses the current index, or else the first selected row, mapped through the proxy. The pointer
  // stays valid only until the next Refresh.
  QModelIndex current = Table->currentIndex();
  if (!current.isValid()) {
    const QModelIndexList rows = Table->selectionModel()->selectedRows();
    if (rows.isEmpty()) return nullptr;
    current = rows.front();
  }
  return &Model->Row(Sorting->mapToSource(current).row());
}

void TFDesignLibrary::Open() {
  const TDesignRow* row = Actual();
  if (row == nullptr) return;
  // A design with a reason is refused with that reason, instead of being handed to a sheet.
  if (!row->reason.isEmpty()) {
    Dialogs().Notice(tr("No se puede abrir el diseño «%1»: %2").arg(row->design.name, row->reason));
    return;
  }
  OpenDesign(row->design, openRace_);
}

void TFDesignLibrary::Rename() {
  const TDesignRow* row = Actual();
  if (row == nullptr) return;
  const QString from = row->design.name;
  const std::optional<QString> to =
      Dialogs().AskText(tr("Renombrar diseño"), tr("Nombre nuevo:"), from);
  // Cancelling, entering a blank name or entering the same name leaves the design as it was; the
  // table is still reloaded and the old name reselected.
  const QString name = to ? to->trimmed() : QString();
  QString shown = from;
  if (!name.isEmpty() && name != from) {
    if (DesignStore().Find(name) != nullptr) {
      Dialogs().Notice(tr("Ya hay un diseño «%1».").arg(name));
    } else if (DesignStore().Rename(from, name)) {
      shown = name;
      // Plans are renamed only after the store accepted the new name, so their lines keep pointing
      // at an existing design.
      PlanStore().RenameDesign(from, name);
      // An open plan shows the new name at once, and its next edit keeps it.
      if (TFBuildPlan* plan = BuildPlanWindow(PlanOwner())) plan->Reload();
    }
  }
  Reload();
  SelectDesign(shown);
}

void TFDesignLibrary::EditNote() {
  const TDesignRow* row = Actual();
  if (row == nullptr) return;
  // A copy is taken because Reload replaces the rows, leaving the row pointer dangling.
  TDesign design = row->design;
  const std::optional<QString> note =
      Dialogs().AskText(tr("Nota del diseño"), tr("Nota de «%1»:").arg(design.name), design.note);
  // Only a changed note is saved; a cancelled dialog or the same text leaves the store untouched.
  if (note && *note != design.note) {
    design.note = *note;
    DesignStore().Save(design);
    Reload();
  }
  SelectDesign(design.name);
}

void TFDesignLibrary::Remove() {
  const QStringList names = SelectedNames();
  if (names.isEmpty()) return;
  const QString text = names.size() == 1 ? tr("¿Borrar el diseño «%1»?").arg(names.front())
                                         : tr("¿Borrar los %n diseños seleccionados?", "",
                                              static_cast<int>(names.size()));
  // The plans that use them are named: their lines stay, counted no more.
  QStringList plans;
  // Each plan line lists the race's caption and the selected designs that plan uses, each in
  // guillemets.
  for (const TPlanUse& use : PlanStore().Uses(names)) {
    QStringList designs;
    for (const QString& name : use.designs) designs << QStringLiteral("«%1»").arg(name);
    plans << tr("Plan de %1: %2")
                 .arg(QString::fromUtf8(
                          kRaceTable.at(static_cast<std::size_t>(use.race)).menuCaption),
                      designs.join(QStringLiteral(", ")));
  }
  const QString used =
      plans.isEmpty()
          ? QString()
          : QStringLiteral("\n\n") +
                (names.size() == 1 ? tr("Planes de construcción que lo usan (sus líneas "
                                        "seguirán en ellos, sin contar en los totales):")
                                   : tr("Planes de construcción que los usan (sus líneas "
                                        "seguirán en ellos, sin contar en los totales):")) +
                QLatin1Char('\n') + plans.join(QLatin1Char('\n'));
  if (!Dialogs().Question(tr("Borrar diseños"), text + used)) return;
  DesignStore().Remove(names);
  Reload();
  // An open plan says at once which of its lines count no more, and why.
  if (TFBuildPlan* plan = BuildPlanWindow(PlanOwner())) plan->Recompute();
}

void TFDesignLibrary::Duplicate() {
  const TDesignRow* row = Actual();
  if (row == nullptr) return;
  const std::optional<QString> name = Dialogs().AskText(
      tr("Duplicar diseño"), tr("Nombre de la copia:"), DesignStore().FreeName(row->design.name));
  if (!name || name->trimmed().isEmpty()) return;
  if (DesignStore().Find(name->trimmed()) != nullptr) {
    Dialogs().Notice(tr("Ya hay un diseño «%1».").arg(name->trimmed()));
    return;
  }
  TDesign copy = row->design;
  copy.name = name->trimmed();
  // A null creation time is stored on the copy rather than the original's time.
  copy.created = QDateTime();
  DesignStore().Save(copy);
  Reload();
  SelectDesign(copy.name);
}

void TFDesignLibrary::Compare() {
  const QStringList names = SelectedNames();
  // With fewer than 2 or more than 5 selected, an open comparison is brought forward; otherwise
  // the user is told how many designs to select.
  if (names.size() < 2 || names.size() > 5) {
    if (compare_) {
      BringToFront(*compare_);
    } else {
      Dialogs().Notice(tr("Seleccione de 2 a 5 diseños para compararlos."));
    }
    return;
  }
  std::vector<TDesign> designs;
  for (const QString& name : names) {
    // Names missing from the store are skipped, so the comparison can receive fewer designs than
    // were selected.
    if (const TDesign* design = DesignStore().Find(name)) designs.push_back(*design);
  }
  if (compare_) {
    compare_->SetDesigns(designs);
  } else {
    compare_ = new TFDesignCompare(designs, this);
  }
  BringToFront(*compare_);
}

QWidget* TFDesignLibrary::PlanOwner() {
  return parentWidget() != nullptr ? parentWidget() : this;
}

void TFDesignLibrary::Plan() {
  const QStringList names = SelectedNames();
  if (names.isEmpty()) return;
  // Each race's designs to its own plan; the plan shown is the first design's race's.
  std::map<int, QStringList> byRace;
  int first = -1;
  for (const QString& name : names) {
    if (const TDesign* design = DesignStore().Find(name)) {
      byRace[design->race] << name;
      if (first < 0) first = design->race;
    }
  }
  TFBuildPlan* plan = ShowBuildPlan(PlanOwner(), first);
  for (const auto& [race, designs] : byRace) plan->AddDesigns(race, designs);
  plan->ShowRace(first);
}

void OpenDesign(const TDesign& design, const TFDesignLibrary::TOpenRace& openRace) {
  // Nothing happens without a callback or when the callback gives no sheet.
  TFFichaBase* sheet = openRace ? openRace(design.race) : nullptr;
  if (sheet == nullptr) return;
  // A non-empty result from SetDesign is shown as the reason the design could not be opened.
  const QString why = SetDesign(*sheet, design);
  if (!why.isEmpty()) {
    Dialogs().Notice(
        Tr(QT_TRANSLATE_NOOP("TFDesignLibrary", "No se puede abrir el diseño «%1»: %2"))
            .arg(design.name, why));
  }
}

void ImportDesigns() {
  const std::optional<QString> path = Dialogs().OpenFile(FileRequest());
  if (!path) return;
  QFile file(*path);
  if (!file.open(QIODevice::ReadOnly)) {
    Dialogs().Notice(Tr(QT_TRANSLATE_NOOP("TFDesignLibrary", "No se puede leer %1.")).arg(*path));
    return;
  }
  // Read whole or not at all: a file cut short could give designs cut short.
  constexpr qint64 kLargestFile = 64 * 1024 * 1024;
  if (file.size() > kLargestFile) {
    Dialogs().Notice(Tr(QT_TRANSLATE_NOOP("TFDesignLibrary",
                                          "%1 es demasiado grande para ser un archivo de diseños."))
                         .arg(*path));
    return;
  }
  const QByteArray bytes = file.readAll();
  // A read error or a short read rejects the whole file, so no partial designs are imported.
  if (file.error() != QFileDevice::NoError || bytes.size() < file.size()) {
    Dialogs().Notice(Tr(QT_TRANSLATE_NOOP("TFDesignLibrary", "No se puede leer %1.")).arg(*path));
    return;
  }
  // The import report is shown whatever the outcome, with a summary and a list of details.
  const TImportOutcome outcome = ImportInto(DesignStore(), bytes, Empires());
  const TImportReport report = ImportReport(outcome);
  Dialogs().Report(Tr(QT_TRANSLATE_NOOP("TFDesignLibrary", "Importar diseños")), report.summary,
                   report.list);
}

bool ExportDesigns(const QStringList& names) {
  std::vector<TDesign> designs;
  for (const TDesign& design : DesignStore().Designs()) {
    // An empty list of names exports every design in the store.
    if (names.isEmpty() || names.contains(design.name)) designs.push_back(design);
  }
  const std::optional<QString> path = Dialogs().SaveFile(FileRequest());
  if (!path) return false;
  // The text is written as UTF-8; any write fault is reported with the native form of the path,
  // and the export returns false.
  const TWriteFault fault = WriteKeptFile(*path, ExportText(designs, EmpireNames()).toUtf8());
  if (fault != TWriteFault::None) {
    Dialogs().Notice(Tr(QT_TRANSLATE_NOOP("TFDesignLibrary", "No se puede escribir %1: %2."))
                         .arg(NativePath(*path), FaultText(fault)));
    return false;
  }
  return true;
}
