#pragma once
// The comparison of two to five designs: one column per design, one row per figure;
// figures the data set must give read "?" for a design whose parts it lacks.
// Cells that differ from the first design's are marked: with the signed difference where
// both count the same kind (the same part, torpedoes, fighters), else without a number; an
// empty cell never is. A design the data set cannot price shows what it stores in the form
// of one it can. Ctrl+C copies the table as tab-separated text, in the language the
// interface speaks, as the table shows it.

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "designs/UDesign.h"

class QAction;
class QTableWidget;

struct TCompareCell {
  QString text;  // as shown, with the difference where marked
  bool marked = false;
};

struct TCompareRow {
  QString caption;
  std::vector<TCompareCell> cells;  // one per design
};

// The rows for these designs on the loaded data set, in the interface's language: the
// hull's figures, the parts, the loads, the tech levels the parts need, the costs; the
// minefield rows only where a design carries torpedoes.
std::vector<TCompareRow> CompareTable(const std::vector<TDesign>& designs);
// The table as text: a line of names, then a line per row, cells separated by tabs.
QString CompareText(const std::vector<TDesign>& designs, const std::vector<TCompareRow>& rows);

// Opens inside the screen, above the sheets; Escape closes it. Another language sets every
// text again, keeping the cells selected.
class TFDesignCompare : public QWidget {
  Q_OBJECT

 public:
  TFDesignCompare(std::vector<TDesign> designs, QWidget* parent = nullptr);
  // Compares these designs instead.
  void SetDesigns(std::vector<TDesign> designs);
  // Computes every figure again on the data set loaded now.
  void Refresh();
  const std::vector<TDesign>& Designs() const { return designs_; }
  // Puts the table on the clipboard as tab-separated text.
  void Copy() const;

  QTableWidget* Table;

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Sets the window's own texts: its title and its copy command's.
  void Retranslate();

  std::vector<TDesign> designs_;
  std::vector<TCompareRow> rows_;
  QAction* copy_ = nullptr;
};
