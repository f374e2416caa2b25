#pragma once
// The seam through which a component catalogue fills and shows its info window, and a
// ship sheet asks whether a window is pinned. The windows live above the catalogues;
// the shell registers them at start-up, tests register fakes. Without a registered
// view ShowInfo does nothing and nothing counts as pinned.

class TComponentSpecs;

enum class TInfoKind { Engine, Beam, Torpedo, Fighter };
inline constexpr int kInfoKinds = 4;

class TInfoView {
 public:
  virtual ~TInfoView() = default;
  // Fills every label from the catalogue's current record.
  virtual void Ini(const TComponentSpecs& specs) = 0;
  // Shows the window modelessly in front. activate: it also becomes the active window
  // (a click on a name); otherwise the window that has the keyboard keeps it (a pinned
  // window following a recomputation).
  virtual void Show(bool activate) = 0;
  virtual void Hide() = 0;
  // Pinned windows follow the ship sheets instead of hiding when they lose activation.
  virtual bool Pinned() const = 0;
};

void SetInfoView(TInfoKind kind, TInfoView* view);
TInfoView* InfoView(TInfoKind kind);
