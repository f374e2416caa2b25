// The info windows: what Ini writes, the fixed fighter and torpedo cells, pop-up and
// pinned behaviour following a real ship sheet.

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "FakeDialogs.h"
#include "Fixture.h"
#include "catalogues/UCatalogues.h"
#include "designs/USharedParts.h"
#include "info/UBeams.h"
#include "info/UEng.h"
#include "info/UFight.h"
#include "info/UInfoView.h"
#include "info/UInfoWindows.h"
#include "info/UTorps.h"
#include "sheet/URbase.h"
#include "shell/UBrennic20.h"

namespace {

// An info view that records what ShowInfo asked of it.
struct RecordingInfoView : TInfoView {
  void Ini(const TComponentSpecs& specs) override { names.push_back(specs.GetName()); }
  void Show(bool) override { ++shown; }
  void Hide() override {}
  bool Pinned() const override { return false; }
  std::vector<std::string> names;
  int shown = 0;
};

TEST(InfoRegistry, ShowInfoFillsThenShowsTheWindowOfItsKind) {
  TTempDir dir;
  dir.Write("TORPSPEC.DAT", TorpRecord("Quill", {1, 2, 3, 4, 5, 6, 7, 8, 9}));
  TTorpSpecs torps(dir.Path());
  ASSERT_TRUE(torps.Open());
  ShowInfo(TInfoKind::Torpedo, torps);  // no view registered: nothing happens
  RecordingInfoView torpView, beamView;
  SetInfoView(TInfoKind::Torpedo, &torpView);
  SetInfoView(TInfoKind::Beam, &beamView);
  ShowInfo(TInfoKind::Torpedo, torps);
  SetInfoView(TInfoKind::Torpedo, nullptr);
  SetInfoView(TInfoKind::Beam, nullptr);
  ASSERT_EQ(torpView.names.size(), 1u);
  EXPECT_EQ(torpView.names[0].substr(0, 5), "Quill");
  EXPECT_EQ(torpView.shown, 1);
  EXPECT_EQ(beamView.shown, 0);
}

TEST(InfoWindows, IniWritesEveryLabelWithItsSuffix) {
  TTempDir dir;
  dir.Write("ENGSPEC.DAT", EngineRecord("Drift Coil", {0, -3, 12, 7, 1}));
  dir.Write("BEAMSPEC.DAT", BeamRecord("Glint Ray", {-5, 1, 0, 3, 4, 1, -32768, 32767}));
  // A name may end in fill bytes rather than blanks.
  dir.Write("TORPSPEC.DAT",
            TorpRecord(std::string("Quill Spike\0\0", 13), {2, 6, 1, 0, -1, 3, 3, 10, 0}));
  TEngSpecs engines(dir.Path());
  TBeamSpecs beams(dir.Path());
  TTorpSpecs torps(dir.Path());
  ASSERT_TRUE(engines.Open() && beams.Open() && torps.Open());

  TFInfoEng eng;
  eng.Ini(engines);
  EXPECT_EQ(eng.windowTitle(), "Drift Coil");  // the name without its padding
  EXPECT_EQ(eng.LCoste->text(), "0 MC");
  EXPECT_EQ(eng.LTri->text(), "-3 Kt");
  EXPECT_EQ(eng.LDur->text(), "12 Kt");
  EXPECT_EQ(eng.LMol->text(), "7 Kt");
  EXPECT_EQ(eng.Label4->text(), "Molibdenium");

  TFInfoBeams beam;
  beam.Ini(beams);
  EXPECT_EQ(beam.windowTitle(), "Glint Ray");
  EXPECT_EQ(beam.LCoste->text(), "-5 MC");
  EXPECT_EQ(beam.LTri->text(), "1 Kt");
  EXPECT_EQ(beam.LDur->text(), "0 Kt");
  EXPECT_EQ(beam.LMol->text(), "3 Kt");
  EXPECT_EQ(beam.LMass->text(), "4 Kt");
  EXPECT_EQ(beam.LKill->text(), "-32768 gw");
  EXPECT_EQ(beam.LExplo->text(), "32767 gw");

  TFInfoTorps torp;
  torp.Ini(torps);
  EXPECT_EQ(torp.windowTitle(), "Quill Spike");
  EXPECT_EQ(torp.LCosteT->text(), "2 MC");
  EXPECT_EQ(torp.LCoste->text(), "6 MC");
  EXPECT_EQ(torp.LTri->text(), "1 Kt");
  EXPECT_EQ(torp.LDur->text(), "0 Kt");
  EXPECT_EQ(torp.LMol->text(), "-1 Kt");
  EXPECT_EQ(torp.LMass->text(), "3 Kt");
  EXPECT_EQ(torp.LKill->text(), "10 gw");
  EXPECT_EQ(torp.LExplo->text(), "0 gw");
  // A torpedo's cells: what the sheet adds per torpedo carried, 1 kt of each mineral and
  // of mass.
  for (const TLabel* cell : {torp.LDurT, torp.LTriT, torp.LMolT, torp.LMasaT}) {
    EXPECT_EQ(cell->text(), "1 Kt") << cell->objectName().toStdString();
  }
  EXPECT_EQ(torp.Label8->text(), "Torpedo");
  EXPECT_EQ(torp.Label7->text(), "Launcher");
}

TEST(InfoWindows, FighterWindowRows) {
  TFInfoFight fight;
  EXPECT_EQ(fight.windowTitle(), "Fighters");
  // The figures are those the sheet adds per fighter carried: 100 MC, 3 kt tritanium,
  // no duranium, 2 kt molybdenum, 1 kt mass.
  const std::pair<const TLabel*, QString> rows[] = {
      {fight.Label2, "Duranium"},
      {fight.LDur, "0 Kt"},
      {fight.Label3, "Tritanium"},
      {fight.LTri, "3 Kt"},
      {fight.Label4, "Molibdenium"},
      {fight.LMol, "2 Kt"},
      {fight.Label7, "K. Power"},
      {fight.Label9, "1 gw"},
      {fight.Label8, "E. Power"},
      {fight.Label10, "1 gw"},
      {fight.Label1, "Mass"},
      {fight.LMass, "1 Kt"},
      {fight.Label5, "Built in a Starbase"},
      {fight.LCoste, "100 MC"},
      {fight.Label6, "Built in Space"},
      {fight.LSCost, "5 Supplies"},
  };
  for (const auto& [label, text] : rows) EXPECT_EQ(label->text(), text);
}

TEST(InfoWindows, EachIsCreatedWhenFirstFilledAndHidingOrAskingCreatesNone) {
  TInfoWindows windows;
  TInfoView* beams = InfoView(TInfoKind::Beam);
  ASSERT_NE(beams, nullptr);
  beams->Hide();
  EXPECT_FALSE(beams->Pinned());
  EXPECT_EQ(windows.Created(TInfoKind::Beam), nullptr);

  TTempDir dir;
  dir.Write("BEAMSPEC.DAT", BeamRecord("Glint Ray", {-5, 1, 0, 3, 4, 1, -32768, 32767}));
  TBeamSpecs specs(dir.Path());
  ASSERT_TRUE(specs.Open());
  beams->Ini(specs);
  ASSERT_NE(windows.Created(TInfoKind::Beam), nullptr);
  EXPECT_EQ(windows.Created(TInfoKind::Beam)->windowTitle().trimmed(), "Glint Ray");
  EXPECT_EQ(windows.Created(TInfoKind::Engine), nullptr);
  windows.Window(TInfoKind::Beam).SetPinned(true);
  EXPECT_TRUE(beams->Pinned());
}

// The whole program's windows on a data set: hull 1 has beams, hull 2 launchers, hull
// 3 fighter bays and nothing else.
class PinnedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteOneOfEachKind(program);
    window = std::make_unique<TFBrennic20>(Q(program.Path()));
    window->show();
    window->RaceItems[0]->trigger();
    sheet = window->RaceWindow(0);
    ASSERT_NE(sheet, nullptr);
    Activate(sheet);
  }
  void TearDown() override {
    window.reset();
    SetPartsShared(true);
  }

  static void Activate(QWidget* widget) {
    widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
  }
  TFInfoTec* Info(TInfoKind kind) { return window->InfoWindow(kind); }

  TTempDir program;
  TFakeDialogs dialogs;
  std::unique_ptr<TFBrennic20> window;
  TFFichaBase* sheet = nullptr;
};

