/*
 * Lays out the torpedo window in two figure columns, one torpedo and one launcher tube, with kill
 * power and explosive power below. The figures of the torpedo column are written once, at
 * construction, from TorpedoUnit(0). Ini fills the other figures from the fields FieldLabels
 * lists.
 */
#include "UTorps.h"

#include "catalogues/UFieldCodes.h"
#include "loadout/ULoadout.h"

// The base constructor already created LCoste, LDur, LTri, LMol and Label2 to Label4. Lay finds
// them non-null, so it only moves them and sets their texts again, and they end up in the launcher
// column and the caption column.
TFInfoTorps::TFInfoTorps(QWidget* parent) : TFInfoTec(parent) {
  setObjectName(QStringLiteral("FInfoTorps"));
  Frame(552, 104, 223, 235, QT_TRANSLATE_NOOP("TFInfoTec", "Torp Info"));
  constexpr TJustify L = TJustify::Left, R = TJustify::Right;
  // Two columns: one torpedo, one launcher tube.
  Lay({{&Label8, "Label8", 96, 12, 40, R, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Torpedo")},
       {&Label7, "Label7", 156, 12, 45, R, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Launcher")},
       {&Label5, "Label5", 18, 36, 0, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Cost")},
       {&LCosteT, "LCosteT", 102, 36, 39, R, kFigure, "LCoste1"},
       {&LCoste, "LCoste", 198, 36, 3, R, kFigure, ""},
       {&Label2, "Label2", 18, 60, 45, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Duranium")},
       {&LDurT, "LDurT", 118, 60, 19, R, kFigure, ""},
       {&LDur, "LDur", 194, 60, 3, R, kFigure, ""},
       {&Label3, "Label3", 18, 84, 43, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Tritanium")},
       {&LTriT, "LTriT", 119, 84, 19, R, kFigure, ""},
       {&LTri, "LTri", 195, 84, 3, R, kFigure, ""},
       {&Label4, "Label4", 18, 108, 59, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Molibdenium")},
       {&LMolT, "LMolT", 118, 108, 19, R, kFigure, ""},
       {&LMol, "LMol", 194, 108, 3, R, kFigure, ""},
       {&Label1, "Label1", 18, 132, 0, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Mass")},
       {&LMasaT, "LMasaT", 120, 132, 19, R, kFigure, ""},
       {&LMass, "LMass", 196, 132, 3, R, kFigure, ""},
       {&Label11, "Label11", 18, 156, 0, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "K. Power")},
       {&LKill, "LKill", 120, 156, 19, R, kFigure, "LKill"},
       {&Label14, "Label14", 18, 180, 0, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "E. Power")},
       {&LExplo, "LExplo", 108, 180, 32, R, kFigure, "LExplo"}});
  // A torpedo's minerals and mass are the same for every system: those the ship sheet adds
  // per torpedo carried.
  const TResources torpedo = TorpedoUnit(0);
  // These four labels are not in FieldLabels, so Ini never overwrites them.
  ShowFigures({{LDurT, torpedo.duranium, " Kt"},
               {LTriT, torpedo.tritanium, " Kt"},
               {LMolT, torpedo.molybdenum, " Kt"},
               {LMasaT, torpedo.mass, " Kt"}});
}

// Ini writes these in this order and compares their values with the record already shown. A change
// in any one of these fields, or in the name, refills the window.
std::vector<TFInfoTec::TFieldLabel> TFInfoTorps::FieldLabels() const {
  return {{LCoste, kLauncherCost, " MC"}, {LCosteT, kCost, " MC"},         {LDur, kDuranium, " Kt"},
          {LTri, kTritanium, " Kt"},      {LMol, kMolybdenum, " Kt"},      {LMass, kMass, " Kt"},
          {LKill, kKillPower, " gw"},     {LExplo, kExplosivePower, " gw"}};
}
