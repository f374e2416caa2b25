#pragma once
// TRangeWindow: "Alcance y armas", how far a sheet's fit flies at each warp on the fuel it
// carries and on a full tank, and what its weapons fire. It shows what UFitReach computes
// from the figures it is given and reads no catalogue; the sheet that owns it gives it the
// fit again at each change. Escape closes it; Ctrl+C copies both tables as tab-separated
// text.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "designs/UFitReach.h"

class QAction;
class QKeyEvent;
class QLabel;
class QTableWidget;

// What the window shows of a fit.
struct TRangeFit {
  QString titleLine;  // the design's race and hull as the sheet's copy writes them
  QString hullName;   // as shown, trimmed
  TReachInput input;
};

// The cells of the two tables, in the interface's language.
struct TRangeCells {
  QStringList rangeHeader;              // "Warp", "Años luz por turno", ...
  std::vector<QStringList> rangeRows;   // warp 1 to 9
  QStringList weaponHeader;             // "Cantidad", "Muerte", "Daño", "Munición"
  QStringList weaponCaptions;           // "Rayos", "Torpedos", "Cazas": the hull's only
  std::vector<QStringList> weaponRows;  // one per caption
};
TRangeCells RangeCells(const TReachInput& input);
// The copy: the title line, then each table under its header row, a blank line between.
QString RangeText(const QString& titleLine, const TRangeCells& cells);

class TRangeWindow : public QWidget {
  Q_OBJECT
 public:
  // A window of its own, kept with owner (its sheet) and closed with it.
  explicit TRangeWindow(QWidget* owner);
  // Shows the figures of a fit.
  void ShowFit(const TRangeFit& fit);
  // No data set: the tables without figures.
  void ShowNoFit();
  // Puts both tables on the clipboard.
  void Copy() const;
  // The size that shows every row and column of both tables.
  QSize WholeSize() const;

  QLabel *RangeCaption, *WeaponsCaption;
  QTableWidget *Range, *Weapons;

 signals:
  // The interface speaks another language: the fit's race reads in it now.
  void LanguageChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Writes the title, the captions and every cell from fit_ in the current language.
  void Write();

  std::optional<TRangeFit> fit_;
  TRangeCells cells_;
  QAction* copy_ = nullptr;
};
