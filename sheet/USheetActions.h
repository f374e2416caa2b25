#pragma once
// The ship sheet's commands beyond its own controls, as actions with their shortcuts,
// offered again by the sheet's context menu: copy the fitted ship as text (Ctrl+C), open
// the race's hull table (Ctrl+T) or the range and weapons window (Ctrl+R), paste a copied
// fit (Ctrl+V) and save the fit as a design (Ctrl+S), and save a picture of the sheet
// ("Guardar imagen..."). Paste and save live with the designs (USheetDesign), the table in
// UHullTable, the range window in USheetRange.

class TFFichaBase;

// Adds the actions "Copiar ficha", "Tabla de cascos", "Alcance y armas", "Pegar ficha", "Guardar
// diseño" and "Guardar imagen..." to the sheet and its context menu.
void AddSheetActions(TFFichaBase* sheet);

// Puts the text of the sheet's fit on the clipboard. Without a data set the sheet's
// figures belong to none, and the copy is the notice that no data set is loaded.
void CopySheet(const TFFichaBase& sheet);
