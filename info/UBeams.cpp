/*
 * Builds the beam info window: the constructor places a caption and a figure label for each
 * quantity, and FieldLabels tells the base class which catalogue field and unit each figure label
 * carries.
 */
#include "UBeams.h"

#include "catalogues/UFieldCodes.h"

TFInfoBeams::TFInfoBeams(QWidget* parent) : TFInfoTec(parent) {
  setObjectName(QStringLiteral("FInfoBeams"));
  Frame(21, 69, 191, 217, QT_TRANSLATE_NOOP("TFInfoTec", "Beam Info"));
  constexpr TJustify L = TJustify::Left, R = TJustify::Right;
  // Figure labels start with empty text; the cost figure has no caption of its own and sits alone
  // on the last row.
  Lay({{&Label2, "Label2", 12, 18, 45, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Duranium")},
       {&LDur, "LDur", 104, 18, 3, R, kFigure, ""},
       {&Label3, "Label3", 12, 42, 43, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Tritanium")},
       {&LTri, "LTri", 105, 42, 3, R, kFigure, ""},
       {&Label4, "Label4", 12, 66, 59, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Molibdenium")},
       {&LMol, "LMol", 104, 66, 3, R, kFigure, ""},
       {&Label1, "Label1", 12, 90, 25, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Mass")},
       {&LMass, "LMass", 106, 90, 3, R, kFigure, ""},
       {&Label7, "Label7", 12, 114, 43, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "K. Power")},
       {&LKill, "LKill", 106, 114, 3, R, kFigure, ""},
       {&Label8, "Label8", 12, 138, 43, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "E. Power")},
       {&LExplo, "LExplo", 107, 138, 3, R, kFigure, ""},
       {&LCoste, "LCoste", 42, 162, 3, R, kFigure, ""}});
}

std::vector<TFInfoTec::TFieldLabel> TFInfoBeams::FieldLabels() const {
  // Seven entries, one per figure label, each pairing it with its field code and the unit text
  // that follows the value.
  return {{LCoste, kCost, " MC"},     {LDur, kDuranium, " Kt"},   {LTri, kTritanium, " Kt"},
          {LMol, kMolybdenum, " Kt"}, {LKill, kKillPower, " gw"}, {LExplo, kExplosivePower, " gw"},
          {LMass, kMass, " Kt"}};
}
