// Fuzzes a ship sheet as a player drives it: the input holds the five data files and a
// sequence of actions (hull steps, tech-level arrows, typed counts, fuel, cargo and
// ordnance, activation, info windows and pins, Nueva Lista onto the same files, copying
// the sheet as text and pasting it back, choosing a hull in the race's hull table). The
// actions run through the real main window and race window on the offscreen platform;
// after each one the sheet must show its fit, the fit must be one the hull admits, and
// every figure the one the loadout arithmetic gives for the fit.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "catalogues/UCatalogues.h"
#include "designs/UFitText.h"
#include "designs/USharedParts.h"
#include "sheet/UHullTable.h"
#include "sheet/URbase.h"
#include "sheet/USheetActions.h"
#include "sheet/USheetDesign.h"
#include "shell/UBrennic20.h"
#include "shell/UDataSet.h"
#include "tests/FakeDialogs.h"

namespace {

// Input layout: five little-endian 16-bit lengths, the five files in the order of
// kDataFiles with those lengths (cut short at the end of the input), then one byte per
// action, some followed by an argument byte.
struct TInput {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t Take(std::size_t wanted) {
    const std::size_t taken = std::min(wanted, size);
    data += taken;
    size -= taken;
    return taken;
  }
  int Byte() {
    if (size == 0) return 0;
    const int value = *data;
    Take(1);
    return value;
  }
};

// Stops the run at the first check that fails, naming its line.
void Check(bool condition, int line = __builtin_LINE()) {
  if (condition) return;
  std::fprintf(stderr, "FuzzSheet.cpp:%d: check failed\n", line);
  __builtin_trap();
}

// The sheet shows its fit, and the fit is one the hull admits: every box holds the fit's
// figure, every row is shown exactly where the hull has it, the tech boxes stand at the
// levels of the parts current on every sheet, and every figure is the arithmetic's.
void CheckConsistent(const TFFichaBase& sheet) {
  const TShipFit& fit = sheet.Fit();
  const TFitLoad& load = fit.Load();
  Check(!fit.Check(load));
  Check(load.fuel <= fit.Tank() && load.cargo + load.ordnance <= fit.Hold());
  Check(fit.HullEntry() == HullSpecs->CurrentHull(sheet.Raza));
  Check(fit.Parts() == CurrentParts());

  Check(sheet.SpinEFuel->value() == load.fuel);
  Check(sheet.SpinECargo->value() == load.cargo);
  Check(sheet.SpinFighTorps->value() == load.ordnance);
  // A count box shows its count, or nothing while it is being emptied and counts 0.
  for (const auto& [edit, count] :
       {std::pair{sheet.EBeams, load.beams}, std::pair{sheet.ETorps, load.launchersOrBays}}) {
    Check(edit->text() == QString::number(count) ||
          (edit->text().isEmpty() && edit->hasFocus() && count == 0));
  }
  auto level = [](std::int64_t value, int lowest) {
    return static_cast<int>(std::clamp<std::int64_t>(value, lowest, 10));
  };
  const TFitParts& parts = fit.Parts();
  Check(sheet.SpinLevHul->value() == level(HullSpecs->GetHullField(sheet.Raza, kTechLevel), 1));
  Check(sheet.SpinLevEng->value() == level(EngSpecs->FieldAt(parts.engine, kTechLevel), 1));
  Check(sheet.SpinLevBeam->value() == level(BeamSpecs->FieldAt(parts.beam, kTechLevel), 0));
  Check(sheet.SpinLevTorp->value() == level(TorpSpecs->FieldAt(parts.torpedo, kTechLevel), 1));

  const auto shown = [&sheet](const QWidget* widget) { return widget->isVisibleTo(&sheet); };
  Check(shown(sheet.EBeams) == fit.HasBeams() && shown(sheet.SpinLevBeam) == fit.HasBeams());
  Check(shown(sheet.ETorps) == (fit.IsTorpedoShip() || fit.IsCarrier()));
  Check(shown(sheet.UpDownTorps) == fit.IsTorpedoShip());
  Check(shown(sheet.LTorpName) == fit.IsTorpedoShip());
  Check(shown(sheet.SpinFighTorps) == fit.ShowsOrdnance());
  Check(shown(sheet.LMines) == fit.ShowsMinefield());

  const TLoadoutTotals totals = ComputeTotals(fit.Loadout());
  Check(sheet.TotalMC == totals.total.mc);
  Check(sheet.TotalMasa == totals.total.mass);
  Check(sheet.TotalDur == totals.total.duranium);
  Check(sheet.TotalTri == totals.total.tritanium);
  Check(sheet.TotalMol == totals.total.molybdenum);
  Check(sheet.LTotalMega->text() == QString::number(totals.total.mc));
  Check(sheet.LTotalM->text() == QString::number(totals.total.mass) + QStringLiteral(" Kt"));
  Check(sheet.LFuelCargo->text() == QString::number(totals.fuelCargo) + QStringLiteral(" Kt"));
  if (shown(sheet.BM)) Check(sheet.BM->text() == QString::number(totals.beamCost));
  if (shown(sheet.LMines)) {
    const TMinefield field = fit.Mines();
    Check(sheet.LMines->text() == QString::number(field.mines) + QStringLiteral(" Minas"));
  }
  // The total is the cost column as shown, row by row.
  std::int64_t column = sheet.HM->text().toLongLong() + sheet.EM->text().toLongLong();
  if (shown(sheet.BM)) column += sheet.BM->text().toLongLong();
  if (shown(sheet.TM)) column += sheet.TM->text().toLongLong();
  Check(sheet.LTotalMega->text().toLongLong() == column);
}

void TypeInto(QLineEdit* edit, int key) {
  if (key % 11 == 10) {
    edit->backspace();
  } else {
    edit->insert(QString::number(key % 11));
  }
}

constexpr int kMaxActions = 64;

}  // namespace

