#include "USheetActions.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "UHullTable.h"
#include "URbase.h"
#include "USheetDesign.h"
#include "catalogues/UCatalogues.h"
#include "designs/UFitText.h"
#include "widgets/UWindowImage.h"

namespace {

// The edit line of a box: the edit itself, or the one inside a spin box.
const QLineEdit* EditOf(const QObject* box) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return edit;
  return box->findChild<QLineEdit*>();
}

// Ctrl+C in a box copies the sheet, unless the player selected part of the box's text: a
// whole box selected is what Tab and the arrow keys leave, not a choice. Ctrl+V: a box
// pastes where it holds selected text or the clipboard holds no fit; otherwise the sheet's
// action pastes the fit.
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
    if (edit == nullptr) return false;
    if (paste ? edit->hasSelectedText() || !IsFit(QGuiApplication::clipboard()->text())
              : edit->hasSelectedText() && edit->selectedText() != edit->text()) {
      return false;
    }
    event->ignore();
    return true;
  }
};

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
  auto* image = new QAction(QStringLiteral("Guardar imagen..."), sheet);
  image->setObjectName(QStringLiteral("GuardarImagen"));
  QObject::connect(image, &QAction::triggered, sheet, [sheet] { SaveWindowImage(*sheet); });
  sheet->addAction(copy);
  sheet->addAction(table);
  sheet->addAction(paste);
  sheet->addAction(save);
  sheet->addAction(image);
  sheet->setContextMenuPolicy(Qt::ActionsContextMenu);

  new TCopyKeyFilter(sheet);
}

void CopySheet(const TFFichaBase& sheet) {
  QGuiApplication::clipboard()->setText(CataloguesAlive()
                                            ? FitText(sheet.Fit(), EmpireNames().at(sheet.Raza))
                                            : NoDataText() + QLatin1Char('\n'));
}
