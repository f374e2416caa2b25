// Speed of the program against the toolkit's own floor, measured in the same run:
// loading the data set against reading its bytes, a race window against a bare window
// with as many controls, the main window's start-up against a bare maximised window
// (and, for reference, one that also loads the data set, and one that also has the
// program's menus),
// and one sheet event end to end with the number of recomputations it runs; a fuel change
// with the range and weapons window following the sheet.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "FloorMenus.h"
#include "catalogues/UCatalogues.h"
#include "info/UTecInfo.h"
#include "sheet/Generica.h"
#include "sheet/URaceTable.h"
#include "sheet/URaceWindows.h"
#include "sheet/URbase.h"
#include "sheet/USheetRange.h"
#include "shell/UBrennic20.h"
#include "shell/UDataSet.h"

namespace {

namespace fs = std::filesystem;

// The sample data set and pictures the build lays beside the program.
const std::string kSampleDir = BRENNIC_BIN_DIR;

// A program directory configured to load the sample data set, with its pictures or with
// a bitmap directory (the program directory itself) that holds none.
std::string MakeProgramDir(const char* name, bool pictures) {
  const fs::path path = fs::temp_directory_path() / name;
  fs::create_directories(path);
  std::ofstream(path / "brennic.ini")
      << "[PATHS]\nBaseDir=" << kSampleDir << "\nDirData=" << kSampleDir
      << "\nBitMaps=" << (pictures ? kSampleDir : path.string()) << "\n";
  return path.string();
}

const std::string& ProgramDir() {
  static const std::string dir = MakeProgramDir("brennic-bench", true);
  return dir;
}

void BM_LoadDataSet(benchmark::State& state) {
  while (state.KeepRunning()) {
    benchmark::DoNotOptimize(LoadDataSet(kSampleDir));
    ReleaseDataSet();
  }
}
BENCHMARK(BM_LoadDataSet);

void BM_Floor_ReadDataFiles(benchmark::State& state) {
  while (state.KeepRunning()) {
    for (std::string_view name : kDataFiles) {
      std::ifstream file(kSampleDir + "/" + std::string(name), std::ios::binary);
      std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
      benchmark::DoNotOptimize(bytes.data());
    }
  }
}
BENCHMARK(BM_Floor_ReadDataFiles);

// The data set and the program's windows stay up for the sheet benchmarks.
TFBrennic20& MainWindow() {
  static TFBrennic20* window = [] {
    auto* created = new TFBrennic20(QString::fromStdString(ProgramDir()));
    return created;
  }();
  return *window;
}

int ChildControls(QWidget* window) {
  return static_cast<int>(window->findChildren<QWidget*>().size());
}

void BM_RaceWindow(benchmark::State& state) {
  TFBrennic20& main = MainWindow();
  while (state.KeepRunning()) {
    // As the Razas menu opens a race: create, place, pictures, show, activation.
    TFFichaBase* sheet = CreateRaceWindow(0, nullptr);
    sheet->move(kRaceTable[0].left, kRaceTable[0].top);
    sheet->BMPOn(main.BitMaps1->isChecked());
    sheet->show();
    sheet->FormActivate();
    QCoreApplication::processEvents();
    delete sheet;
  }
}
BENCHMARK(BM_RaceWindow)->Unit(benchmark::kMicrosecond);

void BM_Floor_BareWindowWithAsManyControls(benchmark::State& state) {
  MainWindow();
  TFFichaBase* probe = CreateRaceWindow(0, nullptr);
  const int controls = ChildControls(probe);
  delete probe;
  state.counters["controls"] = controls;
  while (state.KeepRunning()) {
    auto* window = new QWidget;
    window->resize(580, 381);
    for (int i = 0; i < controls; ++i) {
      auto* label = new QLabel(QStringLiteral("Label"), window);
      label->move((i * 37) % 540, (i * 23) % 360);
    }
    window->show();
    QCoreApplication::processEvents();
    delete window;
  }
}
BENCHMARK(BM_Floor_BareWindowWithAsManyControls)->Unit(benchmark::kMicrosecond);

// A race window with every info window pinned, as the heaviest everyday case.
TFFichaBase& PinnedSheet() {
  static TFFichaBase* sheet = [] {
    TFBrennic20& main = MainWindow();
    for (QAction* pin : {main.Engines1, main.Beams1, main.Torpedoes1, main.Fighters1}) {
      if (!pin->isChecked()) pin->trigger();
    }
    main.RaceItems[0]->trigger();
    return main.RaceWindow(0);
  }();
  return *sheet;
}

void BM_SheetEvent_BeamTechLevel(benchmark::State& state) {
  TFFichaBase& sheet = PinnedSheet();
  // A hull with beam mounts, so the beam row and its info window take part.
  while (HullSpecs->GetHullField(0, kBeamMounts) < 1) sheet.SpeedButton1Click();
  sheet.SpinLevBeam->setValue(5);
  const std::int64_t before = sheet.Recomputations();
  std::int64_t actions = 0;
  while (state.KeepRunning()) {
    // Up then down: two user actions of the same kind.
    sheet.SpinLevBeam->stepUp();
    sheet.SpinLevBeam->stepDown();
    actions += 2;
  }
  state.SetItemsProcessed(actions);
  state.counters["recomputations_per_action"] =
      static_cast<double>(sheet.Recomputations() - before) / static_cast<double>(actions);
}
BENCHMARK(BM_SheetEvent_BeamTechLevel)->Unit(benchmark::kMicrosecond);

void BM_SheetEvent_StepEveryHullOfEveryRace(benchmark::State& state) {
  TFBrennic20& main = MainWindow();
  PinnedSheet();
  for (int race = 0; race < kRaceCount; ++race) main.RaceItems[race]->trigger();
  std::int64_t steps = 0;
  std::int64_t recomputations = 0;
  while (state.KeepRunning()) {
    for (int race = 0; race < kRaceCount; ++race) {
      TFFichaBase* sheet = main.RaceWindow(race);
      const std::int64_t before = sheet->Recomputations();
      for (int slot = 0; slot < kSlotCount; ++slot) sheet->SpeedButton1Click();
      recomputations += sheet->Recomputations() - before;
      steps += kSlotCount;
    }
  }
  state.SetItemsProcessed(steps);
  state.counters["recomputations_per_action"] =
      static_cast<double>(recomputations) / static_cast<double>(steps);
}
BENCHMARK(BM_SheetEvent_StepEveryHullOfEveryRace)->Unit(benchmark::kMillisecond);

// A fuel change on a warship's sheet with its range and weapons window open: the sheet's
// recomputation and the window's tables computed and written again (goal: within 1 ms).
void BM_RangeWindow_FuelChange(benchmark::State& state) {
  TFBrennic20& main = MainWindow();
  main.RaceItems[3]->trigger();
  TFFichaBase& sheet = *main.RaceWindow(3);
  // The race's warship with beams, launchers and the largest tank: the most turns to fly.
  int best = -1;
  std::int64_t tank = -1;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    sheet.SpeedButton1Click();
    const TShipFit& fit = sheet.Fit();
    if (fit.HasBeams() && fit.IsTorpedoShip() && fit.Tank() > tank) {
      tank = fit.Tank();
      best = fit.HullEntry();
    }
  }
  if (best >= 0) sheet.ChooseHull(best);
  ShowRangeWindow(&sheet);
  std::int64_t changes = 0;
  while (state.KeepRunning()) {
    sheet.SpinEFuel->setValue(static_cast<int>(changes % 2 == 0 ? tank : tank / 3));
    ++changes;
  }
  state.SetItemsProcessed(changes);
  state.counters["tank_kt"] = static_cast<double>(tank);
}
BENCHMARK(BM_RangeWindow_FuelChange)->Unit(benchmark::kMicrosecond);

