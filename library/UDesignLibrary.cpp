#include "UDesignLibrary.h"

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
#include <algorithm>

#include "UDesignCompare.h"
#include "catalogues/UCatalogues.h"
#include "designs/UDesignExport.h"
#include "designs/UDesignStore.h"
#include "sheet/URaceTable.h"
#include "sheet/URbase.h"
#include "sheet/USheetDesign.h"
#include "widgets/UDialogs.h"

const std::array<const char*, kDesignColumns> kDesignColumn = {
    "Nombre",      "Raza", "Casco", "Motores", "Cañones",  "Lanzadores o hangares",
    "Munición",    "Fuel", "Carga", "MC",      "Duranium", "Tritanium",
    "Molybdenium", "Masa", "Nota",  "Falta"};

namespace {

enum TColumn { kName = 0, kRace, kHull, kNote = 14, kMissing = 15 };

QString Count(std::int64_t count, const QString& name) {
  return name.isEmpty() ? QString::number(count)
                        : QString::number(count) + QStringLiteral(" x ") + name;
}

TOpenFileRequest& FileRequest() {
  static TOpenFileRequest request{QStringLiteral("Diseños"),
                                  QStringLiteral("Diseños (*.txt);;Todos los archivos (*)"),
                                  QString(), QStringLiteral("disenos.txt")};
  return request;
}

}  // namespace

std::vector<TDesignRow> DesignRows(const std::vector<TDesign>& designs) {
  std::vector<TDesignRow> rows;
  rows.reserve(designs.size());
  const TDataSetIndex names = DataSetIndex();
  std::array<QString, kRaceCount> races;
  for (int race = 0; race < kRaceCount; ++race) {
    races.at(static_cast<std::size_t>(race)) =
        QString::fromUtf8(kRaceTable.at(static_cast<std::size_t>(race)).menuCaption);
  }
  for (const TDesign& design : designs) {
    TDesignRow row;
    row.design = design;
    const TResolvedDesign where = ResolveDesign(design, names);
    row.reason = where.Ok() ? DesignExcess(design, where.hullEntry) : where.missing;
    auto& cells = row.cells;
    cells[kName] = design.name;
    cells[kRace] = QString::fromUtf8(
        kRaceTable.at(static_cast<std::size_t>(std::clamp(design.race, 0, kRaceCount - 1)))
            .menuCaption);
    cells[kHull] = design.hull;
    cells[kNote] = design.note;
    cells[kMissing] = row.reason;
    if (where.Ok()) {
      const TDesignFigures figures = DesignFigures(design, where);
      const TLoadout& loadout = figures.loadout;
      cells[3] = Count(loadout.hull.engines, design.engine.name);
      cells[4] = loadout.hull.beamMounts > 0 ? Count(loadout.beams, design.beam.name) : QString();
      if (loadout.hull.fighterBays > 0) {
        cells[5] = QStringLiteral("%1 hangares").arg(loadout.hull.fighterBays);
      } else if (loadout.hull.launchers > 0) {
        cells[5] = Count(loadout.launchers, design.torpedo.name);
      }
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

void TDesignsModel::Refresh() {
  beginResetModel();
  rows_ = DesignRows(DesignStore().Designs());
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
    case Qt::DisplayRole:
    case Qt::EditRole:
      return row.cells.at(static_cast<std::size_t>(index.column()));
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
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kDesignColumns) {
    return {};
  }
  return QString::fromUtf8(kDesignColumn.at(static_cast<std::size_t>(section)));
}

Qt::ItemFlags TDesignsModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.column() == kNote) flags |= Qt::ItemIsEditable;
  return flags;
}

bool TDesignsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != kNote || role != Qt::EditRole) return false;
  TDesignRow& row = rows_.at(static_cast<std::size_t>(index.row()));
  TDesign design = row.design;
  design.note = value.toString();
  DesignStore().Save(design);
  if (const TDesign* saved = DesignStore().Find(design.name)) row.design = *saved;
  row.cells[kNote] = design.note;
  emit dataChanged(index, index);
  return true;
}

void TDesignFilter::SetRace(int race) {
  race_ = race;
  invalidateRowsFilter();
}

void TDesignFilter::SetSearch(const QString& text) {
  search_ = text.trimmed().toLower();
  invalidateRowsFilter();
}

const QString& TDesignsModel::SearchText(int row) const {
  const TDesignRow& fila = Row(row);
  if (fila.search.isNull()) {
    QStringList texts;
    for (const QVariant& cell : fila.cells) texts << cell.toString();
    fila.search = texts.join(QLatin1Char('\t')).toLower();
  }
  return fila.search;
}

bool TDesignFilter::filterAcceptsRow(int row, const QModelIndex& /*parent*/) const {
  const auto* model = static_cast<const TDesignsModel*>(sourceModel());
  if (race_ >= 0 && model->Row(row).design.race != race_) return false;
  return search_.isEmpty() || model->SearchText(row).contains(search_);
}

