#include "UHullTable.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "Generica.h"
#include "URaceTable.h"
#include "URbase.h"
#include "UShipText.h"
#include "catalogues/UCatalogues.h"
#include "catalogues/UFieldCodes.h"

const std::array<THullColumn, kHullColumnCount> kHullColumns = {{
    {"Casco", 0},
    {"Tec Level", kTechLevel},
    {"MC", kCost},
    {"Duranium", kDuranium},
    {"Tritanium", kTritanium},
    {"Molybdenium", kMolybdenum},
    {"Masa", kMass},
    {"Fuel", kFuel},
    {"Carga", kCargo},
    {"Dotación", kCrew},
    {"Motores", kEngines},
    {"Cañones", kBeamMounts},
    {"Launchers", kTorpLaunchers},
    {"Fighter Bays", kFighterBays},
}};

std::vector<THullRow> HullRows(int race) {
  std::vector<THullRow> rows;
  if (!CataloguesAlive()) return rows;
  for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
    if (HullSpecs->Entry(entry).race != race) continue;
    THullRow row;
    row.entry = entry;
    row.name = TrimName(GameText(HullSpecs->EntryName(entry)));
    for (std::size_t column = 0; column < kHullColumns.size(); ++column) {
      const int code = kHullColumns[column].code;
      row.figures[column] = code == 0 ? 0 : HullSpecs->EntryField(entry, code);
    }
    rows.push_back(row);
  }
  return rows;
}

void THullTableModel::Refresh(int race) {
  beginResetModel();
  rows_ = HullRows(race);
  endResetModel();
}

int THullTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int THullTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kHullColumnCount;
}

QVariant THullTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const THullRow& row = rows_[static_cast<std::size_t>(index.row())];
  const bool name = kHullColumns.at(static_cast<std::size_t>(index.column())).code == 0;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      if (name) return row.name;
      return QVariant::fromValue<qlonglong>(row.figures[static_cast<std::size_t>(index.column())]);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue<int>(Qt::AlignVCenter | (name ? Qt::AlignLeft : Qt::AlignRight));
    default:
      return {};
  }
}

QVariant THullTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && section >= 0 && section < kHullColumnCount &&
      (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)) {
    return QString::fromUtf8(kHullColumns[static_cast<std::size_t>(section)].caption);
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

QString SinDatosTexto() {
  return QStringLiteral("No hay una lista seleccionada. Seleccione una con Archivo/Nueva Lista");
}

TFTablaCascos::TFTablaCascos(TFFichaBase* sheet)
    : QWidget(sheet, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint),
      sheet_(sheet) {
  setObjectName(QStringLiteral("FTablaCascos"));
  setWindowTitle(QStringLiteral("Cascos - ") +
                 QString::fromLatin1(kRaceTable.at(sheet->Raza).windowCaption));
  Aviso = new QLabel(SinDatosTexto(), this);
  Aviso->setObjectName(QStringLiteral("Aviso"));
  Aviso->setWordWrap(true);
  Modelo = new THullTableModel(this);
  Orden = new QSortFilterProxyModel(this);
  Orden->setSourceModel(Modelo);
  Tabla = new QTableView(this);
  Tabla->setObjectName(QStringLiteral("Tabla"));
  Tabla->setModel(Orden);
  Tabla->setAccessibleName(windowTitle());
  Tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
  Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
  Tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tabla->setTabKeyNavigation(false);
  Tabla->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Slot order until a column header is clicked.
  Tabla->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  Tabla->setSortingEnabled(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(Aviso);
  layout->addWidget(Tabla);
  connect(Tabla, &QAbstractItemView::activated, this,
          [this](const QModelIndex& index) { ChooseRow(index.row()); });
}

void TFTablaCascos::Refresh() {
  Modelo->Refresh(sheet_->Raza);
  const bool loaded = CataloguesAlive();
  Aviso->setVisible(!loaded);
  Tabla->setAccessibleDescription(loaded ? QString() : SinDatosTexto());
  Tabla->resizeColumnsToContents();
  MarcarCasco();
}

void TFTablaCascos::MarcarCasco() {
  if (!CataloguesAlive()) return;
  const int current = HullSpecs->CurrentHull(sheet_->Raza);
  for (int row = 0; row < Modelo->rowCount(); ++row) {
    if (Modelo->Entry(row) != current) continue;
    const QModelIndex index = Orden->mapFromSource(Modelo->index(row, 0));
    Tabla->setCurrentIndex(index);
    Tabla->scrollTo(index);
    break;
  }
}

void TFTablaCascos::ChooseRow(int viewRow) {
  const QModelIndex source = Orden->mapToSource(Orden->index(viewRow, 0));
  if (!source.isValid() || !CataloguesAlive()) return;
  sheet_->ElegirCasco(Modelo->Entry(source.row()));
}

QPoint BesidePlace(const QRect& sheet, const QSize& size, const QRect& screen) {
  const int top = std::clamp(sheet.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
  if (sheet.right() + 1 + size.width() <= screen.right() + 1) return {sheet.right() + 1, top};
  if (sheet.left() - size.width() >= screen.left()) return {sheet.left() - size.width(), top};
  return {std::max(screen.left(), screen.right() + 1 - size.width()), top};
}

TFTablaCascos* TablaCascosDe(const TFFichaBase* sheet) {
  return sheet->findChild<TFTablaCascos*>(QString(), Qt::FindDirectChildrenOnly);
}

TFTablaCascos* MostrarTablaCascos(TFFichaBase* sheet) {
  TFTablaCascos* table = TablaCascosDe(sheet);
  if (table == nullptr) table = new TFTablaCascos(sheet);
  table->Refresh();
  if (!table->isVisible()) {
    // Wide enough for every column where the room beside the sheet allows, as high as it.
    const QTableView& view = *table->Tabla;
    const int width = view.verticalHeader()->sizeHint().width() +
                      view.horizontalHeader()->length() +
                      view.verticalScrollBar()->sizeHint().width() + 2 * view.frameWidth() + 8;
    const QScreen* screen =
        sheet->screen() != nullptr ? sheet->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    // The table's frame is taken to be as wide as the sheet's.
    const QSize frame = sheet->frameGeometry().size() - sheet->size();
    const int room =
        std::max(available.right() - sheet->frameGeometry().right() - frame.width(), 400);
    table->resize(std::min(width, room), sheet->height());
    table->move(BesidePlace(sheet->frameGeometry(), table->size() + frame, available));
  }
  table->show();
  table->raise();
  table->activateWindow();
  return table;
}
