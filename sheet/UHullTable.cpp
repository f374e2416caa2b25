#include "UHullTable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "URaceTable.h"
#include "URbase.h"
#include "catalogues/UCatalogues.h"
#include "catalogues/UFieldCodes.h"
#include "designs/UPlanStore.h"
#include "designs/UShipText.h"
#include "widgets/UDisplayText.h"
#include "widgets/UOnTop.h"

// The bare hull's figures: "casco" marks those the sheet shows as the fitted ship's totals
// or beside the amounts carried under the same caption.
const std::array<THullColumn, kHullColumnCount> kHullColumns = {{
    {QT_TRANSLATE_NOOP("THullTableModel", "Casco"), QT_TRANSLATE_NOOP("THullTableModel", "Casco"),
     0},
    {QT_TRANSLATE_NOOP("THullTableModel", "Tec"), QT_TRANSLATE_NOOP("THullTableModel", "Tec Level"),
     kTechLevel},
    {QT_TRANSLATE_NOOP("THullTableModel", "MC"), QT_TRANSLATE_NOOP("THullTableModel", "MC casco"),
     kCost},
    {QT_TRANSLATE_NOOP("THullTableModel", "Du casco"),
     QT_TRANSLATE_NOOP("THullTableModel", "Duranium casco"), kDuranium},
    {QT_TRANSLATE_NOOP("THullTableModel", "Tri casco"),
     QT_TRANSLATE_NOOP("THullTableModel", "Tritanium casco"), kTritanium},
    {QT_TRANSLATE_NOOP("THullTableModel", "Mo casco"),
     QT_TRANSLATE_NOOP("THullTableModel", "Molybdenium casco"), kMolybdenum},
    {QT_TRANSLATE_NOOP("THullTableModel", "Masa"), QT_TRANSLATE_NOOP("THullTableModel", "Masa"),
     kMass},
    {QT_TRANSLATE_NOOP("THullTableModel", "Fuel"),
     QT_TRANSLATE_NOOP("THullTableModel", "Fuel casco"), kFuel},
    {QT_TRANSLATE_NOOP("THullTableModel", "Carga"),
     QT_TRANSLATE_NOOP("THullTableModel", "Carga casco"), kCargo},
    {QT_TRANSLATE_NOOP("THullTableModel", "Dot."), QT_TRANSLATE_NOOP("THullTableModel", "Dotación"),
     kCrew},
    {QT_TRANSLATE_NOOP("THullTableModel", "Mot."), QT_TRANSLATE_NOOP("THullTableModel", "Motores"),
     kEngines},
    {QT_TRANSLATE_NOOP("THullTableModel", "Cañ."), QT_TRANSLATE_NOOP("THullTableModel", "Cañones"),
     kBeamMounts},
    {QT_TRANSLATE_NOOP("THullTableModel", "Laun."),
     QT_TRANSLATE_NOOP("THullTableModel", "Launchers"), kTorpLaunchers},
    {QT_TRANSLATE_NOOP("THullTableModel", "Bays"),
     QT_TRANSLATE_NOOP("THullTableModel", "Fighter Bays"), kFighterBays},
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

namespace {

// The starbase's hull tech that greys the hulls above it; none before the player has set
// the race's starbase.
std::optional<int> StarbaseHullTech(int race) {
  if (!PlanStore().BaseSet(race)) return std::nullopt;
  return PlanStore().Plan(race).base.tech.at(static_cast<std::size_t>(TTechArea::Hull));
}

}  // namespace

void THullTableModel::Refresh(int race) {
  beginResetModel();
  rows_ = HullRows(race);
  baseTech_ = StarbaseHullTech(race);
  endResetModel();
}

bool THullTableModel::AboveBase(int row) const {
  return baseTech_ && rows_.at(static_cast<std::size_t>(row)).figures.at(kTechColumn) > *baseTech_;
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
    // Hulls the race's starbase cannot build yet are greyed; they can still be chosen.
    case Qt::ForegroundRole:
      if (AboveBase(index.row()))
        return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
      return {};
    case Qt::ToolTipRole:
      if (AboveBase(index.row())) {
        return QCoreApplication::translate("THullTableModel",
                                           "Por encima de la tecnología de cascos de la base (%1)")
            .arg(*baseTech_);
      }
      return {};
    default:
      return {};
  }
}

QVariant THullTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && section >= 0 && section < kHullColumnCount) {
    const THullColumn& column = kHullColumns[static_cast<std::size_t>(section)];
    switch (role) {
      case Qt::DisplayRole:
        return QCoreApplication::translate("THullTableModel", column.header);
      case Qt::ToolTipRole:
      case Qt::AccessibleTextRole:
        return QCoreApplication::translate("THullTableModel", column.caption);
      default:
        break;
    }
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

void THullTableModel::Retranslate() {
  // The rows' tooltips are read when shown.
  emit headerDataChanged(Qt::Horizontal, 0, kHullColumnCount - 1);
}

QString NoDataText() {
  return QCoreApplication::translate(
      "THullTableWindow", "No hay una lista seleccionada. Seleccione una con Archivo/Nueva Lista");
}

THullTableWindow::THullTableWindow(TFFichaBase* sheet)
    : QWidget(sheet, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      sheet_(sheet) {
  setObjectName(QStringLiteral("FTablaCascos"));
  KeepOnTop(*this);
  Notice = new QLabel(this);
  Notice->setObjectName(QStringLiteral("Aviso"));
  Notice->setWordWrap(true);
  Model = new THullTableModel(this);
  Sorting = new QSortFilterProxyModel(this);
  Sorting->setSourceModel(Model);
  Table = new QTableView(this);
  Table->setObjectName(QStringLiteral("Tabla"));
  Table->setModel(Sorting);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setTabKeyNavigation(false);
  Table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Whole rows under the header wherever a row is scrolled into view.
  Table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  Table->verticalHeader()->hide();  // slot numbers say nothing the names do not
  // Slot order until a column header is clicked.
  Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  Table->setSortingEnabled(true);
  // Sorted again: the arrow gets its room, and the sheet's hull stays in sight.
  connect(Table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] {
    FitColumns();
    // Once the view has laid the rows out in their new order, with or without a scroll bar.
    QTimer::singleShot(0, Table, [this] { Table->scrollTo(Table->currentIndex()); });
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(Notice);
  layout->addWidget(Table);
  connect(Table, &QAbstractItemView::activated, this,
          [this](const QModelIndex& index) { ChooseRow(index.row()); });
  // The selected row follows the hull the sheet shows.
  connect(sheet, &TFFichaBase::HullChanged, this, &THullTableWindow::SelectSheetHull);
  // The hulls above the starbase's hull tech are greyed as the race's plan sets it.
  planFollowing_ = PlanStore().Follow([this] {
    if (Model->BaseTech() != StarbaseHullTech(sheet_->Raza)) Refresh();
  });
  Table->installEventFilter(this);
  addActions(sheet->actions());
  Retranslate();
}

void THullTableWindow::Retranslate() {
  setWindowTitle(
      tr("Cascos - %1").arg(QString::fromLatin1(kRaceTable.at(sheet_->Raza).windowCaption)));
  Table->setAccessibleName(windowTitle());
  Notice->setText(NoDataText());
  Table->setAccessibleDescription(noData_ ? NoDataText() : QString());
  Model->Retranslate();
  FitColumns();
}

void THullTableWindow::FitColumns() {
  // A header showing sort arrows widens every column for one; only the sorted column shows
  // it.
  QHeaderView& header = *Table->horizontalHeader();
  header.setSortIndicatorShown(false);
  Table->resizeColumnsToContents();
  header.setSortIndicatorShown(true);
  if (header.sortIndicatorSection() >= 0 && header.sortIndicatorSection() < header.count()) {
    Table->resizeColumnToContents(header.sortIndicatorSection());
  }
}

void THullTableWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QWidget::changeEvent(event);
}

bool THullTableWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Table && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const int rows = Sorting->rowCount();
    if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) &&
        key->modifiers() == Qt::NoModifier && rows > 0) {
      const QModelIndex index = Sorting->index(key->key() == Qt::Key_Home ? 0 : rows - 1,
                                               std::max(0, Table->currentIndex().column()));
      Table->setCurrentIndex(index);
      Table->scrollTo(index);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void THullTableWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void THullTableWindow::Refresh() {
  Model->Refresh(sheet_->Raza);
  noData_ = !CataloguesAlive();
  Notice->setVisible(noData_);
  Table->setAccessibleDescription(noData_ ? NoDataText() : QString());
  FitColumns();
  SelectSheetHull();
}

void THullTableWindow::SelectSheetHull() {
  if (!CataloguesAlive()) return;
  const int current = sheet_->Fit().HullEntry();
  for (int row = 0; row < Model->rowCount(); ++row) {
    if (Model->Entry(row) != current) continue;
    const QModelIndex index = Sorting->mapFromSource(Model->index(row, 0));
    Table->setCurrentIndex(index);
    Table->scrollTo(index);
    break;
  }
}

void THullTableWindow::ChooseRow(int viewRow) {
  const QModelIndex source = Sorting->mapToSource(Sorting->index(viewRow, 0));
  if (!source.isValid() || !CataloguesAlive()) return;
  sheet_->ChooseHull(Model->Entry(source.row()));
}

namespace {

// The least frame that still shows a few rows of a few columns.
constexpr int kLeastWidth = 240;
constexpr int kLeastHeight = 120;

// start clamped so that length fits from it within [low, high).
int Fit(int start, int length, int low, int high) {
  return std::clamp(start, low, std::max(low, high - length));
}

// Makes a table that scrolls a whole number of rows high, taking the spare pixels off its
// window: scrolled to its end, it would otherwise show its first row in sight cut in half
// under the header.
void WholeRowsInSight(QTableView& view) {
  const int rows = view.model()->rowCount();
  if (rows == 0 || view.verticalHeader()->length() <= view.viewport()->height()) return;
  const int spare = view.viewport()->height() % view.rowHeight(0);
  QWidget& window = *view.window();
  window.resize(window.width(), window.height() - spare);
}

}  // namespace

QRect PlaceHullTable(const QRect& sheet, const QSize& wanted, const QRect& screen) {
  const int width = std::min(wanted.width(), screen.width());
  const int height = std::min(wanted.height(), screen.height());
  const int roomRight = screen.right() - sheet.right();
  const int roomLeft = sheet.left() - screen.left();
  const int roomBelow = screen.bottom() - sheet.bottom();
  const int roomAbove = sheet.top() - screen.top();
  const int top = Fit(sheet.top(), height, screen.top(), screen.bottom() + 1);
  if (roomRight >= wanted.width()) return {sheet.right() + 1, top, wanted.width(), height};
  if (roomLeft >= wanted.width())
    return {sheet.left() - wanted.width(), top, wanted.width(), height};
  const int left = Fit(sheet.left(), width, screen.left(), screen.right() + 1);
  if (roomBelow >= kLeastHeight) {
    return {left, sheet.bottom() + 1, width, std::min(height, roomBelow)};
  }
  if (roomAbove >= kLeastHeight) {
    const int shown = std::min(height, roomAbove);
    return {left, sheet.top() - shown, width, shown};
  }
  if (std::max(roomRight, roomLeft) >= kLeastWidth) {
    if (roomRight >= roomLeft) return {sheet.right() + 1, top, roomRight, height};
    return {screen.left(), top, roomLeft, height};
  }
  // No room around the sheet: the screen's right end.
  return {screen.right() + 1 - width, top, width, height};
}

THullTableWindow* HullTableOf(const TFFichaBase* sheet) {
  return sheet->findChild<THullTableWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

THullTableWindow* ShowHullTable(TFFichaBase* sheet) {
  THullTableWindow* table = HullTableOf(sheet);
  if (table == nullptr) table = new THullTableWindow(sheet);
  table->Refresh();
  const bool opening = !table->isVisible();
  if (opening) {
    // Wide enough for every column, as high as the sheet, where it covers none of it.
    const QTableView& view = *table->Table;
    // Room for the sort arrow a click on a header shows, so that sorting never scrolls.
    const int arrow = view.horizontalHeader()->sizeHint().height() +
                      2 * view.style()->pixelMetric(QStyle::PM_HeaderMargin);
    const int width = view.horizontalHeader()->length() + arrow +
                      view.verticalScrollBar()->sizeHint().width() + 2 * view.frameWidth() + 8;
    const QScreen* screen =
        sheet->screen() != nullptr ? sheet->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    // The table's frame is taken to be as wide as the sheet's.
    const QSize frame = sheet->frameGeometry().size() - sheet->size();
    const QRect place =
        PlaceHullTable(sheet->frameGeometry(), QSize(width, sheet->height()) + frame, available);
    table->resize(place.size() - frame);
    table->move(place.topLeft());  // the frame's corner, as the sheets are placed
  }
  table->show();
  if (opening) WholeRowsInSight(*table->Table);
  table->raise();
  table->activateWindow();
  return table;
}
