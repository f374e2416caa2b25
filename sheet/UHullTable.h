#pragma once
// The hull table of a race: every hull the race may build, one row each in slot order,
// with the hull's own figures under compact headers whose tooltips say what each column
// is. Its window belongs to the race's sheet, stands where it covers none of the sheet,
// sorts by any column, follows the sheet's hull and makes the hull of a chosen row the
// sheet's current hull. Hulls above the hull tech of the race's starbase are greyed.

#include <QAbstractTableModel>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "designs/UFollowers.h"

class QKeyEvent;
class QLabel;
class QSortFilterProxyModel;
class QTableView;
class TFFichaBase;

// A column: its compact header, the caption that says what it is (the header's tooltip
// and accessible name), and the hull field code it shows (0: the hull's name). The texts
// are UTF-8 source texts of the context "THullTableModel", shown translated.
struct THullColumn {
  const char* header;
  const char* caption;
  int code;
};
inline constexpr int kHullColumnCount = 14;
inline constexpr std::size_t kTechColumn = 1;  // the hull's tech level
extern const std::array<THullColumn, kHullColumnCount> kHullColumns;

// One hull: its entry in the hull catalogue, its name and one figure per column.
struct THullRow {
  int entry = -1;
  QString name;
  std::array<std::int64_t, kHullColumnCount> figures{};
};

// The rows of a race's hulls while a data set is loaded; none otherwise.
std::vector<THullRow> HullRows(int race);

// Numbers as numbers for sorting and reading; names as text.
class THullTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  // Reads the race's hulls again (none without a data set).
  void Refresh(int race);
  int Entry(int row) const { return rows_.at(static_cast<std::size_t>(row)).entry; }
  // Whether the row's hull needs more hull tech than the race's starbase has.
  bool AboveBase(int row) const;
  // The starbase's hull tech the rows were last greyed by.
  std::optional<int> BaseTech() const { return baseTech_; }
  // Tells the views that the headers and tooltips read in another language now.
  void Retranslate();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  std::vector<THullRow> rows_;
  std::optional<int> baseTech_;  // the race's starbase's hull tech, once the player set it
};

// The window: a notice while no data set is loaded, and the table. A child window of its
// sheet, found among the sheet's children by its class. The sheet's commands (copy, paste,
// save) answer their keys here too and act on the sheet.
class THullTableWindow : public QWidget {
  Q_OBJECT
 public:
  explicit THullTableWindow(TFFichaBase* sheet);
  // Reads the hulls again, says whether a data set is loaded, marks the sheet's hull.
  void Refresh();
  // Makes the hull of the view's row the sheet's current hull.
  void ChooseRow(int viewRow);
  // Selects the row of the sheet's current hull and scrolls it into view.
  void SelectSheetHull();
  // Sets the window's texts in the current language: title, notice, headers.
  void Retranslate();

  QLabel* Notice;  // "no data set" notice
  QTableView* Table;
  THullTableModel* Model;
  QSortFilterProxyModel* Sorting;

 protected:
  // Home and End go to the first and the last row.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Escape closes the window.
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Columns as narrow as their figures, the sorted one with room for its sort arrow.
  void FitColumns();

  TFFichaBase* sheet_;
  bool noData_ = false;  // the last refresh found no data set loaded
  TFollowing planFollowing_;
};

// The notice shown while no data set is loaded, in the current language.
QString NoDataText();

// Where the table's frame stands for a sheet whose frame is sheet, wanted being the frame
// size that shows every column: at the sheet's right, else at its left, where the whole
// width fits; else below the sheet, else above it, as wide as the screen allows; else
// beside it on the wider side, narrowed to the room. It covers the sheet only when the
// screen has no room of a table's least size around it.
QRect PlaceHullTable(const QRect& sheet, const QSize& wanted, const QRect& screen);

// The sheet's hull table, created the first time, refreshed, placed beside the sheet and shown.
THullTableWindow* ShowHullTable(TFFichaBase* sheet);
// The sheet's hull table if it has one, else null.
THullTableWindow* HullTableOf(const TFFichaBase* sheet);
