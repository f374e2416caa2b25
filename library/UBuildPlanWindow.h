#pragma once
// The window "Plan de construcción": a race's starbase (four tech levels, the stock on its
// planet) and its plan (designs of the library with a quantity each), with every line's
// figures, the tech it needs and how many the stock could pay for, and the totals against
// the stock. Every change is kept at once and recomputes everything. Opens inside the
// screen above the sheets; Escape closes it. Another language sets every text again,
// keeping the lines and the selection.

#include <QWidget>
#include <array>
#include <functional>

#include "designs/UBuildPlan.h"

class QAction;
class QComboBox;
class QLabel;
class QPixmap;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

// The lines' columns and the totals' columns, in order; these captions and the boxes' are
// source texts of the context TFBuildPlan.
inline constexpr int kPlanLineColumns = 14;
extern const std::array<const char*, kPlanLineColumns> kPlanLineColumn;
inline constexpr int kPlanTotalColumns = 7;
extern const std::array<const char*, kPlanTotalColumns> kPlanTotalColumn;
// The stock boxes, in TStock's order.
inline constexpr int kStockBoxes = 5;
extern const std::array<const char*, kStockBoxes> kStockBox;
// The tech boxes, in TTechArea's order.
extern const std::array<const char*, kTechAreas> kTechBox;

// A QObject class of its own, so that the owner finds it among its children by its class.
class TFBuildPlan : public QWidget {
  Q_OBJECT
 public:
  explicit TFBuildPlan(QWidget* parent = nullptr);

  int Race() const;
  // Shows the race's starbase and plan.
  void ShowRace(int race);
  // Adds the named designs to the race's plan, one line each (one more of a line there
  // already), and shows that plan.
  void AddDesigns(int race, const QStringList& names);
  // The figures again, on the library and the data set as they are now.
  void Recompute();
  // The race's plan as kept now (designs renamed in the library, a merge), shown again.
  void Reload();
  void Add();         // "Añadir...": a design of the race chosen in a box
  void Remove();      // Delete: the selected lines
  void Copy() const;  // Ctrl+C: the plan as tab-separated text
  void Import();      // "Importar...": a plans file's plans added to these
  void ExportCsv();   // "Exportar CSV..."
  // The window's picture for "Guardar imagen...", with both tables whole however far they
  // scroll on screen.
  QPixmap WholePicture();
  const TPlan& Plan() const { return plan_; }
  const TPlanFigures& Figures() const { return figures_; }

  QComboBox* Raza;
  std::array<QSpinBox*, kTechAreas> Tech{};
  std::array<QSpinBox*, kStockBoxes> Stock{};
  QTableWidget* Lines;
  QTableWidget* Totals;
  QLabel* LeftOut;  // under the totals: the lines they leave out and why; hidden when none
  QPushButton *AddButton, *RemoveButton, *ImportButton, *CsvButton, *ImageButton;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Sets the window's own texts: its title, the boxes', the tables' headers, the commands'.
  void Retranslate();
  // Keeps the starbase as the boxes now have it.
  void Changed();
  // The starbase as the boxes show it.
  TStarbase ShownBase() const;
  // Applies an edit to the race's plan as kept, keeps it, and shows the plan as kept then.
  void Edit(const std::function<void(TPlan&)>& change);
  void QuantityEdited(QTableWidgetItem* item);
  void ShowBase();
  // The plan as its copy and CSV write it.
  std::vector<QStringList> Table() const;
  void FillLines();
  void FillTotals();

  TPlan plan_;
  TPlanFigures figures_;
  int libraryChanges_ = -1;  // the design library's count of changes at the last recompute
  QWidget* page_ = nullptr;  // everything the window shows, drawn alone for its picture
  std::array<QLabel*, kTechAreas> techLabels_{};
  std::array<QLabel*, kStockBoxes> stockLabels_{};
  QAction* removeAction_ = nullptr;
  QAction* copyAction_ = nullptr;
};

// The program's plan window, a child window of owner, created the first time; shown for the
// race (-1: the race it shows), raised and activated.
TFBuildPlan* ShowBuildPlan(QWidget* owner, int race);
// The plan window while it is open, else null.
TFBuildPlan* BuildPlanWindow(const QWidget* owner);
