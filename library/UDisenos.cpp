/*
 * Builds the design library window and its commands. FilasDisenos turns each saved design into a
 * row of display cells, plus a reason when the loaded data cannot show it. TDisenosModel serves
 * those rows to TFiltroDisenos, which filters and sorts them for the table. TFDisenos connects the
 * race box, search field, buttons and shortcuts to commands that change the library through
 * Biblioteca() and then call Refrescar. Refrescar rebuilds every row and selects again, by name,
 * what was selected before. Opening, importing and exporting are free functions at the end that
 * report their outcome through Dialogs().
 */
#include "UDisenos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>

#include "UComparar.h"
#include "catalogues/UCatalogues.h"
#include "designs/UBiblioteca.h"
#include "designs/UExportar.h"
#include "sheet/UFichaDiseno.h"
#include "sheet/URaceTable.h"
#include "sheet/URbase.h"
#include "shell/UDialogs.h"

// Captions by column index. The TColumna values and the numbered cells written in FilasDisenos
// rely on these positions: cell 9 is "MC", cell 13 is "Masa", cell 14 is "Nota".
const std::array<const char*, kColumnasDisenos> kColumnasDiseno = {
    "Nombre",      "Raza", "Casco", "Motores", "Cañones",  "Lanzadores o hangares",
    "Munición",    "Fuel", "Carga", "MC",      "Duranium", "Tritanium",
    "Molybdenium", "Masa", "Nota",  "Falta"};

namespace {

// Only the columns that the code reads or writes by name get a name here; kNota and kFalta are
// pinned to 14 and 15 to line up with their captions.
enum TColumna { kNombre = 0, kRaza, kCasco, kNota = 14, kFalta = 15 };

// Count(2, "Laser") gives "2 x Laser"; with an empty name it gives only "2".
QString Count(std::int64_t count, const QString& name) {
  return name.isEmpty() ? QString::number(count)
                        : QString::number(count) + QStringLiteral(" x ") + name;
}

// A single function-local static, built on first use and handed by reference to both the open and
// the save dialog, so import and export share one request.
TOpenFileRequest& FileRequest() {
  static TOpenFileRequest request{QStringLiteral("Diseños"),
                                  QStringLiteral("Diseños (*.txt);;Todos los archivos (*)"),
                                  QString(), QStringLiteral("disenos.txt")};
  return request;
}

}  // namespace

