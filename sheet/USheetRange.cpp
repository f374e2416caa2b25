#include "USheetRange.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "UHullTable.h"
#include "URbase.h"
#include "USheetDesign.h"
#include "catalogues/UCatalogues.h"
#include "designs/UFitReach.h"
#include "designs/UFitText.h"
#include "designs/UShipText.h"
#include "info/URangeWindow.h"
#include "widgets/UDisplayText.h"

namespace {

// Gives the window the sheet's fit, or none while no data set is loaded.
void ShowSheetFit(TRangeWindow& window, const TFFichaBase& sheet) {
  if (!CataloguesAlive()) {
    window.ShowNoFit();
    return;
  }
  const TShipFit& fit = sheet.Fit();
  TRangeFit shown;
  // The first line of the sheet's copy names the race and the hull.
  shown.titleLine = FitText(fit, EmpireNames().at(sheet.Raza)).section(QLatin1Char('\n'), 0, 0);
  shown.hullName = TrimName(GameText(fit.HullEntry() < 0 ? HullSpecs->GetHullName(sheet.Raza)
                                                         : HullSpecs->EntryName(fit.HullEntry())));
  shown.input = ReachOf(fit);
  window.ShowFit(shown);
}

// After a change of language the tables' texts take other widths: an open window grows to
// show them whole again, as far as its screen allows, staying inside the screen.
void GrowToWholeTables(TRangeWindow& window) {
  const QSize whole = window.WholeSize();
  if (whole.width() <= window.width() && whole.height() <= window.height()) return;
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const QSize frame = window.frameGeometry().size() - window.size();
  const QSize size = window.size().expandedTo(whole).boundedTo(available.size() - frame);
  window.resize(size);
  const QPoint corner = window.frameGeometry().topLeft();
  window.move(std::min(corner.x(), available.right() + 1 - size.width() - frame.width()),
              std::min(corner.y(), available.bottom() + 1 - size.height() - frame.height()));
}

}  // namespace

TRangeWindow* RangeWindowOf(const TFFichaBase* sheet) {
  return sheet->findChild<TRangeWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

TRangeWindow* ShowRangeWindow(TFFichaBase* sheet) {
  TRangeWindow* window = RangeWindowOf(sheet);
  if (window == nullptr) {
    window = new TRangeWindow(sheet);
    // A hidden window reads the fit again when shown.
    QObject::connect(sheet, &TFFichaBase::FitShown, window, [window, sheet] {
      if (window->isVisible()) ShowSheetFit(*window, *sheet);
    });
    QObject::connect(sheet, &TFFichaBase::Closing, window, &QWidget::close);
    QObject::connect(window, &TRangeWindow::LanguageChanged, window, [window, sheet] {
      ShowSheetFit(*window, *sheet);
      if (window->isVisible()) GrowToWholeTables(*window);
    });
  }
  ShowSheetFit(*window, *sheet);
  if (!window->isVisible()) {
    // Every row and column shown, where it covers none of the sheet, as the hull table.
    window->ensurePolished();
    const QScreen* screen =
        sheet->screen() != nullptr ? sheet->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    const QSize frame = sheet->frameGeometry().size() - sheet->size();
    const QRect place =
        PlaceHullTable(sheet->frameGeometry(), window->WholeSize() + frame, available);
    window->resize(place.size() - frame);
    window->move(place.topLeft());  // the frame's corner, as the sheets are placed
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}
