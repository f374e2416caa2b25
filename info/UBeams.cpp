#include "UBeams.h"

#include "catalogues/UFieldCodes.h"

TFInfoBeams::TFInfoBeams(QWidget* parent) : TFInfoTec(parent) {
  setObjectName(QStringLiteral("FInfoBeams"));
  Frame(21, 69, 191, 217, QStringLiteral("Beam Info"));
  constexpr TJustify L = TJustify::Left, R = TJustify::Right;
  Lay({{&Label2, "Label2", 12, 18, 45, L, "Duranium"},
       {&LDur, "LDur", 104, 18, 3, R, ""},
       {&Label3, "Label3", 12, 42, 43, L, "Tritanium"},
       {&LTri, "LTri", 105, 42, 3, R, ""},
       {&Label4, "Label4", 12, 66, 59, L, "Molibdenium"},
       {&LMol, "LMol", 104, 66, 3, R, ""},
       {&Label1, "Label1", 12, 90, 25, L, "Mass"},
       {&LMass, "LMass", 106, 90, 3, R, ""},
       {&Label7, "Label7", 12, 114, 43, L, "K. Power"},
       {&LKill, "LKill", 106, 114, 3, R, ""},
       {&Label8, "Label8", 12, 138, 43, L, "E. Power"},
       {&LExplo, "LExplo", 107, 138, 3, R, ""},
       {&LCoste, "LCoste", 42, 162, 3, R, ""}});
}

std::vector<TFInfoTec::TFieldLabel> TFInfoBeams::FieldLabels() const {
  return {{LCoste, kCost, " MC"},     {LDur, kDuranium, " Kt"},   {LTri, kTritanium, " Kt"},
          {LMol, kMolybdenum, " Kt"}, {LKill, kKillPower, " gw"}, {LExplo, kExplosivePower, " gw"},
          {LMass, kMass, " Kt"}};
}
