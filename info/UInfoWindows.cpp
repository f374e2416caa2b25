/*
 * Registers one slot per info kind in the info-view registry for as long as the object lives. A
 * slot builds its window through the kind's factory the first time Ini, Show or Window needs it,
 * while Hide and Pinned leave a window that was never built alone. An event filter on the whole
 * application raises each visible pinned window when some window of the program that is not an
 * info window is activated or clicked and no modal widget is open.
 */
#include "UInfoWindows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "UBeams.h"
#include "UEng.h"
#include "UFight.h"
#include "UTorps.h"

namespace {

template <typename Window>
std::unique_ptr<TFInfoTec> Create() {
  // Each window is built without a parent, so it is a top-level window owned only by its slot's
  // unique_ptr.
  return std::make_unique<Window>();
}

// The window class of each kind, in TInfoKind order.
constexpr std::array<std::unique_ptr<TFInfoTec> (*)(), kInfoKinds> kFactories = {
    Create<TFInfoEng>, Create<TFInfoBeams>, Create<TFInfoTorps>, Create<TFInfoFight>};

}  // namespace

// Watches the whole program: a window manager raises a window that is activated or
// clicked, and that window may be another one kept on top, such as a hull table.
class TInfoWindows::TPinnedAbove final : public QObject {
 public:
  explicit TPinnedAbove(const TInfoWindows& windows) : windows_(windows) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // Returning false lets every event reach its target: the filter only adds a raise.
    if ((type == QEvent::WindowActivate || type == QEvent::MouseButtonPress) &&
        watched->isWidgetType() && QApplication::activeModalWidget() == nullptr &&
        !IsInfoWindow(static_cast<QWidget*>(watched)->window())) {
      windows_.RaisePinned();
    }
    return false;
  }

 private:
  bool IsInfoWindow(const QWidget* window) const {
    for (int kind = 0; kind < kInfoKinds; ++kind) {
      if (windows_.Created(static_cast<TInfoKind>(kind)) == window) return true;
    }
    return false;
  }

  const TInfoWindows& windows_;
};

TInfoWindows::TInfoWindows() {
  for (int kind = 0; kind < kInfoKinds; ++kind) {
    slots_[kind].kind = static_cast<TInfoKind>(kind);
    SetInfoView(slots_[kind].kind, &slots_[kind]);
  }
  // With no application instance no filter is installed, and pinned windows are then never raised.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    pinnedAbove_ = std::make_unique<TPinnedAbove>(*this);
    app->installEventFilter(pinnedAbove_.get());
  }
}

TInfoWindows::~TInfoWindows() {
  for (TSlot& slot : slots_) {
    // Only a registration that still points at this slot is cleared, so a registration made later
    // by another object stays in place.
    if (InfoView(slot.kind) == &slot) SetInfoView(slot.kind, nullptr);
  }
}

TFInfoTec& TInfoWindows::Window(TInfoKind kind) {
  return slots_.at(static_cast<std::size_t>(kind)).Window();
}

TFInfoTec* TInfoWindows::Created(TInfoKind kind) const {
  return slots_.at(static_cast<std::size_t>(kind)).window.get();
}

void TInfoWindows::RaisePinned() const {
  for (const TSlot& slot : slots_) {
    if (slot.window && slot.window->Pinned() && slot.window->isVisible()) slot.window->raise();
  }
}

TFInfoTec& TInfoWindows::TSlot::Window() {
  // kFactories is indexed by kind, so its order must follow TInfoKind: Torpedo, value 2, builds a
  // TFInfoTorps.
  if (!window) window = kFactories.at(static_cast<std::size_t>(kind))();
  return *window;
}

void TInfoWindows::TSlot::Ini(const TComponentSpecs& specs) {
  Window().Ini(specs);
}

void TInfoWindows::TSlot::Show(bool activate) {
  Window().Show(activate);
}

void TInfoWindows::TSlot::Hide() {
  if (window) window->Hide();
}

bool TInfoWindows::TSlot::Pinned() const {
  return window && window->Pinned();
}
