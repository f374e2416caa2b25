#include "UInfoWindows.h"

#include "UBeams.h"
#include "UEng.h"
#include "UFight.h"
#include "UTorps.h"

namespace {

template <typename Window>
std::unique_ptr<TFInfoTec> Create() {
  return std::make_unique<Window>();
}

// The window class of each kind, in TInfoKind order.
constexpr std::array<std::unique_ptr<TFInfoTec> (*)(), kInfoKinds> kFactories = {
    Create<TFInfoEng>, Create<TFInfoBeams>, Create<TFInfoTorps>, Create<TFInfoFight>};

}  // namespace

TInfoWindows::TInfoWindows() {
  for (int kind = 0; kind < kInfoKinds; ++kind) {
    slots_[kind].kind = static_cast<TInfoKind>(kind);
    SetInfoView(slots_[kind].kind, &slots_[kind]);
  }
}

TInfoWindows::~TInfoWindows() {
  for (TSlot& slot : slots_) {
    if (InfoView(slot.kind) == &slot) SetInfoView(slot.kind, nullptr);
  }
}

TFInfoTec& TInfoWindows::Window(TInfoKind kind) {
  return slots_.at(static_cast<std::size_t>(kind)).Window();
}

TFInfoTec* TInfoWindows::Created(TInfoKind kind) const {
  return slots_.at(static_cast<std::size_t>(kind)).window.get();
}

TFInfoTec& TInfoWindows::TSlot::Window() {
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