const std::string& ProgramDirWithoutPictures() {
  static const std::string dir = MakeProgramDir("brennic-bench-no-pictures", false);
  return dir;
}

void BM_StartUp(benchmark::State& state) {
  const QString program =
      QString::fromStdString(state.range(0) != 0 ? ProgramDir() : ProgramDirWithoutPictures());
  state.SetLabel(state.range(0) != 0 ? "with pictures" : "without pictures");
  while (state.KeepRunning()) {
    auto window = std::make_unique<TFBrennic20>(program);
    window->showMaximized();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_StartUp)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Floor_BareMaximisedWindow(benchmark::State& state) {
  while (state.KeepRunning()) {
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QLabel);
    window->menuBar()->addMenu(QStringLiteral("&Archivo"));
    window->showMaximized();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_Floor_BareMaximisedWindow)->Unit(benchmark::kMicrosecond);

// For reference, the same bare window after loading the data set, which no start-up
// can skip.
void BM_Floor_BareMaximisedWindowWithData(benchmark::State& state) {
  while (state.KeepRunning()) {
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QLabel);
    window->menuBar()->addMenu(QStringLiteral("&Archivo"));
    benchmark::DoNotOptimize(LoadDataSet(kSampleDir));
    window->showMaximized();
    QCoreApplication::processEvents();
    ReleaseDataSet();
  }
}
BENCHMARK(BM_Floor_BareMaximisedWindowWithData)->Unit(benchmark::kMicrosecond);

// For reference, the same again with the program's menu tree (FloorMenus.h). The program
// needs every item of it, so this is the toolkit's share of its start-up.
void BM_Floor_BareMaximisedWindowWithDataAndMenus(benchmark::State& state) {
  while (state.KeepRunning()) {
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QLabel);
    AddFloorMenus(*window->menuBar());
    benchmark::DoNotOptimize(LoadDataSet(kSampleDir));
    window->showMaximized();
    QCoreApplication::processEvents();
    ReleaseDataSet();
  }
}
BENCHMARK(BM_Floor_BareMaximisedWindowWithDataAndMenus)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
