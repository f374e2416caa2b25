/*
 * Keeps the one bitmap directory and loads pictures into a TImage, showing either the image or its
 * two captions.
 */
#include "Generica.h"

#include "widgets/UControls.h"

QString DirBitmaps;

void ShowPictureOrCaptions(TImage& image, QWidget& caption1, QWidget& caption2,
                           const QString& fileName, bool on) {
  const bool shown = on && image.Load(fileName);
  image.setVisible(shown);
  caption1.setVisible(!shown);
  caption2.setVisible(!shown);
}

bool LoadShipPicture(TImage& image, int picture) {
  // Masking is turned off first so a picture that loads is shown whole.
  image.SetTransparent(false);
  const QString fileName =
      DirBitmaps + QStringLiteral("/ZENDRA") + QString::number(picture) + QStringLiteral(".BMP");
  if (image.Load(fileName)) return true;
  image.SetPicture(QImage());
  image.SetTransparent(true);
  return false;
}
