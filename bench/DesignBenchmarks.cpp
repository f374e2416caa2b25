// The design library at scale: with 10,000 designs the library window opens, filters as
// the player types and sorts each column; saving one design rewrites the whole file. A
// build plan of 200 lines over them is figured anew.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <memory>

#include "BigLibrary.h"
#include "catalogues/UCatalogues.h"
#include "designs/UDesignStore.h"
#include "designs/UPlanStore.h"
#include "library/UBuildPlanWindow.h"
#include "library/UDesignLibrary.h"
#include "shell/UDataSet.h"

namespace {

constexpr int kDesigns = 10000;

// A library of kDesigns designs over every hull of the sample data set, in a file of its
// own; the data set stays loaded while the benchmark runs.
class TBigLibrary {
 public:
  TBigLibrary() {
    LoadDataSet(BRENNIC_BIN_DIR);
    file_ = QDir::temp().filePath(QStringLiteral("brennic-bench-designs.json"));
    QFile::remove(file_);
    UseDesignStore(file_);
    DesignStore().Add(BigLibraryDesigns(kDesigns));
    UseDesignStore(file_);  // read afresh when first used, as in a new run
    plans_ = QDir::temp().filePath(QStringLiteral("brennic-bench-plans.json"));
    QFile::remove(plans_);
    UsePlanStore(plans_);
  }
  ~TBigLibrary() {
    UseDesignStore(QString());
    UsePlanStore(QString());
    QFile::remove(file_);
    QFile::remove(plans_);
    ReleaseDataSet();
  }

  const QString& File() const { return file_; }

 private:
  QString file_;
  QString plans_;
};

// The first Ctrl+D of a run: the designs file read and every row built, then the window
// on screen.
void BM_Library_FirstOpen10000(benchmark::State& state) {
  TBigLibrary library;
  for (auto _ : state) {
    state.PauseTiming();
    UseDesignStore(library.File());  // unread, as after start-up
    state.ResumeTiming();
    TFDesignLibrary window(nullptr);
    window.show();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_Library_FirstOpen10000)->Unit(benchmark::kMillisecond);

// The parts of the first opening: reading the file, and building the rows.
void BM_Library_ReadFile10000(benchmark::State& state) {
  TBigLibrary library;
  for (auto _ : state) {
    state.PauseTiming();
    UseDesignStore(library.File());
    state.ResumeTiming();
    benchmark::DoNotOptimize(DesignStore().Designs().size());
  }
}
BENCHMARK(BM_Library_ReadFile10000)->Unit(benchmark::kMillisecond);

void BM_Library_Rows10000(benchmark::State& state) {
  TBigLibrary library;
  const std::vector<TDesign> designs = DesignStore().Designs();
  for (auto _ : state) benchmark::DoNotOptimize(DesignRows(designs).size());
}
BENCHMARK(BM_Library_Rows10000)->Unit(benchmark::kMillisecond);

// Opening it again: the designs already read.
void BM_Library_Open10000(benchmark::State& state) {
  TBigLibrary library;
  for (auto _ : state) {
    TFDesignLibrary window(nullptr);
    window.show();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_Library_Open10000)->Unit(benchmark::kMillisecond);

// One key typed into the search field, and the one that clears it again.
void BM_Library_SearchKey10000(benchmark::State& state) {
  TBigLibrary library;
  TFDesignLibrary window(nullptr);
  window.show();
  QCoreApplication::processEvents();
  int n = 0;
  for (auto _ : state) {
    window.Find->setText(QString::number(n++ % 10));
    QCoreApplication::processEvents();
    state.PauseTiming();
    window.Find->clear();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Library_SearchKey10000)->Unit(benchmark::kMillisecond);

// Sorting by each column in turn; the figure is per column.
void BM_Library_SortColumn10000(benchmark::State& state) {
  TBigLibrary library;
  TFDesignLibrary window(nullptr);
  window.show();
  QCoreApplication::processEvents();
  int column = 0;
  for (auto _ : state) {
    window.Table->sortByColumn(column % kDesignColumns, column / kDesignColumns % 2
                                                            ? Qt::DescendingOrder
                                                            : Qt::AscendingOrder);
    QCoreApplication::processEvents();
    ++column;
  }
}
BENCHMARK(BM_Library_SortColumn10000)->Unit(benchmark::kMillisecond);

void BM_Library_SaveOneWith10000(benchmark::State& state) {
  TBigLibrary library;
  TDesign design = DesignStore().Designs().front();
  design.name = QStringLiteral("Uno más");
  for (auto _ : state) {
    ++design.fuel;
    DesignStore().Save(design);
  }
}
BENCHMARK(BM_Library_SaveOneWith10000)->Unit(benchmark::kMillisecond);

// A plan of 200 lines, each of another design of the library, figured anew after a
// quantity changes, as the plan window does on each edit.
void BM_Plan_Recompute200(benchmark::State& state) {
  TBigLibrary library;
  TPlan plan;
  plan.base.stock = {50'000, 10'000, 20'000, 20'000, 20'000};
  for (int n = 0; n < 200; ++n) plan.lines.push_back({QStringLiteral("Diseño %1").arg(n), 1});
  const auto find = [](const QString& name) { return DesignStore().Find(name); };
  const TPlanFigures first = PlanFigures(plan, find);
  state.counters["counted"] = static_cast<double>(
      std::count_if(first.lines.begin(), first.lines.end(),
                    [](const TLineFigures& line) { return line.reason.isEmpty(); }));
  int n = 0;
  for (auto _ : state) {
    TPlanLine& line = plan.lines[static_cast<std::size_t>(n++ % 200)];
    line.quantity = line.quantity % kMostQuantity + 1;
    benchmark::DoNotOptimize(PlanFigures(plan, find).total.mc);
  }
}
BENCHMARK(BM_Plan_Recompute200)->Unit(benchmark::kMillisecond);

// The same in the plan window: a quantity typed, the plan kept, every figure shown again.
void BM_PlanWindow_Quantity200(benchmark::State& state) {
  TBigLibrary library;
  TFBuildPlan window;
  QStringList names;
  for (const TDesign& design : DesignStore().Designs()) {
    if (design.race == 0 && names.size() < 200) names << design.name;
  }
  window.AddDesigns(0, names);
  window.show();
  QCoreApplication::processEvents();
  int n = 0;
  for (auto _ : state) {
    QTableWidgetItem* quantity = window.Lines->item(n % 200, 1);
    quantity->setData(Qt::EditRole, n % kMostQuantity + 1);
    QCoreApplication::processEvents();
    ++n;
  }
  state.counters["lines"] = window.Lines->rowCount();
}
BENCHMARK(BM_PlanWindow_Quantity200)->Unit(benchmark::kMillisecond);

}  // namespace
