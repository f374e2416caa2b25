#include "UProgramStyle.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>
#include <initializer_list>

namespace {

// The toolkit's own pictures of an extension arrow, one for each size; none when one of
// them cannot be read.
QIcon ToolkitArrow(const QString& stem, std::initializer_list<int> sizes) {
  QIcon icon;
  for (const int size : sizes) {
    QImageReader reader(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(stem).arg(size),
        "png");
    reader.setAutoDetectImageFormat(false);  // no image plugin is asked, nor loaded
    const QImage arrow = reader.read();
    if (arrow.isNull()) return {};
    icon.addPixmap(QPixmap::fromImage(arrow));
  }
  return icon;
}

}  // namespace

QIcon TProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                  const QWidget* widget) const {
  QIcon icon;
  if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
    const bool rightToLeft =
        option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    icon = ToolkitArrow(
        rightToLeft ? QStringLiteral("toolbar-ext-h-rtl") : QStringLiteral("toolbar-ext-h"),
        {8, 16, 32});
  } else if (standardIcon == SP_ToolBarVerticalExtensionButton) {
    icon = ToolkitArrow(QStringLiteral("toolbar-ext-v"), {5, 10, 20});
  }
  // A toolkit that keeps its arrows elsewhere gives its own.
  return icon.isNull() ? QProxyStyle::standardIcon(standardIcon, option, widget) : icon;
}

void UseProgramStyle() {
  auto* style = new TProgramStyle;
  style->setParent(qApp);  // goes with the application, as setStyle has it
  QApplication::setStyle(style);
}
