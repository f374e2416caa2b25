#include "UOnTop.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

bool onTop = true;

// The kept windows, the one activated last at the end.
std::vector<QPointer<QWidget>>& Kept() {
  static std::vector<QPointer<QWidget>> kept;
  return kept;
}

void Forget(const QWidget* gone) {
  auto& kept = Kept();
  kept.erase(std::remove_if(kept.begin(), kept.end(),
                            [gone](const QPointer<QWidget>& w) { return w.isNull() || w == gone; }),
             kept.end());
}

// The hint is told to the window system without recreating the window, so a shown window
// stays shown where it is.
void Apply(QWidget& window) {
  const Qt::WindowFlags flags = window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
  if (flags == window.windowFlags()) return;
  window.overrideWindowFlags(flags);
  if (QWindow* handle = window.windowHandle()) handle->setFlags(flags);
}

// Follows the activations of the kept windows, and raises them over the main window when
// it comes to the front while they are not on top of every window.
class TStacking final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::WindowActivate && type != QEvent::MouseButtonPress) return false;
    if (!watched->isWidgetType()) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    auto& kept = Kept();
    const auto found = std::find(kept.begin(), kept.end(), window);
    if (found != kept.end() && type == QEvent::WindowActivate) {
      kept.erase(found);
      kept.emplace_back(window);
    } else if (window == owner && !onTop && QApplication::activeModalWidget() == nullptr) {
      for (const QPointer<QWidget>& w : std::vector<QPointer<QWidget>>(kept)) {
        if (!w.isNull() && w->isVisible()) w->raise();
      }
    }
    return false;
  }

  QPointer<QWidget> owner;
};

TStacking& Stacking() {
  static auto* stacking = [] {
    auto* made = new TStacking;
    if (QCoreApplication* app = QCoreApplication::instance()) {
      made->setParent(app);
      app->installEventFilter(made);
    }
    return made;
  }();
  return *stacking;
}

}  // namespace

bool AlwaysOnTop() {
  return onTop;
}

void SetAlwaysOnTop(bool on) {
  onTop = on;
  Forget(nullptr);
  for (const QPointer<QWidget>& window : Kept()) Apply(*window);
}

void SetOwnerWindow(QWidget* owner) {
  Stacking().owner = owner;
}

void KeepOnTop(QWidget& window) {
  Stacking();
  Apply(window);
  Forget(&window);
  Kept().emplace_back(&window);
  QObject::connect(&window, &QObject::destroyed, [gone = &window] { Forget(gone); });
}
