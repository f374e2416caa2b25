#pragma once
// TFFichaBase: the ship sheet. It shows one race's fitted ship (a TShipFit: the race's
// current hull with the parts current on every sheet and the loadout the player typed),
// hands the player's edits to the fit and shows what the ship costs and weighs. Every
// edit makes one change of the fit and one refresh of the whole sheet. Each race window is
// a small subclass that names its race.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "catalogues/UHulSpec.h"
#include "designs/USharedParts.h"
#include "designs/UShipFit.h"
#include "info/UInfoView.h"
#include "loadout/ULoadout.h"
#include "widgets/UControls.h"

class QToolButton;

class TFFichaBase : public QWidget {
  Q_OBJECT
 public:
  explicit TFFichaBase(QWidget* parent = nullptr);

  // Creation: background picture and the boxes' start values.
  void FormCreate();
  // Each activation: the first fits the current hull; each shows the rows and the pinned
  // info windows of this sheet's fit.
  void FormActivate();
  // After a new data set: the current hull afresh.
  void Cambio();
  // After the data set is released with no other to follow: shows what a sheet shows
  // without one, as when it is created without a data set.
  void ShowNoDataSet();
  // Starts the current hull afresh: loadout defaults, ship picture, full recomputation.
  void NewShip();
  // Shows the fit: every box, label and figure.
  void VerNave();
  // Shows or hides the rows that depend on the hull and the fitted launchers.
  void Verinfo();
  // Loadout defaults for the current hull: no fuel, cargo or ordnance; every mount filled.
  void IniCarga();
  // Loads the current hull's ship picture, or shows its captions.
  void VerImagen();
  // Switches the sheet's pictures on or off.
  void BMPOn(bool on);
  // Sets every text of the sheet's own in the current language: the captions, tooltips and
  // accessible names, and the captions that follow the ship from what the sheet last
  // showed. Run at creation and at each change of language.
  void Retranslate();
  // Shows the race's full name in the current language.
  void ShowEmpire();

  // The label writers VerNave runs, from the fit and its totals.
  void VerEngines();    // engine cost and name
  void VerBeams();      // beam cost and name
  void VerTorps();      // launcher row, ordnance captions, minefield
  void VerCazas();      // the fighter-bay row of a carrier
  void VerMinas();      // minefield size and radius of the torpedoes carried
  void VerMinerales();  // total mass and minerals
  void VerCoste();      // total cost and the ordnance cost

  void SpeedButton1Click();    // next hull of the race
  void SpeedButton2Click();    // previous hull of the race
  void SpeedButton3Click();    // closes the sheet
  void SpinLevHulChange();     // jumps to the race's hulls of the box's tech level
  void SpinLevEngChange();     // one engine record towards the box's level
  void SpinLevBeamChange();    // one beam record towards the box's level (wraps below 1)
  void SpinLevTorpChange();    // one torpedo record towards the box's level
  void SpinFighTorpsChange();  // ordnance changed: cargo gives way in the shared hold
  void SpinEFuelChange();      // fuel changed
  void SpinECargoChange();     // cargo changed: ordnance gives way in the shared hold
  void EBeamsChange();         // beam count typed or stepped; an empty box counts 0
  void ETorpsChange();         // launcher count typed or stepped; an empty box counts 0
  void LEngineNameClick();     // the engine info window, as a pop-up
  void LBeamNameClick();       // the beam info window, as a pop-up
  void LTorpNameClick();       // the torpedo info window, as a pop-up
  void LFighTorpClick();       // the fighter or the torpedo info window, as a pop-up

  // The fitted ship the sheet shows.
  const TShipFit& Fit() const { return fit_; }
  // Shows a fit of the race's current hull with the current parts, as a new ship.
  void ShowFit(const TShipFit& fit);
  // Makes the hull catalogue's entry the current hull, as a new ship; an entry of another
  // race is ignored.
  void ChooseHull(int entry);

  // Number of full recomputations (VerNave runs) so far, for measurements.
  std::int64_t Recomputations() const { return recomputations_; }

