// The toolkit's floor for the whole-process start-up benchmark: a plain Qt Widgets program
// that shows what the program's start shows, and nothing else: the same maximised main
// window with the same title and menu tree, and the title picture from the working
// directory drawn over the client area by the toolkit's own drawImage.

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include "sheet/URaceTable.h"

namespace {

class TTitlePicture : public QWidget {
 public:
  explicit TTitlePicture(const QString& fileName) : picture_(fileName) {
    setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
  }

 private:
  QImage picture_;
};

void AddMenus(QMenuBar& bar) {
  QMenu* file = bar.addMenu(QStringLiteral("&Archivo"));
  file->addAction(QStringLiteral("&Nueva Lista"));
  file->addSeparator();
  file->addAction(QStringLiteral("&Salir"));
  QMenu* races = bar.addMenu(QStringLiteral("&Razas"));
  for (int race = 0; race < kRaceCount; ++race) {
    QAction* item = races->addAction(QString::fromLatin1(kRaceTable[race].menuCaption));
    item->setCheckable(true);
    item->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_F1 + race)));
    item->setShortcutContext(Qt::ApplicationShortcut);
  }
  QMenu* options = bar.addMenu(QStringLiteral("&Opciones"));
  options->addAction(QStringLiteral("Ocultar Fondo"));
  QMenu* see = options->addMenu(QStringLiteral("Ver..."));
  for (const char* caption : {"&Motores", "&Cañones", "&Torpedos", "&Cazas"}) {
    see->addAction(QString::fromUtf8(caption))->setCheckable(true);
  }
  options->addSeparator();
  options->addAction(QStringLiteral("&BitMaps"))->setCheckable(true);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Zendra 3.5 Brennic V2.0 B"));
  window.setCentralWidget(new TTitlePicture(QStringLiteral("zendra3tit.bmp")));
  AddMenus(*window.menuBar());
  // On a bare X server maximising alone does nothing; the program sizes its window too.
  if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return QApplication::exec();
}