// Each design is resolved against the data index once, and that one result decides both the row's
// reason and which set of cells it gets.
std::vector<TFilaDiseno> FilasDisenos(const std::vector<TDiseno>& designs) {
  std::vector<TFilaDiseno> rows;
  rows.reserve(designs.size());
  const TIndiceDatos names = IndiceDatos();
  std::array<QString, kRaceCount> races;
  for (int race = 0; race < kRaceCount; ++race) {
    races.at(static_cast<std::size_t>(race)) =
        QString::fromUtf8(kRaceTable.at(static_cast<std::size_t>(race)).menuCaption);
  }
  for (const TDiseno& design : designs) {
    TFilaDiseno row;
    row.design = design;
    const TDisenoResuelto where = ResolverDiseno(design, names);
    // A failed resolution gives its missing text as the reason; a resolved design gets whatever
    // ExcesoDiseno returns for its hull entry. Any non-empty reason greys the row and stops it
    // from opening.
    row.reason = where.Ok() ? ExcesoDiseno(design, where.hullEntry) : where.missing;
    auto& cells = row.cells;
    cells[kNombre] = design.name;
    // The race is clamped before indexing the table. A race of -1 shows race 0's caption, and any
    // race at or above kRaceCount shows the last caption.
    cells[kRaza] = QString::fromUtf8(
        kRaceTable.at(static_cast<std::size_t>(std::clamp(design.race, 0, kRaceCount - 1)))
            .menuCaption);
    cells[kCasco] = design.hull;
    cells[kNota] = design.note;
    cells[kFalta] = row.reason;
    // Resolved designs show the loadout and totals computed on the data set. Unresolved ones fall
    // back to the fields stored in the design.
    if (where.Ok()) {
      const TCifrasDiseno figures = CifrasDiseno(design, where);
      const TLoadout& loadout = figures.loadout;
      cells[3] = Count(loadout.hull.engines, design.engine.name);
      // The beam cell stays empty when the hull has no beam mounts, whatever the design stores.
      cells[4] = loadout.hull.beamMounts > 0 ? Count(loadout.beams, design.beam.name) : QString();
      // Fighter bays win over launchers: a hull with bays shows "N hangares". A hull with neither
      // leaves cell 5 as an empty QVariant.
      if (loadout.hull.fighterBays > 0) {
        cells[5] = QStringLiteral("%1 hangares").arg(loadout.hull.fighterBays);
      } else if (loadout.hull.launchers > 0) {
        cells[5] = Count(loadout.launchers, design.torpedo.name);
      }
      // Figures are stored as qlonglong rather than text, so the proxy sorts them as numbers: 90
      // comes before 100, not after.
      cells[6] = static_cast<qlonglong>(loadout.ordnance);
      cells[7] = static_cast<qlonglong>(loadout.fuel);
      cells[8] = static_cast<qlonglong>(loadout.cargo);
      const TResources& total = figures.totals.total;
      cells[9] = static_cast<qlonglong>(total.mc);
      cells[10] = static_cast<qlonglong>(total.duranium);
      cells[11] = static_cast<qlonglong>(total.tritanium);
      cells[12] = static_cast<qlonglong>(total.molybdenum);
      cells[13] = static_cast<qlonglong>(total.mass);
    } else {
      // Without a resolution there are no costs, so cells 9 to 13 stay empty. The engine shows
      // only its name, because the engine count comes from the hull.
      cells[3] = design.engine.name;
      cells[4] = Count(design.beams, design.beam.name);
      cells[5] = Count(design.launchers, design.torpedo.name);
      cells[6] = static_cast<qlonglong>(design.ordnance);
      cells[7] = static_cast<qlonglong>(design.fuel);
      cells[8] = static_cast<qlonglong>(design.cargo);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void TDisenosModel::Refresh() {
  // A full reset drops the view's selection and current index. This is why Refrescar saves the
  // selected names before calling Refresh.
  beginResetModel();
  rows_ = FilasDisenos(Biblioteca().Disenos());
  endResetModel();
}

int TDisenosModel::rowCount(const QModelIndex& parent) const {
  // A flat table: only the invisible root has rows or columns.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TDisenosModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnasDisenos;
}

QVariant TDisenosModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const TFilaDiseno& row = Fila(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return row.cells.at(static_cast<std::size_t>(index.column()));
    case Qt::ForegroundRole:
      // Every cell of an unshowable row takes the palette's disabled text colour.
      if (!row.reason.isEmpty())
        return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
      return {};
    case Qt::ToolTipRole:
      // The reason appears as the tooltip on every cell of its row.
      return row.reason.isEmpty() ? QVariant() : QVariant(row.reason);
    default:
      return {};
  }
}

QVariant TDisenosModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kColumnasDisenos) {
    return {};
  }
  return QString::fromUtf8(kColumnasDiseno.at(static_cast<std::size_t>(section)));
}

// Only the note column is editable. Because the view uses NoEditTriggers, editing starts only from
// a double click on a note or from Shift+F2.
Qt::ItemFlags TDisenosModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.column() == kNota) flags |= Qt::ItemIsEditable;
  return flags;
}

// Saves through the library first, then copies back the design stored under that name so the row
// matches the library. Only the note cell is rewritten, and only that index is reported as
// changed.
bool TDisenosModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != kNota || role != Qt::EditRole) return false;
  TFilaDiseno& row = rows_.at(static_cast<std::size_t>(index.row()));
  TDiseno design = row.design;
  design.note = value.toString();
  Biblioteca().Guardar(design);
  if (const TDiseno* saved = Biblioteca().Buscar(design.name)) row.design = *saved;
  row.cells[kNota] = design.note;
  emit dataChanged(index, index);
  return true;
}

