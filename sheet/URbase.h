#pragma once
// TFFichaBase: the ship sheet. It shows one race's current hull with its data, lets the
// user fit engines, beams and torpedo systems and carry fuel, cargo and ordnance, and
// shows what the ship costs and weighs. The hull lives in the hull catalogue, the
// components in theirs; the sheet's boxes hold the loadout, and every change recomputes
// the whole sheet. Each race window is a small subclass that names its race.

#include <QString>
#include <QWidget>
#include <cstdint>

#include "UControls.h"
#include "ULoadout.h"

class QToolButton;
class TComponentSpecs;
class THullSpecs;

class TFFichaBase : public QWidget {
 public:
  explicit TFFichaBase(QWidget* parent = nullptr);

  void FormCreate();
  void FormActivate();
  void Cambio();
  void NewShip();
  void VerNave();
  void Verinfo();
  void IniCarga();
  void VerImagen();
  void BMPOn(bool on);

  void VerEngines();
  void VerBeams();
  void VerTorps();
  void VerCazas();
  void VerMinas();
  void VerMinerales();
  void VerCoste();

  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpinLevHulChange();
  void SpinLevEngChange();
  void SpinLevBeamChange();
  void SpinLevTorpChange();
  void SpinFighTorpsChange();
  void SpinEFuelChange();
  void SpinECargoChange();
  void EBeamsChange();
  void ETorpsChange();
  void LEngineNameClick();
  void LBeamNameClick();
  void LTorpNameClick();
  void LFighTorpClick();
  // Makes the hull catalogue's entry the current hull, as stepping to it would; an entry
  // of another race is ignored.
  void ElegirCasco(int entry);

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

 protected:
  // A race window's creation: race index, title and picture files, then FormCreate.
  void CreateForRace(int race);
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
  void Connect();
  // Catalogue reads: false while no data set is loaded, and then nothing is read.
  static bool DataReady();
  std::int64_t Code(int code) const;
  TLoadout GatherLoadout() const;
  TLoadoutTotals Totals() const { return ComputeTotals(GatherLoadout()); }
  void HullStep(void (THullSpecs::*step)(int));
  void ComponentLevelChange(TComponentSpecs* specs, TSpinEdit* box);
  void CountChange(const QLineEdit* edit);
  void HoldChange(const TSpinEdit* changed, TSpinEdit* other);
  // Writes text into a count edit, which raises its change handler when it differs.
  static void SetText(QLineEdit* edit, const QString& text);
  static std::int64_t CountOf(const QLineEdit* edit, bool* isNumber = nullptr);

  std::int64_t recomputations_ = 0;
};
