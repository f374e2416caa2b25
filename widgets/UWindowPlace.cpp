#include "UWindowPlace.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The frame the window manager draws round a window, as it drew it round another window
// of the program already on screen; none while nothing is shown.
QMargins FrameOf(const QWidget* shown) {
  if (shown == nullptr || !shown->isVisible()) return {};
  const QRect frame = shown->frameGeometry();
  const QRect client = shown->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

}  // namespace

void PlaceAboveSheets(QWidget& window, const QSize& wanted) {
  window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  const QWidget* active = QApplication::activeWindow();
  const QScreen* screen = active != nullptr ? active->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    window.resize(wanted);
    return;
  }
  const QRect available = screen->availableGeometry();
  const QMargins frame = FrameOf(active);
  const QSize room = available.size().shrunkBy(frame);
  const QSize size = wanted.boundedTo(room).expandedTo(window.minimumSize());
  const QSize outer = size.grownBy(frame);
  window.resize(size);
  // A window's position is its frame's corner.
  window.move(available.left() + std::max(0, (available.width() - outer.width()) / 2),
              available.top() + std::max(0, (available.height() - outer.height()) / 2));
}

void BringToFront(QWidget& window) {
  window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window.show();
  window.raise();
  window.activateWindow();
}