void TFiltroDisenos::SetRace(int race) {
  race_ = race;
  // Runs filterAcceptsRow again over every source row.
  invalidateRowsFilter();
}

void TFiltroDisenos::SetSearch(const QString& text) {
  // Trimmed and lowercased once, to match the lowercased row texts. A search of "  Laser " matches
  // a row whose cell reads "2 x LASER".
  search_ = text.trimmed().toLower();
  invalidateRowsFilter();
}

// Built lazily on the first search and cached in the mutable field until Refresh replaces the
// rows. Cells are joined with tabs, so a search without a tab cannot match across two adjacent
// cells.
const QString& TDisenosModel::Busqueda(int row) const {
  const TFilaDiseno& fila = Fila(row);
  if (fila.search.isNull()) {
    QStringList texts;
    for (const QVariant& cell : fila.cells) texts << cell.toString();
    fila.search = texts.join(QLatin1Char('\t')).toLower();
  }
  return fila.search;
}

bool TFiltroDisenos::filterAcceptsRow(int row, const QModelIndex& /*parent*/) const {
  const auto* model = static_cast<const TDisenosModel*>(sourceModel());
  // The race test runs first and skips the text search. A race_ of -1 (all races) accepts every
  // race.
  if (race_ >= 0 && model->Fila(row).design.race != race_) return false;
  return search_.isEmpty() || model->Busqueda(row).contains(search_);
}

