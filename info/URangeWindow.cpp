/*
 * Turns a fit's reach input into the text cells of two tables, range per warp and weapons, and
 * fills, sizes and copies those tables. RangeCells takes its figures from RangeTable and
 * WeaponRows and formats each cell. RangeText joins the same cells into tab-separated text.
 * TRangeWindow keeps the last fit and its cells: Write rebuilds the cells in the current language
 * and refills both tables, and it runs at construction, for each new fit or for none, and on a
 * language change. Copy uses the cells Write last stored, so the clipboard holds what the tables
 * show.
 */
#include "URangeWindow.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "widgets/UOnTop.h"

namespace {

// Looks a text up in the context "TRangeWindow", the same context the QT_TRANSLATE_NOOP marks use,
// so the marked texts are found at run time.
QString Tr(const char* text) {
  return QCoreApplication::translate("TRangeWindow", text);
}

// The order must match the cells RangeCells pushes for each row: four warp figures, then turns and
// light years on the fuel carried, then the same two on a full tank.
const char* const kRangeColumns[] = {
    QT_TRANSLATE_NOOP("TRangeWindow", "Warp"),
    QT_TRANSLATE_NOOP("TRangeWindow", "Años luz por turno"),
    QT_TRANSLATE_NOOP("TRangeWindow", "Consumo relativo"),
    QT_TRANSLATE_NOOP("TRangeWindow", "Fuel por turno"),
    QT_TRANSLATE_NOOP("TRangeWindow", "Turnos (fuel cargado)"),
    QT_TRANSLATE_NOOP("TRangeWindow", "Años luz (fuel cargado)"),
    QT_TRANSLATE_NOOP("TRangeWindow", "Turnos (depósito lleno)"),
    QT_TRANSLATE_NOOP("TRangeWindow", "Años luz (depósito lleno)"),
};
const char* const kWeaponColumns[] = {
    QT_TRANSLATE_NOOP("TRangeWindow", "Cantidad"),
    QT_TRANSLATE_NOOP("TRangeWindow", "Muerte"),
    QT_TRANSLATE_NOOP("TRangeWindow", "Daño"),
    QT_TRANSLATE_NOOP("TRangeWindow", "Munición"),
};
// The weapon rows' captions, in TWeaponKind order.
const char* const kWeaponKinds[] = {
    QT_TRANSLATE_NOOP("TRangeWindow", "Rayos"),
    QT_TRANSLATE_NOOP("TRangeWindow", "Torpedos"),
    QT_TRANSLATE_NOOP("TRangeWindow", "Cazas"),
};

// The texts are translated at each call, so the captions follow the language that is current when
// Write runs.
template <std::size_t N>
QStringList Captions(const char* const (&texts)[N]) {
  QStringList captions;
  for (const char* text : texts) captions << Tr(text);
  return captions;
}

// A missing value gives an empty cell, not "0".
QString Optional(const std::optional<std::int64_t>& value) {
  return value ? QString::number(*value) : QString();
}

// Turns and light years of a range, or "sin límite" in both.
QStringList RangeCellsOf(const TRange& range) {
  // Both cells get the same text, so every range row keeps its eight cells.
  if (range.unlimited) {
    const QString unlimited = Tr(QT_TRANSLATE_NOOP("TRangeWindow", "sin límite"));
    return {unlimited, unlimited};
  }
  return {QString::number(range.turns), QString::number(range.lightYears)};
}

QString Ordnance(const TWeaponRow& row) {
  // With no ordnance the cell is empty. With ordnance but no salvo count it is only the number,
  // such as "40". With 40 and 5 salvos, %n picks the plural form for 5 and the result is "40 (5
  // salvas)".
  if (!row.ordnance) return {};
  if (!row.salvos) return QString::number(*row.ordnance);
  // Salvo counts come from 16-bit figures, so they fit an int.
  const int salvos = static_cast<int>(*row.salvos);
  return QCoreApplication::translate("TRangeWindow", "%1 (%n salvas)", "", salvos)
      .arg(*row.ordnance);
}

// Every row ends in a newline, the last one too.
QString Row(const QStringList& cells) {
  return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

}  // namespace

TRangeCells RangeCells(const TReachInput& input) {
  TRangeCells cells;
  cells.rangeHeader = Captions(kRangeColumns);
  for (const TWarpRow& row : RangeTable(input)) {
    cells.rangeRows.push_back(
        QStringList{QString::number(row.warp), QString::number(row.lightYearsPerTurn),
                    QString::number(row.relativeUse), QString::number(row.fuelPerTurn)} +
        RangeCellsOf(row.loaded) + RangeCellsOf(row.fullTank));
  }
  cells.weaponHeader = Captions(kWeaponColumns);
  for (const TWeaponRow& row : WeaponRows(input)) {
    // The caption is indexed by row.kind, so TWeaponKind values must stay within the three
    // captions and in their order.
    cells.weaponCaptions << Tr(kWeaponKinds[static_cast<std::size_t>(row.kind)]);
    cells.weaponRows.push_back(
        {QString::number(row.count), Optional(row.kill), Optional(row.damage), Ordnance(row)});
  }
  return cells;
}

QString RangeText(const QString& titleLine, const TRangeCells& cells) {
  QString text = titleLine + QLatin1Char('\n');
  text += Row(cells.rangeHeader);
  for (const QStringList& row : cells.rangeRows) text += Row(row);
  text += QLatin1Char('\n');
  // The empty first cell sits over the caption column, so the weapon headers line up over the
  // figures that follow each caption.
  text += Row(QStringList{QString()} + cells.weaponHeader);
  for (std::size_t at = 0; at < cells.weaponRows.size(); ++at) {
    text += Row(QStringList{cells.weaponCaptions.at(static_cast<qsizetype>(at))} +
                cells.weaponRows[at]);
  }
  return text;
}

namespace {

QTableWidget* NewTable(QWidget* parent, const char* name) {
  auto* table = new QTableWidget(parent);
  table->setObjectName(QString::fromLatin1(name));
  // The tables are read-only, and Tab moves focus out of a table instead of from cell to cell.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);
  // Long headers wrap over their figures' narrow columns, and rows are a line high: both
  // tables fit beside or below a sheet on a small screen.
  table->horizontalHeader()->setDefaultAlignment(
      Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Each row is fixed at one line of the table's font plus 6 pixels.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  // As large as its rows and columns, no larger.
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // With the Maximum policy the layout may shrink a table but never stretch it beyond the size of
  // its contents.
  table->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
  return table;
}

// Fills a table: its headers and cells, figures to the right. Columns as wide as their
// figures and their header's longest word, the header as high as its wrapped lines.
void Fill(QTableWidget& table, const QStringList& header, const QStringList& captions,
          const std::vector<QStringList>& rows) {
  // clearContents deletes the old items but keeps the counts. The counts are then set from the new
  // data, so a call with no rows leaves only the header.
  table.clearContents();
  table.setColumnCount(static_cast<int>(header.size()));
  table.setRowCount(static_cast<int>(rows.size()));
  table.setHorizontalHeaderLabels(header);
  // An empty captions list hides the row header. The range table passes none, and the weapons
  // table passes one caption per row.
  table.verticalHeader()->setVisible(!captions.isEmpty());
  if (!captions.isEmpty()) table.setVerticalHeaderLabels(captions);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const QStringList& cells = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      auto* item = new QTableWidgetItem(cells.at(c));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table.setItem(r, c, item);
    }
  }
  QHeaderView& across = *table.horizontalHeader();
  const QFontMetrics headerMetrics(across.font());
  const QFontMetrics cellMetrics(table.font());
  constexpr int kPadding = 14;  // the cell's margins and grid line
  int headerHeight = across.sizeHint().height();
  // Each column is as wide as its widest header word or its widest cell, plus 14. For example, a
  // widest word of 40 px and cells up to 30 px give 54. The header is then wrapped into 47 px, and
  // its height plus 7 raises the shared header height if that is larger.
  for (int c = 0; c < static_cast<int>(header.size()); ++c) {
    int width = 0;
    for (const QString& word : header.at(c).split(QLatin1Char(' '))) {
      width = std::max(width, headerMetrics.horizontalAdvance(word));
    }
    for (const QStringList& cells : rows) {
      // value(c) gives an empty string when a row has fewer cells than the header, so a short row
      // is measured without reading past its end.
      width = std::max(width, cellMetrics.horizontalAdvance(cells.value(c)));
    }
    width += kPadding;
    table.setColumnWidth(c, width);
    const QRect wrapped = headerMetrics.boundingRect(QRect(0, 0, width - kPadding / 2, 1000),
                                                     Qt::TextWordWrap, header.at(c));
    headerHeight = std::max(headerHeight, wrapped.height() + kPadding / 2);
  }
  // A fixed height keeps room for the tallest wrapped header, even where the header's own hint is
  // one line.
  across.setFixedHeight(headerHeight);
}

// The size that shows a table whole.
QSize WholeTable(const QTableWidget& table) {
  // The width adds the row header (0 when it is hidden), all columns, both frame edges and 2
  // pixels. The height adds the header, all rows, the frames and 2 pixels.
  const int frame = 2 * table.frameWidth();
  const int captions =
      table.verticalHeader()->isHidden() ? 0 : table.verticalHeader()->sizeHint().width();
  return {captions + table.horizontalHeader()->length() + frame + 2,
          table.horizontalHeader()->height() + table.verticalHeader()->length() + frame + 2};
}

}  // namespace