TEST_F(PinnedTest, ANameClickPopsUpAWindowThatHidesWhenTheSheetIsActiveAgain) {
  QTest::mouseClick(sheet->LBeamName, Qt::LeftButton, {}, QPoint(2, 2));
  TFInfoTec* beams = Info(TInfoKind::Beam);
  EXPECT_TRUE(beams->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(beams));
  EXPECT_EQ(beams->windowTitle().trimmed(), "Beam 1");
  Activate(sheet);
  EXPECT_FALSE(beams->isVisible());

  window->Beams1->trigger();  // pinned: stays when the sheet is active again
  QTest::mouseClick(sheet->LBeamName, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(QTest::qWaitForWindowActive(beams));
  Activate(sheet);
  EXPECT_TRUE(beams->isVisible());
  window->Beams1->trigger();  // unchecking hides at once
  EXPECT_FALSE(beams->isVisible());
}

TEST_F(PinnedTest, PinnedWindowsFollowTheHullsOfTheSheet) {
  window->Engines1->trigger();
  window->Beams1->trigger();
  window->Torpedoes1->trigger();
  window->Fighters1->trigger();
  for (int kind = 0; kind < kInfoKinds; ++kind) {
    EXPECT_FALSE(Info(static_cast<TInfoKind>(kind))->isVisible());
  }
  struct {
    bool engine, beam, torpedo, fighter;
  } expected[] = {{true, true, false, false},
                  {true, false, true, false},
                  {true, false, false, true},
                  {true, true, false, false}};
  sheet->SpinEFuel->setValue(1);  // a recomputation of hull 1
  for (const auto& e : expected) {
    if (&e != expected) sheet->SpeedButton1->click();
    EXPECT_EQ(Info(TInfoKind::Engine)->isVisible(), e.engine);
    EXPECT_EQ(Info(TInfoKind::Beam)->isVisible(), e.beam);
    EXPECT_EQ(Info(TInfoKind::Torpedo)->isVisible(), e.torpedo);
    EXPECT_EQ(Info(TInfoKind::Fighter)->isVisible(), e.fighter);
  }
  // Back on hull 1 with the next beam: the pinned beam window comes back refilled.
  sheet->SpinLevBeam->stepUp();
  EXPECT_EQ(Info(TInfoKind::Beam)->windowTitle().trimmed(), "Beam 2");
  EXPECT_TRUE(QApplication::activeWindow() == sheet);
}

// A move of the shared parts made without this sheet (another race's design opened)
// reaches the sheet and the pinned window at once, with no activation; the loadout stays.
TEST_F(PinnedTest, AMoveOfTheSharedPartsElsewhereReachesTheSheetAndThePinnedWindowAtOnce) {
  window->Beams1->trigger();
  sheet->SpinEFuel->setValue(1);
  ASSERT_EQ(Info(TInfoKind::Beam)->windowTitle().trimmed(), "Beam 1");
  const TFitParts parts = sheet->Fit().Parts();
  SelectParts({parts.engine, parts.beam + 1, parts.torpedo}, 1);
  EXPECT_EQ(Info(TInfoKind::Beam)->windowTitle().trimmed(), "Beam 2");
  EXPECT_EQ(sheet->LBeamName->text().trimmed(), "Beam 2");
  EXPECT_EQ(sheet->Fit().Load().fuel, 1);
}

// By keyboard: Ctrl+2 puts the focus on the engine's tech box, and Enter there pops the
// engine window up in front; the sheet active again, it hides.
TEST_F(PinnedTest, EnterOnAPartsTechBoxPopsUpItsWindow) {
  QTest::keyClick(sheet, Qt::Key_2, Qt::ControlModifier);
  ASSERT_EQ(QApplication::focusWidget(), sheet->SpinLevEng);
  QTest::keyClick(sheet->SpinLevEng, Qt::Key_Return);
  TFInfoTec* engines = Info(TInfoKind::Engine);
  EXPECT_TRUE(QTest::qWaitForWindowActive(engines));
  EXPECT_EQ(engines->windowTitle().trimmed(), sheet->LEngineName->text().trimmed());
  Activate(sheet);
  EXPECT_FALSE(engines->isVisible());
}

// Components not shared: the pinned engine window shows the engine of the sheet last
// active, each sheet keeping its own.
TEST_F(PinnedTest, UnsharedThePinnedWindowShowsTheLastActiveSheetsPart) {
  window->SharedParts1->trigger();
  window->Engines1->trigger();
  window->RaceItems[1]->trigger();
  TFFichaBase* other = window->RaceWindow(1);
  Activate(other);
  other->SpinLevEng->stepUp();
  TFInfoTec* engines = Info(TInfoKind::Engine);
  const QString othersEngine = other->LEngineName->text().trimmed();
  EXPECT_NE(othersEngine, sheet->LEngineName->text().trimmed());
  EXPECT_EQ(engines->windowTitle().trimmed(), othersEngine);
  Activate(sheet);
  EXPECT_EQ(engines->windowTitle().trimmed(), sheet->LEngineName->text().trimmed());
  Activate(other);
  EXPECT_EQ(engines->windowTitle().trimmed(), othersEngine);
  window->SharedParts1->trigger();
}

// Types text as a player does: key events from the X server go to the window that has the
// keyboard focus there, while this program handles its events between the keys.
bool TypeOnDisplay(const QString& text) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"),
                {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("100"), text});
  if (!xdotool.waitForStarted()) return false;
  return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000) &&
         xdotool.exitCode() == 0;
}

