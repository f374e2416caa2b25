#include "Generica.h"

#include <QFileInfo>
#include <QImageReader>

#include "URbase.h"
#include "catalogues/UCatalogues.h"
#include "catalogues/UFileLookup.h"
#include "catalogues/UGameText.h"

QString DirBitmaps;

namespace {

// No picture of the program is anywhere near this; larger claims are damaged files.
constexpr int kMaxPictureSide = 8192;

}  // namespace

QString PictureFile(const QString& fileName) {
  const QFileInfo info(fileName);
  const std::optional<std::string> found =
      FindEntry(info.path().toStdString(), info.fileName().toStdString());
  return found ? QString::fromStdString(*found) : fileName;
}

QPixmap LoadBitmap(const QString& fileName) {
  const QString path = PictureFile(fileName);
  if (!IsRegularFile(path.toStdString())) return {};
  QImageReader reader(path, "BMP");
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
    return {};
  }
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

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
    if (!loaded) ship->SetTransparent(true);
  }
  sheet->Label19->setVisible(!loaded);
  sheet->Label20->setVisible(!loaded);
}

QString GameText(std::string_view bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }
