/*
 * Links a sheet to saved designs and to copied fits. DesignOfSheet turns the sheet's fit into a
 * design. SetDesign runs every check before changing anything, then makes the design's hull and
 * parts the current ones shared by all sheets, builds the fit from them with the design's loadout
 * and shows it. PasteFit either pastes the clipboard into the focused box or reads it as a fit,
 * with race names in both languages, and hands it to SetDesign. Each path that reads the
 * catalogues first checks CataloguesAlive.
 */
#include "USheetDesign.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QValidator>

#include "URaceTable.h"
#include "URbase.h"
#include "catalogues/UCatalogues.h"
#include "designs/UDesignStore.h"
#include "designs/UFitText.h"
#include "widgets/UDialogs.h"

namespace {

// The edit line of the box that has the sheet's focus, if any.
QLineEdit* FocusedEdit(const TFFichaBase& sheet) {
  // A spin box can hold the focus, but its text lives in an inner QLineEdit; any other focused
  // widget returns null, so the paste is read as a fit.
  QWidget* focus = sheet.focusWidget();
  if (focus == nullptr) return nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) return edit;
  if (qobject_cast<QAbstractSpinBox*>(focus) != nullptr) return focus->findChild<QLineEdit*>();
  return nullptr;
}

// Whether the box takes the text pasted over its selection or at its cursor: a box that
// can be typed into and whose validator and length admit the text that would result.
bool Takes(const QLineEdit& box, const QString& text) {
  if (box.isReadOnly()) return false;
  QString after = box.text();
  const bool selected = box.hasSelectedText();
  // Simulates the paste: "12" over the selected "3" of "345" gives "1245", with the cursor moved
  // to 0 + 2 = 2.
  int at = selected ? box.selectionStart() : box.cursorPosition();
  after.replace(at, selected ? box.selectedText().size() : 0, text);
  at += static_cast<int>(text.size());
  if (after.size() > box.maxLength()) return false;
  // Only Invalid refuses, so a partial value the validator calls Intermediate is taken; with no
  // validator, only the length limit applies.
  return box.validator() == nullptr || box.validator()->validate(after, at) != QValidator::Invalid;
}

// Every refusal is one notice: the general sentence, then the reason on the next line.
void Refuse(const QString& why) {
  Dialogs().Notice(
      QCoreApplication::translate("SheetDesign", "No se puede pegar la ficha.\r\n%1").arg(why));
}

}  // namespace

QStringList EmpireNames(TLanguage language) {
  QStringList empires;
  // Follows kRaceTable's order, so a sheet's Raza indexes its own race's name.
  for (const TRaceRow& row : kRaceTable) empires << TextIn(language, "TRaceTable", row.empireName);
  return empires;
}

TEmpires Empires() {
  const TLanguage language = TextLanguage();
  // The second list is English for Spanish and Spanish for every other language.
  return {EmpireNames(language),
          EmpireNames(language == TLanguage::Spanish ? TLanguage::English : TLanguage::Spanish)};
}

TDesign DesignOfSheet(const TFFichaBase& sheet) {
  return CataloguesAlive() ? DesignOfFit(sheet.Fit()) : TDesign();
}

QString SetDesign(TFFichaBase& sheet, const TDesign& design) {
  // The checks run in order and return the first reason; nothing is selected until all pass, so a
  // refused design leaves every sheet unchanged.
  if (!CataloguesAlive()) {
    return QCoreApplication::translate("SheetDesign", "no hay datos cargados");
  }
  if (design.race != sheet.Raza) {
    return QCoreApplication::translate("SheetDesign", "es un diseño de otra raza");
  }
  const TResolvedDesign where = ResolveDesign(design);
  if (!where.Ok()) return where.missing;
  if (const QString excess = DesignExcess(design, where.hullEntry); !excess.isEmpty())
    return excess;
  // The design's hull and parts become the current ones, which every sheet shares.
  SelectHull(design.race, where.hullEntry);
  SelectParts({where.engine, where.beam, where.torpedo}, design.race);
  // CurrentFit reads the hull and parts just made current; SetLoad then adds the design's counts,
  // ordnance, fuel and cargo.
  TShipFit fit = CurrentFit(design.race);
  fit.SetLoad(LoadOf(design));
  sheet.ShowFit(fit);
  return {};
}

void PasteFit(TFFichaBase& sheet) {
  const QString text = QGuiApplication::clipboard()->text();
  const TEmpires empires = Empires();
  // If the text is no fit and no editable box has the focus, it still goes to ReadFit, so the
  // refusal gives ReadFit's reason.
  if (!IsFit(text, empires)) {
    if (QLineEdit* box = FocusedEdit(sheet); box != nullptr && !box->isReadOnly()) {
      if (Takes(*box, text)) {
        box->paste();
      } else {
        Refuse(QCoreApplication::translate("SheetDesign",
                                           "el texto no es una ficha ni un valor para la casilla"));
      }
      return;
    }
  }
  // Without a data set, a fit paste does nothing and shows no notice.
  if (!CataloguesAlive()) return;
  const TFitReading read = ReadFit(text, empires, sheet.Raza);
  const QString why = read.design ? SetDesign(sheet, *read.design) : read.error.Message();
  if (!why.isEmpty()) {
    Refuse(why);
  } else if (read.writtenRace >= 0) {
    Dialogs().Notice(QCoreApplication::translate("SheetDesign", "La ficha pegada era de %1.")
                         .arg(empires.names.at(read.writtenRace)));
  }
}

void SaveDesign(const TFFichaBase& sheet) {
  if (!CataloguesAlive()) return;
  TDesign design = DesignOfSheet(sheet);
  const QString title = QCoreApplication::translate("SheetDesign", "Guardar diseño");
  const std::optional<QString> name = Dialogs().AskName(
      title, QCoreApplication::translate("SheetDesign", "Nombre del diseño:"), design.hull,
      QCoreApplication::translate("SheetDesign", "Un diseño se guarda con un nombre: escríbalo."));
  // A cancelled dialog or a blank name saves nothing; trimming makes " A " and "A" the same name.
  if (!name || name->trimmed().isEmpty()) return;
  design.name = name->trimmed();
  TDesignStore& library = DesignStore();
  // Declining the replace question leaves the library as it was.
  if (library.Find(design.name) != nullptr &&
      !Dialogs().Question(
          title, QCoreApplication::translate("SheetDesign", "Ya hay un diseño «%1». ¿Reemplazarlo?")
                     .arg(design.name))) {
    return;
  }
  library.Save(design);
}