TFDisenos::TFDisenos(TAbrirRaza abrirRaza, QWidget* parent)
    : QWidget(parent, Qt::Window), abrirRaza_(std::move(abrirRaza)) {
  setObjectName(QStringLiteral("Disenos"));
  setWindowTitle(QStringLiteral("Diseños"));
  setAttribute(Qt::WA_DeleteOnClose);
  Raza = new QComboBox(this);
  Raza->setObjectName(QStringLiteral("Raza"));
  Raza->setAccessibleName(QStringLiteral("Raza"));
  // Item data -1 reaches SetRace as "all races". The other items carry their race index.
  Raza->addItem(QStringLiteral("Todas las razas"), -1);
  for (int race = 0; race < kRaceCount; ++race) {
    Raza->addItem(QString::fromUtf8(kRaceTable.at(static_cast<std::size_t>(race)).menuCaption),
                  race);
  }
  Buscar = new QLineEdit(this);
  Buscar->setObjectName(QStringLiteral("Buscar"));
  Buscar->setPlaceholderText(QStringLiteral("Buscar"));
  Buscar->setAccessibleName(QStringLiteral("Buscar"));
  Buscar->setClearButtonEnabled(true);
  Modelo = new TDisenosModel(this);
  Orden = new TFiltroDisenos(this);
  Orden->setSourceModel(Modelo);
  // Sorting uses the same values the table displays: numbers compare as numbers, texts as strings.
  Orden->setSortRole(Qt::DisplayRole);
  Tabla = new QTableView(this);
  Tabla->setObjectName(QStringLiteral("Tabla"));
  Tabla->setModel(Orden);
  Tabla->setSortingEnabled(true);
  // Column -1 leaves the rows in library order until a header is clicked.
  Tabla->sortByColumn(-1, Qt::AscendingOrder);
  Tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
  Tabla->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Tabla->verticalHeader()->hide();
  Tabla->horizontalHeader()->setStretchLastSection(true);
  // Lets eventFilter take Return and Enter from the table.
  Tabla->installEventFilter(this);
  // Double click opens a design; on the note column it edits the note.
  Tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);

  auto button = [this](const char* text, const char* name) {
    auto* made = new QPushButton(QString::fromUtf8(text), this);
    made->setObjectName(QString::fromLatin1(name));
    // autoDefault is off, so Return does not press a button; it reaches the table's filter
    // instead.
    made->setAutoDefault(false);
    return made;
  };
  BotonAbrir = button("Abrir", "Abrir");
  BotonDuplicar = button("Duplicar", "Duplicar");
  BotonComparar = button("Comparar", "Comparar");
  BotonImportar = button("Importar...", "Importar");
  BotonExportar = button("Exportar...", "Exportar");

  auto* filters = new QHBoxLayout;
  filters->addWidget(Raza);
  filters->addWidget(Buscar, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* each :
       {BotonAbrir, BotonDuplicar, BotonComparar, BotonImportar, BotonExportar}) {
    buttons->addWidget(each);
  }
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addWidget(Tabla, 1);
  layout->addLayout(buttons);

  // Each command is attached to the window with WindowShortcut, so its key works from any child of
  // this window.
  auto action = [this](const char* name, const QKeySequence& keys, auto slot) {
    auto* made = new QAction(QString::fromUtf8(name), this);
    made->setShortcut(keys);
    made->setShortcutContext(Qt::WindowShortcut);
    connect(made, &QAction::triggered, this, slot);
    addAction(made);
    return made;
  };
  action("Renombrar", QKeySequence(Qt::Key_F2), [this] { Renombrar(); });
  action("Borrar", QKeySequence(QKeySequence::Delete), [this] { Borrar(); });
  action("Comparar", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { Comparar(); });
  action("Editar nota", QKeySequence(Qt::SHIFT | Qt::Key_F2), [this] {
    // Edits the note of the current row, whichever column is current.
    const QModelIndex current = Tabla->currentIndex();
    if (current.isValid()) Tabla->edit(current.siblingAtColumn(kNota));
  });

  connect(Raza, &QComboBox::currentIndexChanged, this,
          [this] { Orden->SetRace(Raza->currentData().toInt()); });
  // Each keystroke filters again.
  connect(Buscar, &QLineEdit::textChanged, Orden, &TFiltroDisenos::SetSearch);
  connect(Tabla, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.column() == kNota) {
      Tabla->edit(index);
    } else {
      Abrir();
    }
  });
  connect(BotonAbrir, &QPushButton::clicked, this, [this] { Abrir(); });
  connect(BotonDuplicar, &QPushButton::clicked, this, [this] { Duplicar(); });
  connect(BotonComparar, &QPushButton::clicked, this, [this] { Comparar(); });
  connect(BotonImportar, &QPushButton::clicked, this, [this] {
    ImportarDisenos();
    // Refreshes after the import so that added designs show up.
    Refrescar();
  });
  // With nothing selected, Seleccionados is empty and ExportarDisenos exports every design.
  connect(BotonExportar, &QPushButton::clicked, this, [this] { ExportarDisenos(Seleccionados()); });
  Tabla->setWordWrap(false);
  // Widths from the first rows only: measuring thousands of rows would slow the opening.
  Tabla->verticalHeader()->setResizeContentsPrecision(100);
  resize(1240, 440);
  // Rows are filled before resizeColumnsToContents so the widths measure real texts.
  Refrescar();
  Tabla->resizeColumnsToContents();
  // The keys go to the table, on its first design.
  Tabla->setFocus();
  if (Orden->rowCount() > 0) {
    // NoUpdate makes the first row current, so Enter opens it at once, without selecting it.
    Tabla->selectionModel()->setCurrentIndex(Orden->index(0, 0), QItemSelectionModel::NoUpdate);
  }
}

