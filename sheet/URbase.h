#pragma once
// TFFichaBase: the ship sheet. It shows one race's current hull with its data, lets the
// user fit engines, beams and torpedo systems and carry fuel, cargo and ordnance, and
// shows what the ship costs and weighs. The hull lives in the hull catalogue, the
// components in theirs; the sheet's boxes hold the loadout, and every change recomputes
// the whole sheet. Each race window is a small subclass that names its race.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "loadout/ULoadout.h"
#include "widgets/UControls.h"

class QToolButton;
class TComponentSpecs;
class THullSpecs;

class TFFichaBase : public QWidget {
 public:
  explicit TFFichaBase(QWidget* parent = nullptr);

  // Creation: background picture, then the boxes' start values and the tech-level boxes
  // on the shared component records.
  void FormCreate();
  // Each activation: the tech-level boxes follow the shared records, then NewShip, Verinfo.
  void FormActivate();
  // After a new data set: as an activation.
  void Cambio();
  // After the data set is released with no other to follow: shows what a sheet shows
  // without one, as when it is created without a data set.
  void ShowNoDataSet();
  // Starts the current hull afresh: loadout defaults, ship picture, full recomputation.
  void NewShip();
  // Shows the current hull and recomputes every figure from the boxes.
  void VerNave();
  // Shows or hides the rows that depend on the hull and the fitted launchers.
  void Verinfo();
  // Loadout defaults for the hull: no fuel, cargo or ordnance; every mount filled.
  void IniCarga();
  // Loads the current hull's ship picture, or shows its captions.
  void VerImagen();
  // Switches the sheet's pictures on or off.
  void BMPOn(bool on);

  // The row writers VerNave runs; each reads the totals VerNave computed.
  void VerEngines();    // engine cost, name and pinned info window
  void VerBeams();      // beam count cut to the mounts, cost, name, pinned info window
  void VerTorps();      // launcher count cut to the tubes, ordnance, cost, name, minefield
  void VerCazas();      // the fighter-bay row of a carrier and the fighter window when pinned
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
  void SpinEFuelChange();      // fuel changed: recompute
  void SpinECargoChange();     // cargo changed: ordnance gives way in the shared hold
  void EBeamsChange();         // beam count typed or stepped: recompute when a number
  void ETorpsChange();         // launcher count typed or stepped: recompute when a number
  void LEngineNameClick();     // the engine info window, as a pop-up
  void LBeamNameClick();       // the beam info window, as a pop-up
  void LTorpNameClick();       // the torpedo info window, as a pop-up
  void LFighTorpClick();       // the fighter or the torpedo info window, as a pop-up

  // The loadout as the boxes and the catalogues hold it now; only while a data set is
  // loaded.
  TLoadout Loadout() const;
  // Makes the hull catalogue's entry the current hull, as stepping to it would; an entry
  // of another race is ignored.
  void ChooseHull(int entry);
  // A step run once after the next activation's fresh start: a design set on a sheet that
  // is not yet active is set again once the activation has reset the loadout.
  void AfterActivation(std::function<void()> step) { afterActivation_ = std::move(step); }

  // Number of full recomputations (VerNave runs) so far, for measurements.
  std::int64_t Recomputations() const { return recomputations_; }
  // Number of loadouts gathered from the boxes and catalogues so far, for measurements.
  std::int64_t LoadoutsGathered() const { return loadoutsGathered_; }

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

 protected:
  // A race window's creation: race index, title and picture files, then FormCreate.
  void CreateForRace(int race);
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The groups of controls Verinfo shows or hides together. A carrier's bay row shows the
  // count and the ordnance box without the launcher's arrows, tech box and name.
  enum class TRow { Beams, Launchers, Ordnance, Bays };
  std::vector<QWidget*> RowWidgets(TRow row) const;
  void ShowRow(TRow row, bool visible) const;
  void CreateControls();
  void Connect();
  // Catalogue reads: false while no data set is loaded, and then nothing is read.
  static bool DataReady();
  std::int64_t Code(int code) const;
  // The current hull's figures that decide its rows and sums.
  THullFigures HullFigures() const;
  // Gathers the loadout and computes its totals, which the row writers of VerNave read.
  void Recount();
  // Sets each component's tech-level box to the level of its catalogue's current record,
  // which every open sheet shares and another sheet or a new data set may have moved.
  void FollowComponents();
  // Writes a tech-level box to follow the record reached. Its change handler sees the
  // write and returns, so a level outside the box's range (shown clamped) never starts
  // another search or catalogue move.
  void ShowLevel(TSpinEdit* box, std::int64_t level);
  void HullStep(void (THullSpecs::*step)(int));
  void ComponentLevelChange(TComponentSpecs* specs, TSpinEdit* box);
  void CountChange(const QLineEdit* edit);
  void HoldChange(const TSpinEdit* changed, TSpinEdit* other);
  // Writes text into a count edit, which raises its change handler when it differs.
  static void SetText(QLineEdit* edit, const QString& text);
  static std::int64_t CountOf(const QLineEdit* edit, bool* isNumber = nullptr);

  std::int64_t recomputations_ = 0;
  mutable std::int64_t loadoutsGathered_ = 0;
  // The loadout and totals of the running recomputation. A box written from code inside
  // VerNave raises its handler, whose nested VerNave recounts before the write returns,
  // so these always match the boxes as they stand.
  TLoadout loadout_;
  TLoadoutTotals totals_;
  bool showingLevel_ = false;
  std::function<void()> afterActivation_;
};