TFDesignLibrary::TFDesignLibrary(TOpenRace openRace, QWidget* parent)
    : QWidget(parent, Qt::Window), openRace_(std::move(openRace)) {
  setObjectName(QStringLiteral("Disenos"));
  setWindowTitle(QStringLiteral("Diseños"));
  setAttribute(Qt::WA_DeleteOnClose);
  Raza = new QComboBox(this);
  Raza->setObjectName(QStringLiteral("Raza"));
  Raza->setAccessibleName(QStringLiteral("Raza"));
  Raza->addItem(QStringLiteral("Todas las razas"), -1);
  for (int race = 0; race < kRaceCount; ++race) {
    Raza->addItem(QString::fromUtf8(kRaceTable.at(static_cast<std::size_t>(race)).menuCaption),
                  race);
  }
  Find = new QLineEdit(this);
  Find->setObjectName(QStringLiteral("Buscar"));
  Find->setPlaceholderText(QStringLiteral("Buscar"));
  Find->setAccessibleName(QStringLiteral("Buscar"));
  Find->setClearButtonEnabled(true);
  Model = new TDesignsModel(this);
  Sorting = new TDesignFilter(this);
  Sorting->setSourceModel(Model);
  Sorting->setSortRole(Qt::DisplayRole);
  Table = new QTableView(this);
  Table->setObjectName(QStringLiteral("Tabla"));
  Table->setModel(Sorting);
  Table->setSortingEnabled(true);
  Table->sortByColumn(-1, Qt::AscendingOrder);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Table->verticalHeader()->hide();
  Table->horizontalHeader()->setStretchLastSection(true);
  Table->installEventFilter(this);
  // Double click opens a design; on the note column it edits the note.
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);

  auto button = [this](const char* text, const char* name) {
    auto* made = new QPushButton(QString::fromUtf8(text), this);
    made->setObjectName(QString::fromLatin1(name));
    made->setAutoDefault(false);
    return made;
  };
  OpenButton = button("Abrir", "Abrir");
  DuplicateButton = button("Duplicar", "Duplicar");
  CompareButton = button("Comparar", "Comparar");
  ImportButton = button("Importar...", "Importar");
  ExportButton = button("Exportar...", "Exportar");

  auto* filters = new QHBoxLayout;
  filters->addWidget(Raza);
  filters->addWidget(Find, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* each :
       {OpenButton, DuplicateButton, CompareButton, ImportButton, ExportButton}) {
    buttons->addWidget(each);
  }
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filters);
  layout->addWidget(Table, 1);
  layout->addLayout(buttons);

  auto action = [this](const char* name, const QKeySequence& keys, auto slot) {
    auto* made = new QAction(QString::fromUtf8(name), this);
    made->setShortcut(keys);
    made->setShortcutContext(Qt::WindowShortcut);
    connect(made, &QAction::triggered, this, slot);
    addAction(made);
    return made;
  };
  action("Renombrar", QKeySequence(Qt::Key_F2), [this] { Rename(); });
  action("Borrar", QKeySequence(QKeySequence::Delete), [this] { Remove(); });
  action("Comparar", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { Compare(); });
  action("Editar nota", QKeySequence(Qt::SHIFT | Qt::Key_F2), [this] {
    const QModelIndex current = Table->currentIndex();
    if (current.isValid()) Table->edit(current.siblingAtColumn(kNote));
  });

  connect(Raza, &QComboBox::currentIndexChanged, this,
          [this] { Sorting->SetRace(Raza->currentData().toInt()); });
  connect(Find, &QLineEdit::textChanged, Sorting, &TDesignFilter::SetSearch);
  connect(Table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.column() == kNote) {
      Table->edit(index);
    } else {
      Open();
    }
  });
  connect(OpenButton, &QPushButton::clicked, this, [this] { Open(); });
  connect(DuplicateButton, &QPushButton::clicked, this, [this] { Duplicate(); });
  connect(CompareButton, &QPushButton::clicked, this, [this] { Compare(); });
  connect(ImportButton, &QPushButton::clicked, this, [this] {
    ImportDesigns();
    Reload();
  });
  connect(ExportButton, &QPushButton::clicked, this, [this] { ExportDesigns(SelectedNames()); });
  Table->setWordWrap(false);
  // Widths from the first rows only: measuring thousands of rows would slow the opening.
  Table->horizontalHeader()->setResizeContentsPrecision(100);
  resize(1240, 440);
  Reload();
  Table->resizeColumnsToContents();
  // The keys go to the table, on its first design.
  Table->setFocus();
  if (Sorting->rowCount() > 0) {
    Table->selectionModel()->setCurrentIndex(Sorting->index(0, 0), QItemSelectionModel::NoUpdate);
  }
}