// Names are kept instead of indices because the reset invalidates indices. The selection is
// restored on the proxy, so rows the filter now hides stay unselected. The current index is not
// restored.
void TFDisenos::Refrescar() {
  const QStringList selected = Seleccionados();
  Modelo->Refresh();
  for (int row = 0; !selected.isEmpty() && row < Orden->rowCount(); ++row) {
    if (selected.contains(Orden->index(row, kNombre).data().toString())) {
      Tabla->selectionModel()->select(Orden->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
}

bool TFDisenos::event(QEvent* event) {
  // Designs saved from a sheet while the window stood behind are shown when it comes back.
  if (event->type() == QEvent::WindowActivate) Refrescar();
  return QWidget::event(event);
}

bool TFDisenos::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Tabla && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Abrir();
      // Returning true consumes the key, so the view does not also move the current row.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Walks the proxy's rows, so the names follow the view's sort order and include only rows that
// pass the filter.
QStringList TFDisenos::Seleccionados() const {
  QStringList names;
  for (int row = 0; row < Orden->rowCount(); ++row) {
    if (Tabla->selectionModel()->isRowSelected(row, QModelIndex())) {
      names << Orden->index(row, kNombre).data().toString();
    }
  }
  return names;
}

// Falls back to the first selected row when there is no current index. The proxy row is mapped to
// its source row before indexing the model.
const TFilaDiseno* TFDisenos::Actual() const {
  QModelIndex current = Tabla->currentIndex();
  if (!current.isValid()) {
    const QModelIndexList rows = Tabla->selectionModel()->selectedRows();
    if (rows.isEmpty()) return nullptr;
    current = rows.front();
  }
  return &Modelo->Fila(Orden->mapToSource(current).row());
}

void TFDisenos::Abrir() {
  const TFilaDiseno* row = Actual();
  if (row == nullptr) return;
  // An unshowable row gets a warning with its reason instead of going to a sheet.
  if (!row->reason.isEmpty()) {
    Dialogs().Warning(
        QStringLiteral("No se puede abrir el diseño «%1»: %2").arg(row->design.name, row->reason));
    return;
  }
  AbrirDiseno(row->design, abrirRaza_);
}

void TFDisenos::Renombrar() {
  const TFilaDiseno* row = Actual();
  if (row == nullptr) return;
  const QString from = row->design.name;
  const std::optional<QString> to =
      Dialogs().AskText(QStringLiteral("Renombrar diseño"), QStringLiteral("Nombre nuevo:"), from);
  // A cancelled dialog, an empty name or an unchanged name all end quietly. A false from Renombrar
  // is reported as the name being taken.
  if (!to || to->trimmed().isEmpty() || to->trimmed() == from) return;
  if (!Biblioteca().Renombrar(from, to->trimmed())) {
    Dialogs().Warning(QStringLiteral("Ya hay un diseño «%1».").arg(to->trimmed()));
    return;
  }
  Refrescar();
}

void TFDisenos::Borrar() {
  const QStringList names = Seleccionados();
  if (names.isEmpty()) return;
  // One confirmation covers the whole selection: it names the design for one, and gives the count
  // for several.
  const QString text =
      names.size() == 1 ? QStringLiteral("¿Borrar el diseño «%1»?").arg(names.front())
                        : QStringLiteral("¿Borrar los %1 diseños seleccionados?").arg(names.size());
  if (!Dialogs().Question(QStringLiteral("Borrar diseños"), text)) return;
  Biblioteca().Borrar(names);
  Refrescar();
}

void TFDisenos::Duplicar() {
  const TFilaDiseno* row = Actual();
  if (row == nullptr) return;
  const std::optional<QString> name =
      Dialogs().AskText(QStringLiteral("Duplicar diseño"), QStringLiteral("Nombre de la copia:"),
                        Biblioteca().NombreLibre(row->design.name));
  if (!name || name->trimmed().isEmpty()) return;
  if (Biblioteca().Buscar(name->trimmed()) != nullptr) {
    Dialogs().Warning(QStringLiteral("Ya hay un diseño «%1».").arg(name->trimmed()));
    return;
  }
  TDiseno copy = row->design;
  copy.name = name->trimmed();
  // The copy does not keep the original's creation time.
  copy.created = QDateTime();
  Biblioteca().Guardar(copy);
  Refrescar();
}

void TFDisenos::Comparar() {
  const QStringList names = Seleccionados();
  // Any count outside 2 to 5 is refused before the library is looked up.
  if (names.size() < 2 || names.size() > 5) {
    Dialogs().Warning(QStringLiteral("Seleccione de 2 a 5 diseños para compararlos."));
    return;
  }
  std::vector<TDiseno> designs;
  for (const QString& name : names) {
    // Names no longer in the library are skipped, so the window can receive fewer designs than
    // were selected.
    if (const TDiseno* design = Biblioteca().Buscar(name)) designs.push_back(*design);
  }
  // Each call makes a new comparison window, owned by the library window.
  auto* window = new TFComparar(designs, this);
  window->show();
}

void AbrirDiseno(const TDiseno& design, const TFDisenos::TAbrirRaza& abrirRaza) {
  // A missing callback, or a callback that returns null, ends quietly. PonerDiseno returns an
  // empty text on success and the reason otherwise.
  TFFichaBase* sheet = abrirRaza ? abrirRaza(design.race) : nullptr;
  if (sheet == nullptr) return;
  const QString why = PonerDiseno(*sheet, design);
  if (!why.isEmpty()) {
    Dialogs().Warning(QStringLiteral("No se puede abrir el diseño «%1»: %2").arg(design.name, why));
    return;
  }
  // A sheet that becomes active later starts its hull afresh then: set it again after.
  if (!sheet->isActiveWindow()) {
    // QPointer covers a sheet deleted before it is activated. The design is captured by value,
    // because the caller's row may be rebuilt meanwhile.
    QPointer<TFFichaBase> target(sheet);
    sheet->TrasActivar([target, design] {
      if (target) PonerDiseno(*target, design);
    });
  }
}

void ImportarDisenos() {
  const std::optional<QString> path = Dialogs().OpenFile(FileRequest());
  if (!path) return;
  QFile file(*path);
  if (!file.open(QIODevice::ReadOnly)) {
    Dialogs().Warning(QStringLiteral("No se puede leer %1.").arg(*path));
    return;
  }
  TBiblioteca& library = Biblioteca();
  const TImportacion read =
      LeerImportacion(QString::fromUtf8(file.read(16 * 1024 * 1024)), Imperios(),
                      [&library](const QString& name) { return library.Buscar(name) != nullptr; });
  library.Anadir(read.designs);
  // The report gives the count added, then each refused entry on its own line.
  QString report = QStringLiteral("Diseños añadidos: %1.").arg(read.designs.size());
  if (!read.refused.isEmpty()) {
    report += QStringLiteral("\nRechazados: %1.\n").arg(read.refused.size()) +
              read.refused.join(QLatin1Char('\n'));
  }
  Dialogs().Information(QStringLiteral("Importar diseños"), report);
}

void ExportarDisenos(const QStringList& names) {
  std::vector<TDiseno> designs;
  // The designs are picked, in library order, before the path is asked for.
  for (const TDiseno& design : Biblioteca().Disenos()) {
    if (names.isEmpty() || names.contains(design.name)) designs.push_back(design);
  }
  const std::optional<QString> path = Dialogs().SaveFile(FileRequest());
  if (!path) return;
  int skipped = 0;
  const QByteArray text = TextoExportar(designs, Imperios(), &skipped).toUtf8();
  QSaveFile file(*path);
  // QSaveFile replaces the target only when the write and the commit both succeed, so a failed
  // export leaves any earlier file intact.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    Dialogs().Warning(QStringLiteral("No se puede escribir %1.").arg(*path));
    return;
  }
  // A full export ends silently. Otherwise, with 10 designs and 3 skipped, the box reads
  // "Exportados: 7. … 3."
  if (skipped > 0) {
    Dialogs().Information(QStringLiteral("Exportar diseños"),
                          QStringLiteral("Exportados: %1. Sin exportar, por faltar en los datos "
                                         "cargados: %2.")
                              .arg(static_cast<qsizetype>(designs.size()) - skipped)
                              .arg(skipped));
  }
}
