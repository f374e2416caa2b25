/*
 * Builds a race's sheet through a table of factories indexed by race number, each creating its own
 * sheet class and adding the sheet commands to it. The open windows are recorded in one array of
 * guarded pointers, also indexed by race. SetRaceWindow fills a slot and clears it again when that
 * window emits Closing, and RaceWindow and RaceOpen only read the slot. A race number outside the
 * arrays makes at() throw std::out_of_range, and a negative one does too once it is cast to
 * std::size_t.
 */
#include "URaceWindows.h"

#include <QPointer>
#include <array>

#include "UBird.h"
#include "UBorg.h"
#include "UColon.h"
#include "UCrys.h"
#include "UEvil.h"
#include "UFasc.h"
#include "UFeds.h"
#include "ULiz.h"
#include "UPriv.h"
#include "URaceTable.h"
#include "URebel.h"
#include "URobot.h"
#include "USheetActions.h"

namespace {

template <typename Window>
TFFichaBase* Create(QWidget* parent) {
  auto* window = new Window(parent);
  AddSheetActions(window);
  return window;
}

using TFactory = TFFichaBase* (*)(QWidget*);
// The order must follow the race numbers: index 1 builds TFFLiz, whose kRace is 1, and index 4
// builds TFFPriv, whose kRace is 4.
constexpr std::array<TFactory, kRaceCount> kFactories = {
    Create<TFFFeds>,  Create<TFFLiz>,   Create<TFFBird>, Create<TFFFasc>,
    Create<TFFPriv>,  Create<TFFBorg>,  Create<TFFCrys>, Create<TFFEvil>,
    Create<TFFRobot>, Create<TFFRebel>, Create<TFFColon>};

// A window that is deleted leaves a null here by itself.
std::array<QPointer<TFFichaBase>, kRaceCount> openWindows;

}  // namespace

TFFichaBase* CreateRaceWindow(int race, QWidget* parent) {
  return kFactories.at(static_cast<std::size_t>(race))(parent);
}

void SetRaceWindow(int race, TFFichaBase* window) {
  openWindows.at(static_cast<std::size_t>(race)) = window;
  if (window == nullptr) return;
  // A closing window is no longer open, though it is destroyed only once the close ends.
  QObject::connect(window, &TFFichaBase::Closing, window, [race, window] {
    // The check stops a window that is closing from clearing a newer window recorded for the same
    // race.
    if (RaceWindow(race) == window) SetRaceWindow(race, nullptr);
  });
}

TFFichaBase* RaceWindow(int race) {
  return openWindows.at(static_cast<std::size_t>(race));
}

bool RaceOpen(int race) {
  return RaceWindow(race) != nullptr;
}