// The engine window first pops up (shown with activation) and is pinned afterwards, the
// beam window is pinned from the start: neither may take the keyboard when the sheet's
// recomputations show them while the player types.
TEST_F(PinnedTest, TypingIntoTheSheetWithPinnedWindowsKeepsFocusAndTheNumber) {
  if (QGuiApplication::platformName() != "xcb") {
    GTEST_SKIP() << "needs an X server; the offscreen platform activates every window it shows";
  }
  QTest::mouseClick(sheet->LEngineName, Qt::LeftButton, {}, QPoint(2, 2));
  TFInfoTec* engine = Info(TInfoKind::Engine);
  ASSERT_TRUE(QTest::qWaitForWindowActive(engine));
  Activate(sheet);
  ASSERT_FALSE(engine->isVisible());
  window->Engines1->trigger();
  window->Beams1->trigger();
  sheet->SpinEFuel->setFocus();
  sheet->SpinEFuel->selectAll();
  ASSERT_TRUE(TypeOnDisplay(QStringLiteral("120")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->SpinEFuel->value() == 120; }, 2000))
      << "the box holds " << sheet->SpinEFuel->value();
  EXPECT_TRUE(engine->isVisible());
  EXPECT_TRUE(Info(TInfoKind::Beam)->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), sheet);
  EXPECT_EQ(sheet->LFuelCargo->text(), "120 Kt");
}

