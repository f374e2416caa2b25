#include "URaceTable.h"

#include <QtGlobal>

// The full names are translation entries: in English each is the race window's title, with
// "The " before it where the game's own names have it.
const std::array<TRaceRow, kRaceCount> kRaceTable = {{
    {"Federation", "FFFeds", "Solar Federation", 1, 43,
     QT_TRANSLATE_NOOP("TRaceTable", "The Solar Federation"), "/zendra22.bmp", "/zendra21.bmp"},
    {"Lizard", "FFLiz", "Lizard Alliance", 19, 67,
     QT_TRANSLATE_NOOP("TRaceTable", "The Lizard Alliance"), "/zendra44.bmp", "/zendra48.bmp"},
    {"Bird Men", "FFBird", "Empire Of The Birds", 37, 91,
     QT_TRANSLATE_NOOP("TRaceTable", "The Empire Of The Birds"), "/zendra53.bmp", "/zendra52.bmp"},
    {"Fascists", "FFFasc", "Fascist Empire", 55, 115,
     QT_TRANSLATE_NOOP("TRaceTable", "The Fascist Empire"), "/zendra70.bmp", "/zendra71.bmp"},
    {"Privateers", "FFPriv", "Privateer Bands", 73, 139,
     QT_TRANSLATE_NOOP("TRaceTable", "The Privateers Bands"), "/zendra75.bmp", "/zendra83.bmp"},
    {"The Cyborg", "FFBorg", "Borg Unity", 91, 163,
     QT_TRANSLATE_NOOP("TRaceTable", "Unidad Cyborg"), "/zendra91.bmp", "/zendra93.bmp"},
    {"Crystals", "FFCrys", "Crystal Confederation", 131, 43,
     QT_TRANSLATE_NOOP("TRaceTable", "La Confederación Cristalina"), "/zendra95.bmp",
     "/zendra94.bmp"},
    {"Empire", "FFEvil", "Evil Empire", 149, 67, QT_TRANSLATE_NOOP("TRaceTable", "El Imperio"),
     "/zendra116.bmp", "/zendra115.bmp"},
    {"Robots", "FFRobot", "Robotic Imperium", 167, 91,
     QT_TRANSLATE_NOOP("TRaceTable", "Robotic Imperium"), "/zendra127.bmp", "/zendra126.bmp"},
    {"Rebels", "FFRebel", "Rebel Alliance", 185, 115,
     QT_TRANSLATE_NOOP("TRaceTable", "La Alianza Rebelde"), "/zendra139.bmp", "/zendra138.bmp"},
    {"Colonies", "FFColon", "Colonies Of Man", 203, 139,
     QT_TRANSLATE_NOOP("TRaceTable", "Las Colonias Perdidas del Hombre"), "/zendra150.bmp",
     "/zendra151.bmp"},
}};
