#include "UWindowImage.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include "UDialogs.h"

bool SaveWindowImage(QWidget& window) {
  static TOpenFileRequest request{QStringLiteral("Guardar imagen"),
                                  QStringLiteral("Imágenes PNG (*.png)"), QString(),
                                  QStringLiteral("imagen.png")};
  // Drawn before the box opens, so that the box is not in the picture.
  const QPixmap picture = window.grab();
  const std::optional<QString> path = Dialogs().SaveFile(request);
  if (!path) return false;
  if (!picture.save(*path, "PNG")) {
    Dialogs().Notice(QStringLiteral("No se puede guardar la imagen en %1.")
                         .arg(QDir::toNativeSeparators(*path)));
    return false;
  }
  return true;
}
