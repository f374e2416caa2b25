#include "UTorps.h"

#include "catalogues/UFieldCodes.h"
#include "loadout/ULoadout.h"

TFInfoTorps::TFInfoTorps(QWidget* parent) : TFInfoTec(parent) {
  setObjectName(QStringLiteral("FInfoTorps"));
  Frame(552, 104, 223, 235, QStringLiteral("Torp Info"));
  constexpr TJustify L = TJustify::Left, R = TJustify::Right;
  // Two columns: one torpedo, one launcher tube.
  Lay({{&Label8, "Label8", 96, 12, 40, R, "Torpedo"},
       {&Label7, "Label7", 156, 12, 45, R, "Launcher"},
       {&Label5, "Label5", 18, 36, 0, L, "Cost"},
       {&LCosteT, "LCosteT", 102, 36, 39, R, "LCoste1"},
       {&LCoste, "LCoste", 198, 36, 3, R, ""},
       {&Label2, "Label2", 18, 60, 45, L, "Duranium"},
       {&LDurT, "LDurT", 118, 60, 19, R, ""},
       {&LDur, "LDur", 194, 60, 3, R, ""},
       {&Label3, "Label3", 18, 84, 43, L, "Tritanium"},
       {&LTriT, "LTriT", 119, 84, 19, R, ""},
       {&LTri, "LTri", 195, 84, 3, R, ""},
       {&Label4, "Label4", 18, 108, 59, L, "Molibdenium"},
       {&LMolT, "LMolT", 118, 108, 19, R, ""},
       {&LMol, "LMol", 194, 108, 3, R, ""},
       {&Label1, "Label1", 18, 132, 0, L, "Mass"},
       {&LMasaT, "LMasaT", 120, 132, 19, R, ""},
       {&LMass, "LMass", 196, 132, 3, R, ""},
       {&Label11, "Label11", 18, 156, 0, L, "K. Power"},
       {&LKill, "LKill", 120, 156, 19, R, "LKill"},
       {&Label14, "Label14", 18, 180, 0, L, "E. Power"},
       {&LExplo, "LExplo", 108, 180, 32, R, "LExplo"}});
  // A torpedo's minerals and mass are the same for every system: those the ship sheet adds
  // per torpedo carried.
  const TResources torpedo = TorpedoUnit(0);
  ShowFigures({{LDurT, torpedo.duranium, " Kt"},
               {LTriT, torpedo.tritanium, " Kt"},
               {LMolT, torpedo.molybdenum, " Kt"},
               {LMasaT, torpedo.mass, " Kt"}});
}

std::vector<TFInfoTec::TFieldLabel> TFInfoTorps::FieldLabels() const {
  return {{LCoste, kLauncherCost, " MC"}, {LCosteT, kCost, " MC"},         {LDur, kDuranium, " Kt"},
          {LTri, kTritanium, " Kt"},      {LMol, kMolybdenum, " Kt"},      {LMass, kMass, " Kt"},
          {LKill, kKillPower, " gw"},     {LExplo, kExplosivePower, " gw"}};
}
