/*
 * Builds the fighter info window, whose figures do not depend on a chosen part: it fills them
 * once, here in the constructor, from the fixed per-fighter unit rather than from a catalogue
 * field.
 */
#include "UFight.h"

#include "loadout/ULoadout.h"

TFInfoFight::TFInfoFight(QWidget* parent) : TFInfoTec(parent) {
  setObjectName(QStringLiteral("FInfoFight"));
  Frame(615, 136, 173, 242, QT_TRANSLATE_NOOP("TFInfoTec", "Fighters"));
  constexpr TJustify L = TJustify::Left, R = TJustify::Right;
  // Kill and explosive power and the cost when built in space are fixed texts set at layout; only
  // the mineral, mass and starbase cost labels start empty and take their values from the unit
  // below.
  Lay({{&LDur, "LDur", 84, 18, 19, R, kFigure, ""},
       {&LTri, "LTri", 84, 42, 19, R, kFigure, ""},
       {&LMol, "LMol", 84, 66, 19, R, kFigure, ""},
       {&Label7, "Label7", 12, 90, 0, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "K. Power")},
       {&Label9, "Label9", 84, 90, 23, L, kFigure, "1 gw"},
       {&Label8, "Label8", 12, 114, 0, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "E. Power")},
       {&Label10, "Label10", 84, 114, 23, L, kFigure, "1 gw"},
       {&Label1, "Label1", 12, 138, 0, L, kCaption, QT_TRANSLATE_NOOP("TFInfoTec", "Mass")},
       {&LMass, "LMass", 84, 138, 19, L, kFigure, ""},
       {&Label5, "Label5", 12, 162, 0, L, kCaption,
        QT_TRANSLATE_NOOP("TFInfoTec", "Built in a Starbase")},
       {&LCoste, "LCoste", 114, 162, 37, L, kFigure, ""},
       {&Label6, "Label6", 12, 186, 0, L, kCaption,
        QT_TRANSLATE_NOOP("TFInfoTec", "Built in Space")},
       {&LSCost, "LSCost", 114, 186, 49, L, kCaption,
        QT_TRANSLATE_NOOP("TFInfoTec", "5 Supplies")}});
  // The figures of one fighter, the same the ship sheet adds per fighter carried.
  ShowFigures({{LDur, kFighterUnit.duranium, " Kt"},
               {LTri, kFighterUnit.tritanium, " Kt"},
               {LMol, kFighterUnit.molybdenum, " Kt"},
               {LMass, kFighterUnit.mass, " Kt"},
               {LCoste, kFighterUnit.mc, " MC"}});
}
