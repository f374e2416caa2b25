#include "UInfoView.h"

#include <array>
#include <utility>

#include "catalogues/UCatalogues.h"
#include "designs/USharedParts.h"

namespace {

TInfoView*& InfoViewSlot(TInfoKind kind) {
  static std::array<TInfoView*, kInfoKinds> views{};
  return views.at(static_cast<std::size_t>(kind));
}

// A pinned window follows the parts every sheet shares: a move fills it with the part
// current now, whichever sheet moved it.
void RefillPinned(const TPartsMove& move) {
  if (move.what != TPartsMove::TWhat::Parts || !CataloguesAlive()) return;
  const std::pair<TInfoKind, const TComponentSpecs*> parts[] = {
      {TInfoKind::Engine, EngSpecs.get()},
      {TInfoKind::Beam, BeamSpecs.get()},
      {TInfoKind::Torpedo, TorpSpecs.get()}};
  for (const auto& [kind, specs] : parts) {
    TInfoView* view = InfoView(kind);
    if (view != nullptr && view->Pinned()) view->Ini(*specs);
  }
}

}  // namespace

void SetInfoView(TInfoKind kind, TInfoView* view) {
  static const TFollowing following = FollowSharedParts(RefillPinned);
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
