#include "UWindowImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

#include "UDialogs.h"

bool SaveWindowImage(QWidget& window) {
  // Drawn before the box opens, so that the box is not in the picture.
  return SaveImage(window.grab());
}

bool SaveImage(const QPixmap& picture) {
  // The directory and the file chosen last, for the next time; until one is chosen the
  // dialog proposes a name in the language of the moment, as it gives all its texts.
  static QString chosenDir;
  static QString chosenName;
  TOpenFileRequest request{
      QCoreApplication::translate("SaveWindowImage", "Guardar imagen"),
      QCoreApplication::translate("SaveWindowImage", "Imágenes PNG (*.png)"), chosenDir,
      chosenName.isEmpty() ? QCoreApplication::translate("SaveWindowImage", "imagen.png")
                           : chosenName};
  const std::optional<QString> path = Dialogs().SaveFile(request);
  if (!path) return false;
  chosenDir = QFileInfo(*path).absolutePath();
  chosenName = QFileInfo(*path).fileName();
  if (!picture.save(*path, "PNG")) {
    Dialogs().Notice(
        QCoreApplication::translate("SaveWindowImage", "No se puede guardar la imagen en %1.")
            .arg(QDir::toNativeSeparators(*path)));
    return false;
  }
  return true;
}
