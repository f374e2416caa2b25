#pragma once
// The seam through which a component catalogue fills and shows its info window. The
// windows live above the catalogues; the shell registers them at start-up, tests
// register fakes. Without a registered view ShowInfo does nothing.

class TComponentSpecs;

enum class TInfoKind { Engine, Beam, Torpedo };

class TInfoView {
 public:
  virtual ~TInfoView() = default;
  // Fills every label from the catalogue's current record.
  virtual void Ini(const TComponentSpecs& specs) = 0;
  // Shows the window modelessly and brings it to the front.
  virtual void Show() = 0;
};

void SetInfoView(TInfoKind kind, TInfoView* view);
TInfoView* InfoView(TInfoKind kind);
