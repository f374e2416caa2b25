#pragma once
// The info windows' registry: through it a ship sheet fills and shows the window of a
// kind from a catalogue's current record, and asks whether a window is pinned. The windows
// register themselves (the shell makes them at start-up); tests register fakes. Without a
// registered view ShowInfo does nothing and nothing counts as pinned.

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
// Fills the window of the kind from the catalogue's current record and shows it; activate
// as in TInfoView::Show.
void ShowInfo(TInfoKind kind, const TComponentSpecs& specs, bool activate = true);
