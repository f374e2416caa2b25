#include "UEng.h"

#include "catalogues/UFieldCodes.h"

TFInfoEng::TFInfoEng(QWidget* parent) : TFInfoTec(parent) {
  setObjectName(QStringLiteral("FInfoEng"));
  Frame(522, 118, 191, 145, QString());
  constexpr TJustify L = TJustify::Left, R = TJustify::Right;
  Lay({{&Label1, "Label1", 12, 12, 21, L, "Cost"},
       {&LCoste, "LCoste", 78, 12, 33, R, "LCoste"},
       {&Label2, "Label2", 12, 36, 45, L, "Duranium"},
       {&LDur, "LDur", 84, 36, 23, R, "LDur"},
       {&Label3, "Label3", 12, 60, 43, L, "Tritanium"},
       {&LTri, "LTri", 90, 60, 18, R, "LTri"},
       {&Label4, "Label4", 12, 84, 59, R, "Molibdenium"},
       {&LMol, "LMol", 84, 84, 23, R, "LMol"}});
}

std::vector<TFInfoTec::TFieldLabel> TFInfoEng::FieldLabels() const {
  return {{LCoste, kCost, " MC"},
          {LDur, kDuranium, " Kt"},
          {LTri, kTritanium, " Kt"},
          {LMol, kMolybdenum, " Kt"}};
}
