/*
 * Gives a ship sheet its copy, hull-table, paste and save actions with Ctrl shortcuts and a
 * context menu. A key filter on the sheet's boxes lets Ctrl+C and Ctrl+V reach those actions
 * unless the box has its own use for the key. FichaTexto reads the sheet's visible labels and
 * boxes into a TShipTextSheet, which CopiarFicha turns into clipboard text. The filter covers only
 * boxes that already exist when FichaAcciones runs, so the sheet must be built first.
 */
#include "UFichaAcciones.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

#include "UFichaDiseno.h"
#include "UHullTable.h"
#include "URbase.h"
#include "catalogues/UCatalogues.h"
#include "designs/UTextoFicha.h"

namespace {

// The edit line of a box: the edit itself, or the one inside a spin box.
const QLineEdit* EditOf(const QObject* box) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return edit;
  // A spin box's internal line edit is found as its child; other widgets may yield null.
  return box->findChild<QLineEdit*>();
}

// Ctrl+C in a box that holds selected text copies the selection, as in any box; in any
// other box it is left to the sheet's action, which copies the sheet. Ctrl+V likewise: a
// box pastes where it holds selected text or the clipboard holds no fit; otherwise the
// sheet's action pastes the fit.
class TCopyKeyFilter : public QObject {
 public:
  // Watches every box of the sheet; owned by the sheet.
  explicit TCopyKeyFilter(QWidget* sheet) : QObject(sheet) {
    // Only boxes present now are watched; boxes created later get no filter.
    for (QWidget* box : sheet->findChildren<QWidget*>()) {
      if (qobject_cast<QLineEdit*>(box) != nullptr ||
          qobject_cast<QAbstractSpinBox*>(box) != nullptr) {
        box->installEventFilter(this);
      }
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // ShortcutOverride is sent before shortcuts fire, letting a focused box claim the key;
    // returning false leaves the box's normal claim.
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool paste = key->matches(QKeySequence::Paste);
    if (!key->matches(QKeySequence::Copy) && !paste) return false;
    const QLineEdit* edit = EditOf(watched);
    // With selected text the box keeps the key and copies or pastes as usual.
    if (edit == nullptr || edit->hasSelectedText()) return false;
    // Paste goes to the sheet only when the clipboard text is a sheet by EsFicha; any other text
    // is pasted into the box.
    if (paste && !EsFicha(QGuiApplication::clipboard()->text())) return false;
    // Ignoring the override and consuming it keeps the box from claiming the key, so the sheet's
    // action shortcut fires instead.
    event->ignore();
    return true;
  }
};

// A box's number as the sums read it: a spin box's value, a count edit's text.
QString Value(const QWidget* box) {
  if (const auto* spin = qobject_cast<const QSpinBox*>(box)) return QString::number(spin->value());
  // A box that is not a QSpinBox is expected to be a QLineEdit here.
  return qobject_cast<const QLineEdit*>(box)->text();
}

QString Kt(const QString& value) {
  // For example, "120" becomes "120 Kt".
  return value + QStringLiteral(" Kt");
}

}  // namespace

void FichaAcciones(TFFichaBase* sheet) {
  auto* copy = new QAction(QStringLiteral("Copiar ficha"), sheet);
  copy->setObjectName(QStringLiteral("CopiarFicha"));
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  QObject::connect(copy, &QAction::triggered, sheet, [sheet] { CopiarFicha(*sheet); });
  auto* table = new QAction(QStringLiteral("Tabla de cascos"), sheet);
  table->setObjectName(QStringLiteral("TablaCascos"));
  table->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  QObject::connect(table, &QAction::triggered, sheet, [sheet] { MostrarTablaCascos(sheet); });
  auto* paste = new QAction(QStringLiteral("Pegar ficha"), sheet);
  paste->setObjectName(QStringLiteral("PegarFicha"));
  paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  QObject::connect(paste, &QAction::triggered, sheet, [sheet] { PegarFicha(*sheet); });
  auto* save = new QAction(QStringLiteral("Guardar diseño"), sheet);
  save->setObjectName(QStringLiteral("GuardarDiseno"));
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QObject::connect(save, &QAction::triggered, sheet, [sheet] { GuardarDiseno(*sheet); });
  sheet->addAction(copy);
  sheet->addAction(table);
  sheet->addAction(paste);
  sheet->addAction(save);
  // The context menu lists the four actions in the order they were added.
  sheet->setContextMenuPolicy(Qt::ActionsContextMenu);

  // The filter is parented to the sheet, so it is deleted with it.
  new TCopyKeyFilter(sheet);
}

