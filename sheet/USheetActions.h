#pragma once
// The ship sheet's commands beyond its own controls: copying the fitted ship as text
// (Ctrl+C), opening the race's hull table (Ctrl+T), pasting a copied fit (Ctrl+V) and
// saving the fit as a design (Ctrl+S). All are actions of the sheet with their shortcuts,
// offered again by the sheet's context menu.

#include "designs/UShipText.h"

class TFFichaBase;

// Adds the actions "Copiar ficha", "Tabla de cascos", "Pegar ficha" and "Guardar diseño"
// to the sheet and its context menu.
void AddSheetActions(TFFichaBase* sheet);

// What the sheet shows, as the copied text's parts; rows the sheet hides are left out.
TShipTextSheet SheetText(const TFFichaBase& sheet);

// Puts the sheet's text on the clipboard. Without a data set the sheet's figures belong
// to none, and the copy is the notice that no data set is loaded.
void CopySheet(const TFFichaBase& sheet);
