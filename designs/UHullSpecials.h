#pragma once
// The hulls' special abilities as the sheet shows and copies them. The hull catalogue names them in
// Spanish (Windows-1252 bytes); each is a text of the program, translated here, keyed by
// its Spanish text.

#include <QString>
#include <array>
#include <string_view>

// Every ability the hull catalogue names, as UTF-8 source texts.
extern const std::array<const char*, 15> kHullSpecials;

// An ability of the hull catalogue as shown in the current language; a text the table
// lacks is shown as it is stored.
QString HullSpecialText(std::string_view bytes);
