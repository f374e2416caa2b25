#pragma once
// The comparison of two to five designs: one column per design, one row per figure.
// Cells that differ from the first design's are marked, with the signed difference where
// the figure is a number. Ctrl+C copies the table as tab-separated text.

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "designs/UDiseno.h"

class QTableWidget;

struct TCeldaComparar {
  QString text;  // as shown, with the difference where marked
  bool marked = false;
};

struct TFilaComparar {
  QString caption;
  std::vector<TCeldaComparar> cells;  // one per design
};

// The rows for these designs on the loaded data set; the minefield rows only where a
// design carries torpedoes.
std::vector<TFilaComparar> TablaComparar(const std::vector<TDiseno>& designs);
// The table as text: a line of names, then a line per row, cells separated by tabs.
QString TextoComparar(const std::vector<TDiseno>& designs, const std::vector<TFilaComparar>& rows);

class TFComparar : public QWidget {
 public:
  TFComparar(std::vector<TDiseno> designs, QWidget* parent = nullptr);
  // Puts the table on the clipboard as tab-separated text.
  void Copiar() const;

  QTableWidget* Tabla;

 private:
  std::vector<TDiseno> designs_;
  std::vector<TFilaComparar> rows_;
};
