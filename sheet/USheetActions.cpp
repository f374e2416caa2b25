#include "USheetActions.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>

#include "UHullTable.h"
#include "URbase.h"
#include "USheetDesign.h"
#include "catalogues/UCatalogues.h"
#include "designs/UFitText.h"

namespace {

// The edit line of a box: the edit itself, or the one inside a spin box.
const QLineEdit* EditOf(const QObject* box) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return edit;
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
    for (QWidget* box : sheet->findChildren<QWidget*>()) {
      if (qobject_cast<QLineEdit*>(box) != nullptr ||
          qobject_cast<QAbstractSpinBox*>(box) != nullptr) {
        box->installEventFilter(this);
      }
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool paste = key->matches(QKeySequence::Paste);
    if (!key->matches(QKeySequence::Copy) && !paste) return false;
    const QLineEdit* edit = EditOf(watched);
    if (edit == nullptr || edit->hasSelectedText()) return false;
    if (paste && !IsFit(QGuiApplication::clipboard()->text())) return false;
    event->ignore();
    return true;
  }
};

// A box's number as the sums read it: a spin box's value, a count edit's text.
QString Value(const QWidget* box) {
  if (const auto* spin = qobject_cast<const QSpinBox*>(box)) return QString::number(spin->value());
  return qobject_cast<const QLineEdit*>(box)->text();
}

QString Kt(const QString& value) {
  return value + QStringLiteral(" Kt");
}

// The caption of a capacity of the hull, told apart from the amount carried under the
// same caption ("Fuel casco": the tank; "Fuel": the fuel loaded).
QString OfHull(const QString& caption) {
  return caption + QStringLiteral(" casco");
}

}  // namespace

void AddSheetActions(TFFichaBase* sheet) {
  auto* copy = new QAction(QStringLiteral("Copiar ficha"), sheet);
  copy->setObjectName(QStringLiteral("CopySheet"));
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  QObject::connect(copy, &QAction::triggered, sheet, [sheet] { CopySheet(*sheet); });
  auto* table = new QAction(QStringLiteral("Tabla de cascos"), sheet);
  table->setObjectName(QStringLiteral("TablaCascos"));
  table->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  QObject::connect(table, &QAction::triggered, sheet, [sheet] { ShowHullTable(sheet); });
  auto* paste = new QAction(QStringLiteral("Pegar ficha"), sheet);
  paste->setObjectName(QStringLiteral("PegarFicha"));
  paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  QObject::connect(paste, &QAction::triggered, sheet, [sheet] { PasteFit(*sheet); });
  auto* save = new QAction(QStringLiteral("Guardar diseño"), sheet);
  save->setObjectName(QStringLiteral("GuardarDiseno"));
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QObject::connect(save, &QAction::triggered, sheet, [sheet] { SaveDesign(*sheet); });
  sheet->addAction(copy);
  sheet->addAction(table);
  sheet->addAction(paste);
  sheet->addAction(save);
  sheet->setContextMenuPolicy(Qt::ActionsContextMenu);

  new TCopyKeyFilter(sheet);
}

TShipTextSheet SheetText(const TFFichaBase& sheet) {
  auto shown = [&sheet](const QWidget* widget) { return widget->isVisibleTo(&sheet); };
  auto level = [&shown](const QSpinBox* box) { return shown(box) ? Value(box) : QString(); };
  TShipTextSheet text;
  text.empire = sheet.LImperio->text();
  text.hullName = sheet.LShipName->text();
  text.levelCaption = sheet.Label6->text();
  text.costCaption = sheet.Label1->text();
  text.rows.push_back({sheet.Label2->text(), {}, {}, level(sheet.SpinLevHul), sheet.HM->text()});
  text.rows.push_back({sheet.Label3->text(), sheet.LE->text(), sheet.LEngineName->text(),
                       level(sheet.SpinLevEng), sheet.EM->text()});
  if (shown(sheet.Label4)) {
    text.rows.push_back({sheet.Label4->text(), Value(sheet.EBeams), sheet.LBeamName->text(),
                         level(sheet.SpinLevBeam), sheet.BM->text()});
  }
  if (shown(sheet.Label7)) {
    text.rows.push_back({sheet.Label7->text(), Value(sheet.ETorps),
                         shown(sheet.LTorpName) ? sheet.LTorpName->text() : QString(),
                         level(sheet.SpinLevTorp), sheet.TM->text()});
  }
  // The hull's data: its mass and crew, its tank and hold beside the fuel and cargo carried.
  text.figures.push_back({sheet.Label11->text(), sheet.LMasa->text()});
  text.figures.push_back({sheet.Label14->text(), sheet.LCrew->text()});
  text.figures.push_back({OfHull(sheet.Label17->text()), sheet.LFuel->text()});
  text.figures.push_back({sheet.Label17->text(), Kt(Value(sheet.SpinEFuel))});
  text.figures.push_back({OfHull(sheet.Label12->text()), sheet.LCargo->text()});
  text.figures.push_back({sheet.Label12->text(), Kt(Value(sheet.SpinECargo))});
  text.figures.push_back({sheet.Label13->text(), sheet.LFuelCargo->text()});
  QStringList specials;
  for (const TLabel* special : {sheet.LSpecial1, sheet.LSpecial2}) {
    if (shown(special)) specials << TrimName(special->text());
  }
  if (!specials.isEmpty())
    text.figures.push_back({sheet.Label15->text(), specials.join(QStringLiteral(", "))});
  if (shown(sheet.LFighTorp)) {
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

void CopySheet(const TFFichaBase& sheet) {
  QGuiApplication::clipboard()->setText(CataloguesAlive() ? ShipText(SheetText(sheet))
                                                          : NoDataText() + QLatin1Char('\n'));
}