  // Controls, named as the handlers refer to them.
  TLabel *Label7, *Label4, *Label3, *Label2;
  TImage* ImageNave;
  TLabel *Label20, *Label19, *LShipName, *LTotalMega, *LE, *TM, *BM, *EM, *HM, *Label1, *LTota,
      *Label6;
  TSpinEdit *SpinLevHul, *SpinLevEng, *SpinLevBeam, *SpinLevTorp;
  TLabel *LTorpName, *LBeamName, *LEngineName, *LSpecial2, *LSpecial1, *Label15, *Label14, *Label17,
      *Label11, *LMasa, *LFuel, *LCrew, *Label12, *Label13, *LFighTorp;
  TSpinEdit* SpinFighTorps;
  TLabel *Label16, *LMS, *LMines, *LMCX, *LTotalM, *LCargo, *Label18, *Label5, *Label8, *Label9,
      *Label10;
  QToolButton *SpeedButton2, *SpeedButton3, *SpeedButton1;
  TLabel *LMo, *LTri, *LDu, *Label24, *Label23;
  TImage* ImagenLogo;
  TLabel *Label22, *Label21;
  TImage* ImagenRaza;
  TLabel* LImperio;
  TImage* ImagenFondo;
  TCountEdit *EBeams, *ETorps;
  TUpDown *UpDownBeams, *UpDownTorps;
  TSpinEdit *SpinEFuel, *SpinECargo;
  TLabel *Label25, *LFuelCargo;

  std::uint8_t Raza = 0;
  std::int64_t TotalMC = 0;
  std::int64_t TotalDur = 0;
  std::int64_t TotalTri = 0;
  std::int64_t TotalMol = 0;
  std::int64_t TotalMasa = 0;
  QString FicheroRaza;
  QString FicheroLogo;

 signals:
  // Another hull is shown: a step, a jump, a choice, a design or a new data set.
  void HullChanged();
  // The sheet closes; it is destroyed once the close completes.
  void Closing();
  // The sheet showed its fit again (each recomputation), or shows none since the data set
  // was released: the windows that follow the fit read it again.
  void FitShown();

 protected:
  // A race window's creation: race index, title and picture files, then FormCreate.
  void CreateForRace(int race);
  bool event(QEvent* event) override;
  // Enter on a part's tech-level box opens the part's info window.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The groups of controls Verinfo shows or hides, each as a whole.
  enum class TRow { Beams, FourthRow, Launchers, Ordnance, Minefield };
  std::vector<QWidget*> RowWidgets(TRow row) const;
  void ShowRow(TRow row, bool visible) const;
  void CreateControls();
  void Connect();
  // Catalogue reads: false while no data set is loaded, and then nothing is read.
  static bool DataReady();
  // VerNave's writes of the boxes, with their change handlers quiet.
  void ShowBoxes();
  // After an edit of the fit: every figure and row shown again.
  void Refresh();
  // One edit of the fit, with the value of the box that changed.
  void Edit(void (TShipFit::*edit)(std::int64_t), std::int64_t value);
  void HullStep(int direction);
  void ComponentLevelChange(TPartKind kind, const TSpinEdit* box);
  // Another sheet moved the parts every sheet shares: the fit takes them and keeps its
  // loadout, and the sheet shows it; the info windows stay with the sheet that moved them.
  void FollowParts(const TPartsMove& move);
  // Unshared parts: makes this sheet's parts the current ones, which the info windows show.
  void TakeOwnParts();
  // Fills and shows the info window of one of the fit's parts, activated.
  void ShowPartInfo(TInfoKind kind);
  // The captions that follow the ship, written from shown_: the fourth row's and the
  // ordnance box's (with the boxes' accessible names and the minefield's title), the
  // hull's special abilities, the minefield's count.
  void ShowOrdnanceCaptions();
  void ShowSpecials();
  void ShowMines();

  // What the captions that follow the ship were last written from, so that a change of
  // language writes them again as they were, rows hidden since included, without the
  // catalogues. Captions never serve as state.
  enum class TOrdnance { Design, Torpedoes, Fighters };  // index of kOrdnanceCaptions
  struct TShown {
    TOrdnance ordnance = TOrdnance::Design;  // the last hull with launchers or bays
    bool minefield = false;                  // a hull with launchers was shown
    std::optional<TSpecials> specials;       // none: the design's placeholders
    std::optional<std::int64_t> mines;
  };
  TShown shown_;

  std::int64_t recomputations_ = 0;
  TShipFit fit_;
  bool hasFit_ = false;  // fit_ is of the data set loaded now
  TLoadoutTotals totals_;
  TFollowing partsFollowing_;
};
