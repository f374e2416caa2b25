#include "UWindowPlace.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "UOnTop.h"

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

// Brings a window's frame inside the screen once the window manager has drawn it: the
// frame placed beforehand is only as good as the guess of its size, and there is none
// while no window of the program has been framed yet.
class TKeepInside final : public QObject {
 public:
  explicit TKeepInside(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show) return false;
    auto& window = static_cast<QWidget&>(*watched);
    const QRect frame = window.frameGeometry();
    if (!window.isVisible() || frame == window.geometry() || window.screen() == nullptr) {
      return false;  // no frame yet
    }
    const QRect room = window.screen()->availableGeometry();
    if (!room.contains(frame)) {
      const QSize excess(std::max(0, frame.width() - room.width()),
                         std::max(0, frame.height() - room.height()));
      const QSize outer = frame.size() - excess;
      window.resize(window.size() - excess);
      window.move(std::clamp(frame.left(), room.left(), room.right() + 1 - outer.width()),
                  std::clamp(frame.top(), room.top(), room.bottom() + 1 - outer.height()));
    }
    window.removeEventFilter(this);
    deleteLater();
    return false;
  }
};

}  // namespace

void PlaceAboveSheets(QWidget& window, const QSize& wanted) {
  KeepOnTop(window);
  new TKeepInside(window);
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

int TitleWidth(const QString& title) {
  // A bar's icon, its iconify, maximise and close buttons and the gaps between them.
  constexpr int kButtonsRoom = 110;
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + kButtonsRoom;
}
