#include "USheetDesign.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>

#include "URaceTable.h"
#include "URbase.h"
#include "catalogues/UCatalogues.h"
#include "designs/UDesignStore.h"
#include "designs/UFitText.h"
#include "widgets/UDialogs.h"

namespace {

// The edit line of the box that has the sheet's focus, if any.
QLineEdit* FocusedEdit(const TFFichaBase& sheet) {
  QWidget* focus = sheet.focusWidget();
  if (focus == nullptr) return nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) return edit;
  if (qobject_cast<QAbstractSpinBox*>(focus) != nullptr) return focus->findChild<QLineEdit*>();
  return nullptr;
}

}  // namespace

QStringList EmpireNames() {
  QStringList empires;
  for (const TRaceRow& row : kRaceTable) empires << QString::fromUtf8(row.empireName);
  return empires;
}

TDesign DesignOfSheet(const TFFichaBase& sheet) {
  return CataloguesAlive() ? DesignOfFit(sheet.Fit()) : TDesign();
}

QString SetDesign(TFFichaBase& sheet, const TDesign& design) {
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
  TShipFit fit = CurrentFit(design.race);
  fit.SetLoad(LoadOf(design));
  sheet.ShowFit(fit);
  return {};
}

void PasteFit(TFFichaBase& sheet) {
  const QString text = QGuiApplication::clipboard()->text();
  QLineEdit* box = FocusedEdit(sheet);
  if (!IsFit(text) || (box != nullptr && box->hasSelectedText())) {
    if (box != nullptr && !box->isReadOnly()) box->paste();
    return;
  }
  if (!CataloguesAlive()) return;
  const TFitReading read = ReadFit(text, EmpireNames(), sheet.Raza);
  QString why = read.design ? SetDesign(sheet, *read.design) : read.error.Message();
  if (!why.isEmpty()) {
    Dialogs().Notice(
        QCoreApplication::translate("SheetDesign", "No se puede pegar la ficha.\r\n%1").arg(why));
  }
}

void SaveDesign(const TFFichaBase& sheet) {
  if (!CataloguesAlive()) return;
  TDesign design = DesignOfSheet(sheet);
  const QString title = QCoreApplication::translate("SheetDesign", "Guardar diseño");
  const std::optional<QString> name = Dialogs().AskName(
      title, QCoreApplication::translate("SheetDesign", "Nombre del diseño:"), design.hull,
      QCoreApplication::translate("SheetDesign", "Un diseño se guarda con un nombre: escríbalo."));
  if (!name || name->trimmed().isEmpty()) return;
  design.name = name->trimmed();
  TDesignStore& library = DesignStore();
  if (library.Find(design.name) != nullptr &&
      !Dialogs().Question(
          title, QCoreApplication::translate("SheetDesign", "Ya hay un diseño «%1». ¿Reemplazarlo?")
                     .arg(design.name))) {
    return;
  }
  library.Save(design);
}
