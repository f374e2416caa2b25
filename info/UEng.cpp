/*
 * Builds the engine info window, whose figures are cost and the three minerals; FieldLabels names
 * the field and unit of each.
 */
#include "UEng.h"

#include "catalogues/UFieldCodes.h"

TFInfoEng::TFInfoEng(QWidget* parent) : TFInfoTec(parent) {
  setObjectName(QStringLiteral("FInfoEng"));
  // No title is passed here, unlike the beam and fighter windows.
  Frame(522, 118, 191, 145, nullptr);
  constexpr TJustify L = TJustify::Left, R = TJustify::Right;
  // Each figure label's initial text is its own object name, not an empty string as in the other
  // info windows.
  Lay({{&Label1, "Label1", 12, 12, 21, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Cost")},
       {&LCoste, "LCoste", 78, 12, 33, R, kFigure, "LCoste"},
       {&Label2, "Label2", 12, 36, 45, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Duranium")},
       {&LDur, "LDur", 84, 36, 23, R, kFigure, "LDur"},
       {&Label3, "Label3", 12, 60, 43, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Tritanium")},
       {&LTri, "LTri", 90, 60, 18, R, kFigure, "LTri"},
       {&Label4, "Label4", 12, 84, 59, R, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Molibdenium")},
       {&LMol, "LMol", 84, 84, 23, R, kFigure, "LMol"}});
}

std::vector<TFInfoTec::TFieldLabel> TFInfoEng::FieldLabels() const {
  return {{LCoste, kCost, " MC"},
          {LDur, kDuranium, " Kt"},
          {LTri, kTritanium, " Kt"},
          {LMol, kMolybdenum, " Kt"}};
}
