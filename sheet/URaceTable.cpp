#include "URaceTable.h"

const std::array<TRaceRow, kRaceCount> kRaceTable = {{
    {"Federation", "FFFeds", "Solar Federation", 1, 43, "The Solar Federation", "/zendra22.bmp",
     "/zendra21.bmp"},
    {"Lizard", "FFLiz", "Lizard Alliance", 19, 67, "The Lizard Alliance", "/zendra44.bmp",
     "/zendra48.bmp"},
    {"Bird Men", "FFBird", "Empire Of The Birds", 37, 91, "The Empire Of The Birds",
     "/zendra53.bmp", "/zendra52.bmp"},
    {"Fascists", "FFFasc", "Fascist Empire", 55, 115, "The Fascist Empire", "/zendra70.bmp",
     "/zendra71.bmp"},
    {"Privateers", "FFPriv", "Privateer Bands", 73, 139, "The Privateers Bands", "/zendra75.bmp",
     "/zendra83.bmp"},
    {"The Cyborg", "FFBorg", "Borg Unity", 91, 163, "Unidad Cyborg", "/zendra91.bmp",
     "/zendra93.bmp"},
    {"Crystals", "FFCrys", "Crystal Confederation", 131, 43, "La Confederación Cristalina",
     "/zendra95.bmp", "/zendra94.bmp"},
    {"Empire", "FFEvil", "Evil Empire", 149, 67, "El Imperio", "/zendra116.bmp", "/zendra115.bmp"},
    {"Robots", "FFRobot", "Robotic Imperium", 167, 91, "Robotic Imperium", "/zendra127.bmp",
     "/zendra126.bmp"},
    {"Rebels", "FFRebel", "Rebel Alliance", 185, 115, "La Alianza Rebelde", "/zendra139.bmp",
     "/zendra138.bmp"},
    {"Colonies", "FFColon", "Colonies Of Man", 203, 139, "Las Colonias Perdidas del Hombre",
     "/zendra150.bmp", "/zendra151.bmp"},
}};

std::array<bool, kRaceCount> RaceOpen{};
