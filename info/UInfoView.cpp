#include "UInfoView.h"

#include <array>

namespace {

TInfoView*& InfoViewSlot(TInfoKind kind) {
  static std::array<TInfoView*, kInfoKinds> views{};
  return views.at(static_cast<std::size_t>(kind));
}

}  // namespace

void SetInfoView(TInfoKind kind, TInfoView* view) {
  InfoViewSlot(kind) = view;
}

TInfoView* InfoView(TInfoKind kind) {
  return InfoViewSlot(kind);
}

void ShowInfo(TInfoKind kind, const TComponentSpecs& specs, bool activate) {
  if (TInfoView* view = InfoView(kind)) {
    view->Ini(specs);
    view->Show(activate);
  }
}
