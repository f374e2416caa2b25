#include "USheetActions.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <utility>
#include <vector>

#include "UHullTable.h"
#include "URbase.h"
#include "USheetDesign.h"
#include "USheetRange.h"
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
// whole box selected is what Tab and the arrow keys leave, not a choice. A paste in a box,
// by its keys or its menu's item, is the sheet's paste, which gives the box what it takes.
class TCopyKeyFilter : public QObject {
 public:
  // Watches every box of the sheet; owned by the sheet.
  explicit TCopyKeyFilter(TFFichaBase* sheet) : QObject(sheet), sheet_(sheet) {
    for (QWidget* box : sheet->findChildren<QWidget*>()) {
      if (qobject_cast<QLineEdit*>(box) != nullptr ||
          qobject_cast<QAbstractSpinBox*>(box) != nullptr) {
        box->installEventFilter(this);
      }
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A box's edit menu is made as a child of its edit line and shown once it is whole.
    if (event->type() == QEvent::ChildAdded && qobject_cast<QLineEdit*>(watched) != nullptr) {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->isWidgetType()) child->installEventFilter(this);
      return false;
    }
    if (event->type() == QEvent::Show) {
      if (auto* menu = qobject_cast<QMenu*>(watched)) RoutePaste(menu->parentWidget(), menu);
      return false;
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
      return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
      // The box is given the key rather than the shortcut, and the key pastes on the sheet.
      if (event->type() == QEvent::KeyPress) PasteFit(*sheet_);
      event->accept();
      return true;
    }
    if (event->type() != QEvent::ShortcutOverride || !key->matches(QKeySequence::Copy)) {
      return false;
    }
    const QLineEdit* edit = EditOf(watched);
    if (edit == nullptr || (edit->hasSelectedText() && edit->selectedText() != edit->text())) {
      return false;
    }
    event->ignore();
    return true;
  }

 private:
  // The edit menu a box's edit line opens (a spin box's too): its paste item, the one
  // that pastes into the edit, pastes on the sheet instead and is offered whenever the
  // clipboard holds text. It is named "edit-paste".
  void RoutePaste(QWidget* box, QMenu* menu) {
    auto* edit = qobject_cast<QLineEdit*>(box);
    if (edit == nullptr) return;
    for (QAction* item : menu->actions()) {
      // Qt 6.4 connects the item by its signature; the member pointer serves others.
      if (!QObject::disconnect(item, &QAction::triggered, edit, &QLineEdit::paste) &&
          !QObject::disconnect(item, SIGNAL(triggered()), edit, SLOT(paste()))) {
        continue;
      }
      item->setObjectName(QStringLiteral("edit-paste"));
      QObject::connect(item, &QAction::triggered, sheet_, [sheet = sheet_] { PasteFit(*sheet); });
      item->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    }
  }

  TFFichaBase* sheet_;
};

// The sheet's commands in menu order: object name, text, shortcut and what they do.
struct TSheetCommand {
  const char* name;
  const char* text;
  QKeyCombination key;
  void (*run)(TFFichaBase& sheet);
};
const TSheetCommand kCommands[] = {
    {"CopySheet", QT_TRANSLATE_NOOP("SheetActions", "Copiar ficha"), Qt::CTRL | Qt::Key_C,
     [](TFFichaBase& sheet) { CopySheet(sheet); }},
    {"TablaCascos", QT_TRANSLATE_NOOP("SheetActions", "Tabla de cascos"), Qt::CTRL | Qt::Key_T,
     [](TFFichaBase& sheet) { ShowHullTable(&sheet); }},
    {"AlcanceArmas", QT_TRANSLATE_NOOP("SheetActions", "Alcance y armas"), Qt::CTRL | Qt::Key_R,
     [](TFFichaBase& sheet) { ShowRangeWindow(&sheet); }},
    {"PegarFicha", QT_TRANSLATE_NOOP("SheetActions", "Pegar ficha"), Qt::CTRL | Qt::Key_V,
     [](TFFichaBase& sheet) { PasteFit(sheet); }},
    {"GuardarDiseno", QT_TRANSLATE_NOOP("SheetActions", "Guardar diseño"), Qt::CTRL | Qt::Key_S,
     [](TFFichaBase& sheet) { SaveDesign(sheet); }},
    {"GuardarImagen",
     QT_TRANSLATE_NOOP("SheetActions", "Guardar imagen..."),
     {},
     [](TFFichaBase& sheet) { SaveWindowImage(sheet); }},
};

// Sets the texts of the sheet's commands again at each change of language.
class TActionTexts : public QObject {
 public:
  TActionTexts(QWidget* sheet, std::vector<QAction*> actions)
      : QObject(sheet), actions_(std::move(actions)) {
    sheet->installEventFilter(this);
    Retranslate();
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    return false;
  }

 private:
  void Retranslate() const {
    for (std::size_t at = 0; at < actions_.size(); ++at) {
      actions_[at]->setText(QCoreApplication::translate("SheetActions", kCommands[at].text));
    }
  }

  std::vector<QAction*> actions_;  // one per command, in kCommands order
};

}  // namespace

void AddSheetActions(TFFichaBase* sheet) {
  std::vector<QAction*> actions;
  for (const TSheetCommand& command : kCommands) {
    auto* action = new QAction(sheet);
    action->setObjectName(QString::fromLatin1(command.name));
    if (command.key != QKeyCombination()) action->setShortcut(QKeySequence(command.key));
    QObject::connect(action, &QAction::triggered, sheet,
                     [sheet, run = command.run] { run(*sheet); });
    sheet->addAction(action);
    actions.push_back(action);
  }
  sheet->setContextMenuPolicy(Qt::ActionsContextMenu);

  new TActionTexts(sheet, std::move(actions));
  new TCopyKeyFilter(sheet);
}

void CopySheet(const TFFichaBase& sheet) {
  QGuiApplication::clipboard()->setText(CataloguesAlive()
                                            ? FitText(sheet.Fit(), EmpireNames().at(sheet.Raza))
                                            : NoDataText() + QLatin1Char('\n'));
}
