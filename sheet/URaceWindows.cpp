#include "URaceWindows.h"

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
#include "URebel.h"
#include "URobot.h"

namespace {

template <typename Window>
TFFichaBase* Create(QWidget* parent) {
  return new Window(parent);
}

using TFactory = TFFichaBase* (*)(QWidget*);
constexpr std::array<TFactory, 11> kFactories = {
    Create<TFFFeds>,  Create<TFFLiz>,   Create<TFFBird>, Create<TFFFasc>,
    Create<TFFPriv>,  Create<TFFBorg>,  Create<TFFCrys>, Create<TFFEvil>,
    Create<TFFRobot>, Create<TFFRebel>, Create<TFFColon>};

}  // namespace

TFFichaBase* CreateRaceWindow(int race, QWidget* parent) {
  return kFactories.at(static_cast<std::size_t>(race))(parent);
}