TRangeWindow::TRangeWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FAlcance"));
  KeepOnTop(*this);
  RangeCaption = new QLabel(this);
  Range = NewTable(this, "Alcance");
  WeaponsCaption = new QLabel(this);
  Weapons = NewTable(this, "Armas");
  RangeCaption->setBuddy(Range);
  WeaponsCaption->setBuddy(Weapons);
  // The two tables side by side, each under its caption.
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  // Each table stands under its caption with a stretch below it, so it stays at the top. The last
  // stretch keeps both tables at the left.
  for (auto [caption, table] :
       {std::pair{RangeCaption, Range}, std::pair{WeaponsCaption, Weapons}}) {
    auto* column = new QVBoxLayout;
    column->addWidget(caption);
    column->addWidget(table);
    column->addStretch(1);
    layout->addLayout(column);
  }
  layout->addStretch(1);
  copy_ = new QAction(this);
  copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  // With WindowShortcut, Ctrl+C copies from anywhere in this window, not only from a focused
  // table.
  copy_->setShortcutContext(Qt::WindowShortcut);
  connect(copy_, &QAction::triggered, this, [this] { Copy(); });
  addAction(copy_);
  // Before any fit is given, the title, the captions and the headers already show, with empty
  // tables.
  Write();
}

void TRangeWindow::ShowFit(const TRangeFit& fit) {
  fit_ = fit;
  Write();
}