void TFDesignLibrary::Reload() {
  const QStringList selected = SelectedNames();
  Model->Refresh();
  for (int row = 0; !selected.isEmpty() && row < Sorting->rowCount(); ++row) {
    if (selected.contains(Sorting->index(row, kName).data().toString())) {
      Table->selectionModel()->select(Sorting->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
}

bool TFDesignLibrary::event(QEvent* event) {
  // Designs saved from a sheet while the window stood behind are shown when it comes back.
  if (event->type() == QEvent::WindowActivate && Model->Stale()) Reload();
  return QWidget::event(event);
}

bool TFDesignLibrary::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Table && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Open();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QStringList TFDesignLibrary::SelectedNames() const {
  QStringList names;
  for (int row = 0; row < Sorting->rowCount(); ++row) {
    if (Table->selectionModel()->isRowSelected(row, QModelIndex())) {
      names << Sorting->index(row, kName).data().toString();
    }
  }
  return names;
}

const TDesignRow* TFDesignLibrary::Actual() const {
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
  if (!row->reason.isEmpty()) {
    Dialogs().Warning(
        QStringLiteral("No se puede abrir el diseño «%1»: %2").arg(row->design.name, row->reason));
    return;
  }
  OpenDesign(row->design, openRace_);
}

void TFDesignLibrary::Rename() {
  const TDesignRow* row = Actual();
  if (row == nullptr) return;
  const QString from = row->design.name;
  const std::optional<QString> to =
      Dialogs().AskText(QStringLiteral("Renombrar diseño"), QStringLiteral("Nombre nuevo:"), from);
  if (!to || to->trimmed().isEmpty() || to->trimmed() == from) return;
  if (!DesignStore().Rename(from, to->trimmed())) {
    Dialogs().Warning(QStringLiteral("Ya hay un diseño «%1».").arg(to->trimmed()));
    return;
  }
  Reload();
}

void TFDesignLibrary::Remove() {
  const QStringList names = SelectedNames();
  if (names.isEmpty()) return;
  const QString text =
      names.size() == 1 ? QStringLiteral("¿Borrar el diseño «%1»?").arg(names.front())
                        : QStringLiteral("¿Borrar los %1 diseños seleccionados?").arg(names.size());
  if (!Dialogs().Question(QStringLiteral("Borrar diseños"), text)) return;
  DesignStore().Remove(names);
  Reload();
}

void TFDesignLibrary::Duplicate() {
  const TDesignRow* row = Actual();
  if (row == nullptr) return;
  const std::optional<QString> name =
      Dialogs().AskText(QStringLiteral("Duplicar diseño"), QStringLiteral("Nombre de la copia:"),
                        DesignStore().FreeName(row->design.name));
  if (!name || name->trimmed().isEmpty()) return;
  if (DesignStore().Find(name->trimmed()) != nullptr) {
    Dialogs().Warning(QStringLiteral("Ya hay un diseño «%1».").arg(name->trimmed()));
    return;
  }
  TDesign copy = row->design;
  copy.name = name->trimmed();
  copy.created = QDateTime();
  DesignStore().Save(copy);
  Reload();
}

void TFDesignLibrary::Compare() {
  const QStringList names = SelectedNames();
  if (names.size() < 2 || names.size() > 5) {
    Dialogs().Warning(QStringLiteral("Seleccione de 2 a 5 diseños para compararlos."));
    return;
  }
  std::vector<TDesign> designs;
  for (const QString& name : names) {
    if (const TDesign* design = DesignStore().Find(name)) designs.push_back(*design);
  }
  auto* window = new TFDesignCompare(designs, this);
  window->show();
}

void OpenDesign(const TDesign& design, const TFDesignLibrary::TOpenRace& openRace) {
  TFFichaBase* sheet = openRace ? openRace(design.race) : nullptr;
  if (sheet == nullptr) return;
  const QString why = SetDesign(*sheet, design);
  if (!why.isEmpty()) {
    Dialogs().Warning(QStringLiteral("No se puede abrir el diseño «%1»: %2").arg(design.name, why));
  }
}

void ImportDesigns() {
  const std::optional<QString> path = Dialogs().OpenFile(FileRequest());
  if (!path) return;
  QFile file(*path);
  if (!file.open(QIODevice::ReadOnly)) {
    Dialogs().Warning(QStringLiteral("No se puede leer %1.").arg(*path));
    return;
  }
  // Read whole or not at all: a file cut short could give designs cut short.
  constexpr qint64 kLargestFile = 64 * 1024 * 1024;
  if (file.size() > kLargestFile) {
    Dialogs().Warning(
        QStringLiteral("%1 es demasiado grande para ser un archivo de diseños.").arg(*path));
    return;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError || bytes.size() < file.size()) {
    Dialogs().Warning(QStringLiteral("No se puede leer %1.").arg(*path));
    return;
  }
  const TImportOutcome outcome = ImportInto(DesignStore(), bytes, EmpireNames());
  Dialogs().Information(QStringLiteral("Importar diseños"), ImportReport(outcome));
}

void ExportDesigns(const QStringList& names) {
  std::vector<TDesign> designs;
  for (const TDesign& design : DesignStore().Designs()) {
    if (names.isEmpty() || names.contains(design.name)) designs.push_back(design);
  }
  const std::optional<QString> path = Dialogs().SaveFile(FileRequest());
  if (!path) return;
  const QByteArray text = ExportText(designs, EmpireNames()).toUtf8();
  QSaveFile file(*path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    Dialogs().Warning(QStringLiteral("No se puede escribir %1.").arg(*path));
  }
}
