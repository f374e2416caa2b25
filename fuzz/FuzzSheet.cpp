// Fuzzes a ship sheet as a player drives it: the input holds the five data files and a
// sequence of actions (hull steps, tech-level arrows, typed counts, fuel, cargo and
// ordnance, activation, info windows and pins, Nueva Lista onto the same files, copying
// the sheet as text, choosing a hull in the race's hull table). The
// actions run through the real main window and race window on the offscreen platform;
// after each one the sheet must be consistent: every box within its range, and every
// figure the one the loadout arithmetic gives for the boxes' values.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "sheet/UFichaAcciones.h"
#include "sheet/UHullTable.h"
#include "sheet/URbase.h"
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

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool IsNumber(const QLineEdit* edit) {
  bool ok = false;
  edit->text().toLongLong(&ok);
  return ok;
}

// Boxes within their ranges, and the figures those of the arithmetic for the boxes.
void CheckConsistent(const TFFichaBase& sheet) {
  for (const TSpinEdit* box :
       {sheet.SpinLevHul, sheet.SpinLevEng, sheet.SpinLevBeam, sheet.SpinLevTorp, sheet.SpinEFuel,
        sheet.SpinECargo, sheet.SpinFighTorps}) {
    Check(box->value() >= box->minimum() && box->value() <= box->maximum());
  }
  // An emptied count keeps the last figures until a number is typed again.
  if (!IsNumber(sheet.EBeams) || !IsNumber(sheet.ETorps)) return;
  const TLoadout loadout = sheet.Loadout();
  const TLoadoutTotals totals = ComputeTotals(loadout);
  Check(sheet.TotalMC == totals.total.mc);
  Check(sheet.TotalMasa == totals.total.mass);
  Check(sheet.TotalDur == totals.total.duranium);
  Check(sheet.TotalTri == totals.total.tritanium);
  Check(sheet.TotalMol == totals.total.molybdenum);
  Check(sheet.LTotalMega->text() == QString::number(totals.total.mc));
  Check(sheet.LTotalM->text() == QString::number(totals.total.mass) + QStringLiteral(" Kt"));
  Check(sheet.LFuelCargo->text() == QString::number(totals.fuelCargo) + QStringLiteral(" Kt"));
  // Each count box against the capacity of the row it stands for, counted as that row:
  // beams; launchers; or a carrier's bays, which the loadout counts as no launchers.
  const THullFigures& hull = loadout.hull;
  const auto shown = [&sheet](const QWidget* widget) { return widget->isVisibleTo(&sheet); };
  if (shown(sheet.EBeams)) {
    Check(hull.beamMounts > 0 && sheet.EBeams->text().toLongLong() <= hull.beamMounts);
    Check(loadout.beams == sheet.EBeams->text().toLongLong());
    Check(sheet.BM->text() == QString::number(totals.beamCost));
  }
  const std::int64_t fitted = sheet.ETorps->text().toLongLong();
  if (shown(sheet.ETorps) && sheet.Label7->text() == QStringLiteral("Fighter Bays")) {
    Check(fitted == hull.fighterBays);
    Check(loadout.launchers == 0);
  } else if (shown(sheet.ETorps)) {
    Check(hull.launchers > 0 && fitted <= hull.launchers);
    Check(loadout.launchers == fitted);
  }
  Check(loadout.launchers <= std::max<std::int64_t>(hull.launchers, 0));
  if (shown(sheet.LMines)) {
    const TMinefield field = Minefield(loadout.ordnance, loadout.torpedo, loadout.race);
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

// The directory the fuzzer was started in: the program moves the working directory to
// its own, and the fuzzer reads its corpus by relative names.
QString& StartDir() {
  static QString dir;
  return dir;
}

}  // namespace

// The application lives for the whole run, made before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static const QApplication* const application = new QApplication(*argc, *argv);
  Q_UNUSED(application);
  StartDir() = QDir::currentPath();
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
    const int action = in.Byte() % 18;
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
      case 16:
        // The copied text carries the total the sheet shows.
        QGuiApplication::clipboard()->clear();
        CopiarFicha(*sheet);
        if (window->DataLoaded()) {
          Check(QGuiApplication::clipboard()->text().contains(
              QStringLiteral("\nMCs: ") + sheet->LTotalMega->text() + QStringLiteral("\n")));
        }
        break;
      case 17: {
        TFTablaCascos* table = MostrarTablaCascos(sheet);
        const int rows = table->Tabla->model()->rowCount();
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
  QDir::setCurrent(StartDir());
  return 0;
}
