#include "USheetDesign.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "URaceTable.h"
#include "URbase.h"
#include "catalogues/UCatalogues.h"
#include "designs/UDesignStore.h"
#include "designs/UFitText.h"
#include "widgets/UDialogs.h"

namespace {

const QString kSave = QStringLiteral("Guardar diseño");

// The cursor of a shared component catalogue onto a record; none given leaves it.
void Select(TComponentSpecs& specs, int index) {
  if (index < 0 || index >= specs.Count()) return;
  for (int step = 0; step < specs.Count() && specs.Cursor() != index; ++step) specs.Next();
}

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
  TDesign design;
  if (!CataloguesAlive()) return design;
  design.race = sheet.Raza;
  const int entry = HullSpecs->CurrentHull(sheet.Raza);
  if (entry >= 0) {
    design.hull = DataSetName(HullSpecs->EntryName(entry));
    design.hullNumber = HullSpecs->Entry(entry).hullNumber;
  }
  auto component = [](const TComponentSpecs& specs) {
    return specs.Count() == 0 ? TComponentPart{}
                              : TComponentPart{DataSetName(specs.GetName()), specs.Cursor()};
  };
  // Only the components the hull shows, as its copied text carries them.
  design.engine = component(*EngSpecs);
  if (HullSpecs->GetHullField(sheet.Raza, kBeamMounts) > 0) design.beam = component(*BeamSpecs);
  if (HullSpecs->GetHullField(sheet.Raza, kTorpLaunchers) > 0)
    design.torpedo = component(*TorpSpecs);
  const TLoadout loadout = sheet.Loadout();
  design.beams = loadout.beams;
  design.launchers = loadout.launchers;
  design.ordnance = loadout.ordnance;
  design.fuel = loadout.fuel;
  design.cargo = loadout.cargo;
  return design;
}

QString SetDesign(TFFichaBase& sheet, const TDesign& design) {
  if (!CataloguesAlive()) return QStringLiteral("no hay datos cargados");
  if (design.race != sheet.Raza) return QStringLiteral("es un diseño de otra raza");
  const TResolvedDesign where = ResolveDesign(design);
  if (!where.Ok()) return where.missing;
  if (const QString excess = DesignExcess(design, where.hullEntry); !excess.isEmpty())
    return excess;

  for (int step = 0;
       step < HullSpecs->Count() && HullSpecs->CurrentHull(sheet.Raza) != where.hullEntry; ++step) {
    HullSpecs->NextHull(sheet.Raza);
  }
  Select(*EngSpecs, where.engine);
  Select(*BeamSpecs, where.beam);
  Select(*TorpSpecs, where.torpedo);
  // The hull afresh with the tech boxes on the records chosen, then the loadout; cargo
  // before ordnance, which together fit the hold, so neither gives way.
  sheet.Cambio();
  sheet.EBeams->setText(QString::number(design.beams));
  if (HullSpecs->EntryField(where.hullEntry, kFighterBays) <= 0) {
    sheet.ETorps->setText(QString::number(design.launchers));
  }
  sheet.SpinEFuel->setValue(static_cast<int>(design.fuel));
  sheet.SpinECargo->setValue(static_cast<int>(design.cargo));
  sheet.SpinFighTorps->setValue(static_cast<int>(design.ordnance));
  sheet.VerNave();
  sheet.Verinfo();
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
    Dialogs().Warning(QStringLiteral("No se puede pegar la ficha.\r\n") + why);
  }
}

void SaveDesign(const TFFichaBase& sheet) {
  if (!CataloguesAlive()) return;
  TDesign design = DesignOfSheet(sheet);
  const std::optional<QString> name =
      Dialogs().AskText(kSave, QStringLiteral("Nombre del diseño:"), design.hull);
  if (!name || name->trimmed().isEmpty()) return;
  design.name = name->trimmed();
  TDesignStore& library = DesignStore();
  if (library.Find(design.name) != nullptr &&
      !Dialogs().Question(
          kSave, QStringLiteral("Ya hay un diseño «%1». ¿Reemplazarlo?").arg(design.name))) {
    return;
  }
  library.Save(design);
}
