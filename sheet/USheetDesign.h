#pragma once
// A sheet and the saved designs: the design a sheet shows, setting a sheet to a design,
// and the sheet's commands that save it ("Guardar diseño") and paste a copied fit onto it
// ("Pegar ficha").

#include <QString>
#include <QStringList>

#include "designs/UDesign.h"
#include "designs/UFitText.h"
#include "designs/UTextLanguage.h"

class TFFichaBase;

// The races' full names as the sheets show them in a language, in race order.
QStringList EmpireNames(TLanguage language = TextLanguage());
// The races' full names in the interface's language, which texts are written with, and in
// the other, which readers take as well.
TEmpires Empires();

// The fit the sheet shows, without a name: the components its hull shows, the counts,
// ordnance, fuel and cargo. Only while a data set is loaded.
TDesign DesignOfSheet(const TFFichaBase& sheet);

// Sets the sheet to the design: hull, components, counts, ordnance, fuel and cargo. On a
// design it cannot show (another race, a part missing, a count beyond the hull) it
// changes nothing and says why; empty on success.
QString SetDesign(TFFichaBase& sheet, const TDesign& design);

// Ctrl+V, in a box too: a text that reads as a fit sets the sheet whatever box has the
// focus (a fit of another race onto the hull of the same name, saying whose it was), or a
// box names the first line it could not use; a text that is no fit goes into the box with
// the focus where the box takes it, and is refused with the reason otherwise.
void PasteFit(TFFichaBase& sheet);

// Ctrl+S: asks for a name (the hull's proposed) and saves the sheet's fit in the library;
// a name already there is replaced only when the player says so.
void SaveDesign(const TFFichaBase& sheet);