TShipTextSheet FichaTexto(const TFFichaBase& sheet) {
  // Visibility is judged relative to the sheet, so boxes count as shown even while the sheet
  // window itself is hidden.
  auto shown = [&sheet](const QWidget* widget) { return widget->isVisibleTo(&sheet); };
  // A hidden level box gives an empty level column.
  auto level = [&shown](const QSpinBox* box) { return shown(box) ? Value(box) : QString(); };
  TShipTextSheet text;
  text.empire = sheet.LImperio->text();
  text.hullName = sheet.LShipName->text();
  text.levelCaption = sheet.Label6->text();
  text.costCaption = sheet.Label1->text();
  // The hull row leaves the count and name columns empty.
  text.rows.push_back({sheet.Label2->text(), {}, {}, level(sheet.SpinLevHul), sheet.HM->text()});
  text.rows.push_back({sheet.Label3->text(), sheet.LE->text(), sheet.LEngineName->text(),
                       level(sheet.SpinLevEng), sheet.EM->text()});
  // The beam and torpedo rows appear only when their captions are shown.
  if (shown(sheet.Label4)) {
    text.rows.push_back({sheet.Label4->text(), Value(sheet.EBeams), sheet.LBeamName->text(),
                         level(sheet.SpinLevBeam), sheet.BM->text()});
  }
  if (shown(sheet.Label7)) {
    text.rows.push_back({sheet.Label7->text(), Value(sheet.ETorps),
                         shown(sheet.LTorpName) ? sheet.LTorpName->text() : QString(),
                         level(sheet.SpinLevTorp), sheet.TM->text()});
  }
  text.figures.push_back({sheet.Label17->text(), Kt(Value(sheet.SpinEFuel))});
  text.figures.push_back({sheet.Label12->text(), Kt(Value(sheet.SpinECargo))});
  if (shown(sheet.LFighTorp)) {
    // Read as the count, a comma, LMCX and Label18, e.g. "4, " followed by the two labels' texts.
    text.figures.push_back({sheet.LFighTorp->text(), Value(sheet.SpinFighTorps) +
                                                         QStringLiteral(", ") + sheet.LMCX->text() +
                                                         QLatin1Char(' ') + sheet.Label18->text()});
  }
  if (shown(sheet.LMines)) {
    text.figures.push_back(
        {sheet.Label16->text(), sheet.LMines->text() + QStringLiteral(", ") + sheet.LMS->text()});
  }
  text.figures.push_back({sheet.LTota->text(), sheet.LTotalMega->text()});
  text.figures.push_back({sheet.Label8->text(), sheet.LDu->text()});
  text.figures.push_back({sheet.Label9->text(), sheet.LTri->text()});
  text.figures.push_back({sheet.Label10->text(), sheet.LMo->text()});
  text.figures.push_back({sheet.Label25->text(), sheet.LTotalM->text()});
  return text;
}

void CopiarFicha(const TFFichaBase& sheet) {
  // While the catalogues are not alive, nothing is copied and the clipboard is left as it was.
  if (!CataloguesAlive()) return;
  QGuiApplication::clipboard()->setText(ShipText(FichaTexto(sheet)));
}
