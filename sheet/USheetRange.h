#pragma once
// The sheet's range and weapons window (Ctrl+R, "Alcance y armas"): one per sheet, a window
// of its own that stands beside the sheet where it covers none of it, follows the sheet's
// fit at every recomputation, as a pinned info window does, and closes with the sheet.

class TFFichaBase;
class TRangeWindow;

// The sheet's window, created the first time, given the fit, placed and shown in front.
TRangeWindow* ShowRangeWindow(TFFichaBase* sheet);
// The sheet's window if it has one, else null.
TRangeWindow* RangeWindowOf(const TFFichaBase* sheet);
