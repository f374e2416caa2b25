#include "Generica.h"

#include "URbase.h"
#include "catalogues/UCatalogues.h"

QString DirBitmaps;

void FichaBMPOn(TFFichaBase* sheet, bool on) {
  auto showPicture = [on](TImage* image, QWidget* caption1, QWidget* caption2,
                          const QString& fileName) {
    const bool shown = on && image->Load(fileName);
    image->setVisible(shown);
    caption1->setVisible(!shown);
    caption2->setVisible(!shown);
  };
  showPicture(sheet->ImagenRaza, sheet->Label21, sheet->Label22, sheet->FicheroRaza);
  showPicture(sheet->ImagenLogo, sheet->Label23, sheet->Label24, sheet->FicheroLogo);
  sheet->ImageNave->setVisible(on);
  FichaImagen(sheet);
}

void FichaImagen(TFFichaBase* sheet) {
  TImage* ship = sheet->ImageNave;
  bool loaded = false;
  if (!ship->isHidden() && CataloguesAlive()) {
    ship->SetTransparent(false);
    const QString fileName = DirBitmaps + QStringLiteral("/ZENDRA") +
                             QString::number(HullSpecs->GetHullPicture(sheet->Raza)) +
                             QStringLiteral(".BMP");
    loaded = ship->Load(fileName);
    if (!loaded) {
      ship->SetPicture(QImage());  // the previous ship must not stay under the captions
      ship->SetTransparent(true);
    }
  }
  sheet->Label19->setVisible(!loaded);
  sheet->Label20->setVisible(!loaded);
}
