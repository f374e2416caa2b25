#pragma once
// TInfoWindows: the four info windows (engine, beam, torpedo, fighter), registered in the
// info-view seam for as long as this object lives. Each window is created the first
// time it is filled, shown or pinned: most sessions open only some of them, and a
// window that was never created is neither visible nor pinned. Pinned windows stay above
// the program's other windows: they are raised, without activation, whenever another
// window of the program is activated or clicked while no modal box is open.

#include <array>
#include <memory>

#include "info/UInfoView.h"

class QObject;
class TFInfoTec;

class TInfoWindows {
 public:
  TInfoWindows();
  ~TInfoWindows();
  TInfoWindows(const TInfoWindows&) = delete;
  TInfoWindows& operator=(const TInfoWindows&) = delete;

  // The window of a kind, created now if it does not exist yet.
  TFInfoTec& Window(TInfoKind kind);
  // The window of a kind if it has been created, else null.
  TFInfoTec* Created(TInfoKind kind) const;
  // Raises every visible pinned window without activating it.
  void RaisePinned() const;

 private:
  class TPinnedAbove;
  // What the seam sees for one kind: forwards to the window, creating it when needed.
  class TSlot : public TInfoView {
   public:
    void Ini(const TComponentSpecs& specs) override;
    void Show(bool activate) override;
    void Hide() override;
    bool Pinned() const override;

    TFInfoTec& Window();

    TInfoKind kind = TInfoKind::Engine;
    std::unique_ptr<TFInfoTec> window;
  };

  std::array<TSlot, kInfoKinds> slots_;
  std::unique_ptr<QObject> pinnedAbove_;
};
