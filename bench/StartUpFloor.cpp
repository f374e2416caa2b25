// The toolkit's floor for the whole-process start-up benchmark: a plain Qt Widgets program
// that shows what the program's start shows, and nothing else: the same maximised main
// window with the same title, window icon and menu tree, and the title picture from the
// working directory drawn over the client area by the toolkit's own drawImage.

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include "FloorMenus.h"
#include "shell/UAppIcon.h"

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

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(AppIcon());
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Zendra 3.5 Brennic V2.0 B"));
  window.setCentralWidget(new TTitlePicture(QStringLiteral("zendra3tit.bmp")));
  AddFloorMenus(*window.menuBar());
  // On a bare X server maximising alone does nothing; the program sizes its window too.
  if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return QApplication::exec();
}