TEST_F(PinnedTest, ARaceWindowOpenedFromTheMenuIsActive) {
  window->RaceItems[1]->trigger();
  TFFichaBase* lizards = window->RaceWindow(1);
  ASSERT_NE(lizards, nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowActive(lizards));
  window->RaceItems[0]->trigger();  // an open race is brought back to the front
  EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
}

// Each info window's frame stands at its design place, and no caption is cut at the
// window's left edge in the fonts the program gets.
TEST_F(PinnedTest, InfoWindowsArePlacedByTheirFrameAndShowWholeCaptions) {
  const struct {
    TInfoKind kind;
    QPoint place;
    int hull;  // a hull that shows the window
  } windows[] = {{TInfoKind::Engine, {522, 118}, 1},
                 {TInfoKind::Beam, {21, 69}, 1},
                 {TInfoKind::Fighter, {615, 136}, 3}};
  window->Engines1->trigger();
  window->Beams1->trigger();
  window->Fighters1->trigger();
  sheet->SpinEFuel->setValue(1);
  for (const auto& w : windows) {
    while (HullSpecs->GetHullField(0, kHullNumber) != w.hull) sheet->SpeedButton1->click();
    TFInfoTec* info = Info(w.kind);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(info));
    EXPECT_TRUE(QTest::qWaitFor([&] { return info->frameGeometry().topLeft() == w.place; }))
        << info->objectName().toStdString() << " frame at " << info->frameGeometry().x() << ","
        << info->frameGeometry().y();
    for (const TLabel* label : info->findChildren<TLabel*>()) {
      EXPECT_GE(label->x(), 0) << label->objectName().toStdString();
      EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    }
  }
}

TEST_F(PinnedTest, TheFighterLabelOpensTheFighterOrTheTorpedoWindow) {
  sheet->SpeedButton1->click();  // hull 2: torpedoes
  QTest::mouseClick(sheet->LFighTorp, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(Info(TInfoKind::Torpedo)->isVisible());
  EXPECT_FALSE(Info(TInfoKind::Fighter)->isVisible());
  Activate(sheet);
  sheet->SpeedButton1->click();  // hull 3: fighters
  QTest::mouseClick(sheet->LFighTorp, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(Info(TInfoKind::Fighter)->isVisible());
}

TEST_F(PinnedTest, ShowInfoWithoutADataSetDoesNothing) {
  dialogs.answers.push_back(Q(program.File("nowhere/HULLSPEC.DAT")));
  window->NewList1->trigger();
  ASSERT_FALSE(window->DataLoaded());
  QTest::mouseClick(sheet->LEngineName, Qt::LeftButton, {}, QPoint(2, 2));
  sheet->SpeedButton1->click();
  EXPECT_FALSE(Info(TInfoKind::Engine)->isVisible());
}

}  // namespace