// The application lives for the whole run, made before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static const QApplication* const application = new QApplication(*argc, *argv);
  Q_UNUSED(application);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TInput in{data, size};
  std::array<std::size_t, kDataFiles.size()> lengths{};
  for (std::size_t& length : lengths) length = static_cast<std::size_t>(in.Byte() | in.Byte() << 8);
  for (std::size_t file = 0; file < kDataFiles.size(); ++file) {
    const std::uint8_t* start = in.data;
    WriteFuzzFile(std::string(kDataFiles[file]), start, in.Take(lengths[file]));
  }

  TFakeDialogs dialogs;
  auto window = std::make_unique<TFBrennic20>(QString::fromStdString(FuzzDir()));
  const int race = in.Byte() % kRaceCount;
  window->RaceItems[race]->trigger();
  QCoreApplication::processEvents();  // the new window's activation fills the sheet
  QAction* const pins[] = {window->Engines1, window->Beams1, window->Torpedoes1, window->Fighters1};
  // A bounded script keeps each input quick; longer ones add little.
  for (int step = 0; step < kMaxActions && in.size > 0; ++step) {
    TFFichaBase* sheet = window->RaceWindow(race);
    if (sheet == nullptr) break;
    TSpinEdit* const levels[] = {sheet->SpinLevHul, sheet->SpinLevEng, sheet->SpinLevBeam,
                                 sheet->SpinLevTorp};
    const int action = in.Byte() % 19;
    switch (action) {
      case 0:
        sheet->SpeedButton1->click();
        break;
      case 1:
        sheet->SpeedButton2->click();
        break;
      case 2:
        levels[in.Byte() % 4]->stepUp();
        break;
      case 3:
        levels[in.Byte() % 4]->stepDown();
        break;
      case 4:
        TypeInto(sheet->EBeams, in.Byte());
        break;
      case 5:
        TypeInto(sheet->ETorps, in.Byte());
        break;
      case 6:
        sheet->SpinEFuel->setValue(in.Byte() | in.Byte() << 8);
        break;
      case 7:
        sheet->SpinECargo->setValue(in.Byte() | in.Byte() << 8);
        break;
      case 8:
        sheet->SpinFighTorps->setValue(in.Byte() | in.Byte() << 8);
        break;
      case 9:
        TypeInto(sheet->SpinFighTorps->findChild<QLineEdit*>(), in.Byte());
        break;
      case 10: {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(sheet, &activate);
        break;
      }
      case 11:
        sheet->LEngineNameClick();
        sheet->LBeamNameClick();
        break;
      case 12:
        sheet->LTorpNameClick();
        sheet->LFighTorpClick();
        break;
      case 13:
        pins[in.Byte() % 4]->trigger();
        break;
      case 14:
        dialogs.answers.push_back(QString::fromStdString(FuzzDir() + "/HULLSPEC.DAT"));
        window->NewList1->trigger();
        break;
      case 15: {
        // The sheet's own copy pasted back, a digit of it changed by the input: taken, it
        // is the fit the text says; refused, the sheet stays as it was.
        CopySheet(*sheet);
        QString text = QGuiApplication::clipboard()->text();
        const int at = in.Byte() * in.Byte() % std::max<qsizetype>(text.size(), 1);
        if (text.size() > at && text.at(at).isDigit()) text[at] = QChar('0' + in.Byte() % 10);
        QGuiApplication::clipboard()->setText(text);
        const bool loaded = window->DataLoaded();
        const TFitReading read = loaded ? ReadFit(text, Empires(), sheet->Raza) : TFitReading{};
        const TShipFit before = sheet->Fit();
        const qsizetype notices = dialogs.notices.size();
        sheet->findChild<QAction*>(QStringLiteral("PegarFicha"))->trigger();
        if (dialogs.notices.size() > notices) {
          Check(sheet->Fit() == before);
        } else if (loaded) {
          Check(read.design.has_value() && SameFit(DesignOfSheet(*sheet), *read.design));
        }
        break;
      }
      case 16:
        // The copied text carries the total the sheet shows.
        QGuiApplication::clipboard()->clear();
        CopySheet(*sheet);
        if (window->DataLoaded()) {
          Check(QGuiApplication::clipboard()->text().contains(
              QStringLiteral("\nMCs: ") + sheet->LTotalMega->text() + QStringLiteral("\n")));
        }
        break;
      case 17: {
        THullTableWindow* table = ShowHullTable(sheet);
        const int rows = table->Table->model()->rowCount();
        table->ChooseRow(in.Byte() % std::max(rows, 1));
        break;
      }
      default:
        TypeInto(sheet->SpinEFuel->findChild<QLineEdit*>(), in.Byte());
        break;
    }
    // What the event loop would deliver next (activations, deferred deletions).
    QCoreApplication::processEvents();
    sheet = window->RaceWindow(race);
    if (sheet != nullptr && window->DataLoaded()) CheckConsistent(*sheet);
  }
  window.reset();
  // Without an event loop nothing deletes what was closed or released for later; left
  // alone it would pile up from input to input.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