void TRangeWindow::ShowNoFit() {
  fit_.reset();
  Write();
}

void TRangeWindow::Write() {
  const QString title = Tr(QT_TRANSLATE_NOOP("TRangeWindow", "Alcance y armas"));
  // The title carries the hull name only while a fit is set.
  setWindowTitle(fit_ ? title + QStringLiteral(": ") + fit_->hullName : title);
  // All the texts are set here, not once in the constructor, so a language change rewrites every
  // one of them.
  copy_->setText(Tr(QT_TRANSLATE_NOOP("TRangeWindow", "Copiar")));
  RangeCaption->setText(Tr(QT_TRANSLATE_NOOP("TRangeWindow", "Alcance")));
  WeaponsCaption->setText(Tr(QT_TRANSLATE_NOOP("TRangeWindow", "Armas")));
  Range->setAccessibleName(RangeCaption->text());
  Weapons->setAccessibleName(WeaponsCaption->text());
  if (fit_) {
    cells_ = RangeCells(fit_->input);
  } else {
    // Without a fit, the headers are still built so both tables keep their columns.
    cells_ = TRangeCells();
    cells_.rangeHeader = Captions(kRangeColumns);
    cells_.weaponHeader = Captions(kWeaponColumns);
  }
  Fill(*Range, cells_.rangeHeader, {}, cells_.rangeRows);
  Fill(*Weapons, cells_.weaponHeader, cells_.weaponCaptions, cells_.weaponRows);
}

// The two tables stand side by side with the spacing between them and the margins around them. The
// height is the taller caption plus spacing, then the taller table. The result is never smaller
// than the layout's own hint.
QSize TRangeWindow::WholeSize() const {
  const QSize range = WholeTable(*Range);
  const QSize weapons = WholeTable(*Weapons);
  const QMargins margins = layout()->contentsMargins();
  const int spacing = layout()->spacing();
  const int captions =
      std::max(RangeCaption->sizeHint().height(), WeaponsCaption->sizeHint().height()) + spacing;
  const QSize tables(
      range.width() + spacing + weapons.width() + margins.left() + margins.right(),
      captions + std::max(range.height(), weapons.height()) + margins.top() + margins.bottom());
  return tables.expandedTo(layout()->sizeHint());
}

void TRangeWindow::Copy() const {
  // Without a fit the title line is empty, so the copied text starts with an empty line.
  QGuiApplication::clipboard()->setText(RangeText(fit_ ? fit_->titleLine : QString(), cells_));
}

void TRangeWindow::keyPressEvent(QKeyEvent* event) {
  // Only a bare Escape closes the window. With any modifier the key goes on to QWidget.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TRangeWindow::changeEvent(QEvent* event) {
  // The base handler runs first. Write then retranslates everything before LanguageChanged is
  // emitted, so a receiver finds the window already in the new language.
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    Write();
    emit LanguageChanged();
  }
}
