#include "UAppIcon.h"

#include <QString>

QIcon AppIcon() {
  QIcon icon;
  for (const int size : kAppIconWindowSizes) {
    icon.addFile(QStringLiteral(":/brennic20/icons/%1.png").arg(size), QSize(size, size));
  }
  return icon;
}
