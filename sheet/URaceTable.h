#pragma once
// The eleven races in one table: everything that differs from race to race (menu item,
// window title and place, full name, picture files). Windows and menus read it.

#include <array>

#include "catalogues/UHulSpec.h"

struct TRaceRow {
  const char* menuCaption;    // item of the Razas menu, Ctrl+F1 ... Ctrl+F11 in order
  const char* instanceName;   // the window's name and its caption until it is placed
  const char* windowCaption;  // title given by the main window
  int left;
  int top;
  const char* empireName;   // the sheet's LImperio text: Spanish source (UTF-8), context TRaceTable
  const char* pictureFile;  // race picture and logo, appended to the bitmap directory
  const char* logoFile;
};

extern const std::array<TRaceRow, kRaceCount> kRaceTable;
