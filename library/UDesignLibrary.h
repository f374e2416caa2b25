#pragma once
// The design library window "Diseños": every saved design in a sortable table with its
// figures on the loaded data set, a race filter and a search over every column. It opens a
// design on its race's sheet, renames, notes, deletes, duplicates, compares, plans, imports
// and exports. A design the data set cannot show stays, greyed, with the reason in its row.

#include <QAbstractTableModel>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "UDesignCompare.h"
#include "designs/UDesign.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TFFichaBase;

inline constexpr int kDesignColumns = 19;
// Column captions, in order, as source texts of the context TFDesignLibrary; the last holds
// why a design cannot be shown.
extern const std::array<const char*, kDesignColumns> kDesignColumn;

// One design as the table shows it. The cells that are not the design's own fields are
// kept as plain texts and figures: ten thousand rows of variants would take megabytes that
// the first opening has to fill.
struct TDesignRow {
  TDesign design;
  QString reason;  // empty when the data set can show it
  QString race;
  QString engines, beams, launchers;
  std::array<std::int64_t, kDesignColumns> figures{};  // of the columns of figures
  std::uint32_t shown = 0;      // the columns with a value, a bit each; the others are empty
  bool unlimitedRange = false;  // flies without limit at warp 9 on a full tank
  // The cell of a column: a text, a figure, or nothing.
  QVariant Cell(int column) const;
  // What the column sorts by: the cell, but a range without limit above every number.
  QVariant SortKey(int column) const;
  // Every cell's text, lower case, for the search field; made when first searched.
  mutable QString search;
};

// The rows of these designs on the loaded data set, their texts in the interface's language.
std::vector<TDesignRow> DesignRows(const std::vector<TDesign>& designs);

class TDesignsModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  // Reads the library again and recomputes every figure.
  void Refresh();
  // Whether the library changed since the rows were made.
  bool Stale() const;
  const TDesignRow& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
  // The row's text for the search field.
  const QString& SearchText(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  std::vector<TDesignRow> rows_;
  int changes_ = -1;  // the library's count of changes when the rows were made
};

// Keeps the rows of the race chosen (-1: all) that hold the search text in any column.
class TDesignFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;
  void SetRace(int race);
  void SetSearch(const QString& text);

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

 private:
  int race_ = -1;
  QString search_;
};

// Opens inside the screen, above the sheets. Every command is an action with its shortcut,
// offered by a button and by the rows' right-click menu; Escape closes the window. Another
// language sets every text again, the rows' too, keeping the selection.
class TFDesignLibrary : public QWidget {
  Q_OBJECT

 public:
  // Opens a race's sheet (creating it if needed) and gives it, or null.
  using TOpenRace = std::function<TFFichaBase*(int race)>;
  explicit TFDesignLibrary(TOpenRace openRace, QWidget* parent = nullptr);

  // Reads the library again, keeping the current design and the selection.
  void Reload();
  // The data set was loaded or released: every figure again, the comparison's too.
  void DataSetChanged();
  // Names of the selected designs, in the table's order.
  QStringList SelectedNames() const;
  // Makes the named design the current and only selected row; false when it is not shown.
  bool SelectDesign(const QString& name);
  void Open();       // Enter or double click: the current design on its race's sheet
  void Rename();     // F2
  void EditNote();   // Shift+F2
  void Remove();     // Delete, after one confirmation
  void Duplicate();  // a copy under a new name
  // Ctrl+K: two to five selected designs side by side, in the one comparison window; with
  // another selection it brings that window to the front.
  void Compare();
  // "Planificar": the selected designs added to their races' plans, the plan shown.
  void Plan();
  // The comparison window while it is open, else null.
  TFDesignCompare* CompareWindow() const { return compare_; }

  QComboBox* Raza;
  QLineEdit* Find;
  QTableView* Table;
  QPushButton *OpenButton, *RenameButton, *NoteButton, *DuplicateButton, *CompareButton,
      *PlanButton, *RemoveButton, *ImportButton, *ExportButton;
  TDesignsModel* Model;
  TDesignFilter* Sorting;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Sets the window's own texts: its title, the boxes', the commands' and the headers.
  void Retranslate();
  const TDesignRow* Actual() const;
  // The view's row of the named design, or -1.
  int ViewRow(const QString& name) const;
  // Makes the view's row current and selected, and shows it.
  void SelectRow(int row);
  // The window the plan window belongs to: the library's owner, else the library.
  QWidget* PlanOwner();
  TOpenRace openRace_;
  QPointer<TFDesignCompare> compare_;
  std::vector<QAction*> commands_;  // in the order of the commands' table
  QAction* search_ = nullptr;
};

// Sets a race's sheet to the design, opening the sheet; says why where it cannot.
void OpenDesign(const TDesign& design, const TFDesignLibrary::TOpenRace& openRace);
// "Importar diseños...": reads a text export or a designs file (one set aside, say) and
// reports in one box what it added, renamed, found present and refused.
void ImportDesigns();
// "Exportar diseños...": writes these designs (all when none is named) to a file; false
// when nothing was written (cancelled, or the file could not be written).
bool ExportDesigns(const QStringList& names = {});
