// The ship sheet driven through a real race window on a small data set.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "SheetFixture.h"
#include "catalogues/UCatalogues.h"
#include "info/UInfoView.h"
#include "sheet/Generica.h"
#include "sheet/UBird.h"
#include "sheet/UBorg.h"
#include "sheet/UColon.h"
#include "sheet/UCrys.h"
#include "sheet/UEvil.h"
#include "sheet/UFasc.h"
#include "sheet/UFeds.h"
#include "sheet/ULiz.h"
#include "sheet/UPriv.h"
#include "sheet/URaceTable.h"
#include "sheet/URaceWindows.h"
#include "sheet/URebel.h"
#include "sheet/URobot.h"
#include "sheet/USheetDesign.h"
#include "shell/UDataSet.h"

namespace {

// Race 0 holds the hulls of every kind (1 to 5), then a big beam ship (6); race 1 one
// hull (7). Hull fields in file order after the name: picture, unused, tri, dur, mol,
// fuel, crew, engines, mass, tech, cargo, bays, launchers, beams, cost.
enum Hull { kBeamShip = 1, kTorpShip, kCarrier, kBigShip = 6, kOtherRace };

class SheetTest : public TSheetFixture {
 protected:
  void WriteData(const TTempDir& data) const override {
    WriteHullKinds(
        data, {HullRecord("Bastion", {4, 0, 13, 23, 33, 500, 300, 6, 400, 8, 200, 0, 0, 6, 500}),
               HullRecord("Outsider", {5, 0, 0, 0, 0, 0, 0, 1, 1, 2, 0, 0, 0, 0, 1})});
    data.Write("TRUEHULL.DAT", TrueHull({{1, 2, 3, 4, 5, kBigShip}, {kOtherRace}}));
  }
  void SetUp() override {
    TSheetFixture::SetUp();
    DirBitmaps = QStringLiteral("/pictures");
    Open();
  }
  // A second race's sheet beside the first, as its race window, showing the data set.
  static std::unique_ptr<TFFLiz> OtherSheet() {
    auto other = std::make_unique<TFFLiz>();
    SetRaceWindow(1, other.get());
    other->Cambio();
    return other;
  }
};

TEST_F(SheetTest, ShowsTheHullAndItsFigures) {
  EXPECT_EQ(Text(sheet->LShipName), "Lancet" + QString(24, ' '));
  EXPECT_EQ(Text(sheet->LMasa), "100 Kt");
  EXPECT_EQ(Text(sheet->LCrew), "50");
  EXPECT_EQ(Text(sheet->LFuel), "200 Kt");
  EXPECT_EQ(Text(sheet->LCargo), "60 Kt");
  EXPECT_EQ(Text(sheet->HM), "80");
  EXPECT_EQ(Text(sheet->LE), "2");
  EXPECT_EQ(Text(sheet->EM), "20");  // 2 engines of engine 1 (cost 10)
  EXPECT_EQ(sheet->EBeams->text(), "4");
  EXPECT_EQ(Text(sheet->BM), "4");  // 4 beams of beam 1 (cost 1)
  EXPECT_EQ(Text(sheet->LTotalMega), "104");
  EXPECT_EQ(Text(sheet->LFuelCargo), "0 Kt");
  EXPECT_EQ(Text(sheet->LImperio), "The Solar Federation");
  EXPECT_EQ(sheet->SpinLevHul->value(), 1);
  // Minerals: hull + 2 engines (1, 2, 3) + 4 beams (2, 3, 4); mass: hull + 4 beams of 5.
  EXPECT_EQ(Text(sheet->LTri), "20 Kt");
  EXPECT_EQ(Text(sheet->LDu), "36 Kt");
  EXPECT_EQ(Text(sheet->LMo), "52 Kt");
  EXPECT_EQ(Text(sheet->LTotalM), "120 Kt");
  EXPECT_EQ(sheet->TotalMC, 104);
}

// Each kind of hull shows its rows, captions and figures; 10 torpedoes or fighters carried
// where it has the ordnance box. A carrier with launchers besides is a carrier: its count
// shows the bays and the sums count no launchers. Engine 1, beam 1 and torpedo 1 (launcher
// 2 MC, torpedo 1 MC, tech 1) are fitted.
TEST_F(SheetTest, EachKindOfHullShowsItsRowsCaptionsAndFigures) {
  const struct {
    THullKind kind;
    const char* fourth;    // Label7, where the fourth row shows
    const char* count;     // ETorps
    const char* ordnance;  // LFighTorp, where the ordnance box shows
    const char* tm;
    const char* total;  // LTotalMega
    const char* lmcx;   // with 10 carried
  } cases[] = {
      // 80 + 2 engines of 10 + 4 beams of 1.
      {THullKind::BeamShip, nullptr, nullptr, nullptr, nullptr, "104", nullptr},
      // 120 + 3 engines of 10 + 2 beams of 1 + 3 launchers of 2; 10 torpedoes of 1.
      {THullKind::TorpedoShip, "Launchers", "3", "Torpedoes", "6", "158", "10"},
      // 300 + 4 engines of 10; 10 fighters of 100.
      {THullKind::Carrier, "Fighter Bays", "6", "Fighters", "0", "340", "1000"},
      // 100 + 1 engine of 10; its 2 launchers are not counted.
      {THullKind::CarrierWithLaunchers, "Fighter Bays", "5", "Fighters", "0", "110", "1000"},
      // 30 + 1 engine of 10.
      {THullKind::Unarmed, nullptr, nullptr, nullptr, nullptr, "40", nullptr},
  };
  for (const auto& c : cases) {
    const THullKindRow& row = kHullKinds[HullNumber(c.kind) - 1];
    SCOPED_TRACE(row.what);
    GoTo(c.kind);
    auto shown = [this](const QWidget* widget) { return widget->isVisibleTo(sheet.get()); };
    EXPECT_EQ(shown(sheet->EBeams), row.beams);
    EXPECT_EQ(shown(sheet->SpinLevBeam), row.beams);
    EXPECT_EQ(shown(sheet->ETorps), c.fourth != nullptr);
    EXPECT_EQ(shown(sheet->Label7), c.fourth != nullptr);
    for (const QWidget* launcherOnly : std::initializer_list<const QWidget*>{
             sheet->UpDownTorps, sheet->SpinLevTorp, sheet->LTorpName, sheet->Label16,
             sheet->LMines, sheet->LMS}) {
      EXPECT_EQ(shown(launcherOnly), row.launchers) << launcherOnly->objectName().toStdString();
    }
    EXPECT_EQ(shown(sheet->SpinFighTorps), c.ordnance != nullptr);
    EXPECT_EQ(shown(sheet->LMCX), c.ordnance != nullptr);
    EXPECT_EQ(Text(sheet->LTotalMega), c.total);
    if (c.fourth == nullptr) continue;
    EXPECT_EQ(Text(sheet->Label7), c.fourth);
    EXPECT_EQ(sheet->ETorps->text(), c.count);
    EXPECT_EQ(Text(sheet->TM), c.tm);
    EXPECT_EQ(Text(sheet->LFighTorp), c.ordnance);
    EXPECT_EQ(sheet->LFighTorp->toolTip(), row.bays ? "Fighters Info" : "Torps Info");
    sheet->ETorps->setText("1");  // a carrier's count stays its bays
    EXPECT_EQ(sheet->ETorps->text(), row.bays ? c.count : "1");
    sheet->ETorps->setText(c.count);
    sheet->SpinFighTorps->setValue(10);
    EXPECT_EQ(Text(sheet->LMCX), c.lmcx);
    EXPECT_EQ(Text(sheet->LTotalMega), c.total);  // the ordnance is paid apart
    EXPECT_EQ(Text(sheet->LFuelCargo), "10 Kt");
    if (row.launchers) {
      // No launchers mounted: no torpedoes, no ordnance box, no minefield.
      sheet->ETorps->setText("0");
      EXPECT_EQ(sheet->SpinFighTorps->value(), 0);
      EXPECT_FALSE(shown(sheet->SpinFighTorps));
      EXPECT_FALSE(shown(sheet->LMines));
    }
  }
  // The carrier with launchers, 10 fighters: hull + engine 1 (tri 1, dur 2, mol 3) + 10
  // fighters (tri 30, mol 20, mass 10).
  GoTo(THullKind::CarrierWithLaunchers);
  sheet->SpinFighTorps->setValue(10);
  EXPECT_EQ(Text(sheet->LTri), "32 Kt");
  EXPECT_EQ(Text(sheet->LDu), "3 Kt");
  EXPECT_EQ(Text(sheet->LMo), "24 Kt");
  EXPECT_EQ(Text(sheet->LTotalM), "20 Kt");
  EXPECT_EQ(sheet->Fit().Loadout().launchers, 0);
}

TEST_F(SheetTest, TorpedoShipMinefieldAndHold) {
  GoTo(kTorpShip);
  EXPECT_EQ(Text(sheet->Label7), "Launchers");
  EXPECT_EQ(Text(sheet->Label16), "Minfield size");
  EXPECT_EQ(Text(sheet->LFighTorp), "Torpedoes");
  sheet->SpinFighTorps->setValue(3);
  EXPECT_EQ(Text(sheet->LMines), "3 Minas");  // torpedo 1 is tech 1
  EXPECT_EQ(Text(sheet->LMS), "1 LY");
  EXPECT_EQ(Text(sheet->LMCX), "3");

  // A hold of 100: the box that was changed keeps its value, the other gives way.
  sheet->SpinFighTorps->setValue(0);
  sheet->SpinECargo->setValue(80);
  sheet->SpinFighTorps->setValue(30);
  EXPECT_EQ(sheet->SpinECargo->value(), 70);
  sheet->SpinECargo->setValue(80);
  EXPECT_EQ(sheet->SpinFighTorps->value(), 20);
  EXPECT_EQ(Text(sheet->LFuelCargo), "100 Kt");
}

TEST_F(SheetTest, SteppingPastTheLastHullReachesTheFirst) {
  GoTo(kBigShip);
  sheet->SpeedButton1->click();
  EXPECT_EQ(HullSpecs->GetHullField(0, kHullNumber), kBeamShip);
  sheet->SpeedButton2->click();
  EXPECT_EQ(HullSpecs->GetHullField(0, kHullNumber), kBigShip);
  EXPECT_EQ(sheet->SpinLevHul->value(), 8);

  // By keyboard, from any box: Ctrl+Page Down and Ctrl+Page Up, named in the tooltips.
  sheet->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
  sheet->SpinEFuel->setFocus();
  QTest::keyClick(sheet->SpinEFuel, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(HullSpecs->GetHullField(0, kHullNumber), kBeamShip);
  QTest::keyClick(sheet->SpinEFuel, Qt::Key_PageUp, Qt::ControlModifier);
  QTest::keyClick(sheet->SpinEFuel, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(HullSpecs->GetHullField(0, kHullNumber), 5);
  EXPECT_TRUE(sheet->SpinEFuel->hasFocus());
  EXPECT_EQ(sheet->SpinEFuel->value(), 0);  // the keys step the hull, not the box
  const QString next = QKeySequence(Qt::CTRL | Qt::Key_PageDown).toString(QKeySequence::NativeText);
  const QString previous =
      QKeySequence(Qt::CTRL | Qt::Key_PageUp).toString(QKeySequence::NativeText);
  EXPECT_EQ(sheet->SpeedButton1->toolTip(), "Siguiente (" + next + ")");
  EXPECT_EQ(sheet->SpeedButton2->toolTip(), "Previa (" + previous + ")");
}

TEST_F(SheetTest, TechLevelJumpOverAMissingLevelAndPastTheBest) {
  GoTo(kTorpShip);  // level 3; the next hull is level 5
  sheet->SpinLevHul->stepUp();
  EXPECT_EQ(HullSpecs->GetHullField(0, kHullNumber), kCarrier);
  EXPECT_EQ(sheet->SpinLevHul->value(), 5);
  sheet->SpinLevHul->stepDown();  // 4: back to the level-3 hull
  EXPECT_EQ(HullSpecs->GetHullField(0, kHullNumber), kTorpShip);
  EXPECT_EQ(sheet->SpinLevHul->value(), 3);
  GoTo(kBigShip);
  sheet->SpinLevHul->setValue(10);  // no hull of level 10: stays where it started
  EXPECT_EQ(HullSpecs->GetHullField(0, kHullNumber), kBigShip);
  EXPECT_EQ(sheet->SpinLevHul->value(), 8);
}

// A count box takes digits only, as many as its limit has; emptied it counts 0 at once and
// shows 0 once it is left.
TEST_F(SheetTest, TypedBeamCountIsCutToTheMountsAndKeysAreFiltered) {
  sheet->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
  sheet->EBeams->setFocus();
  sheet->EBeams->selectAll();
  QTest::keyClicks(sheet->EBeams, "x9");
  EXPECT_EQ(sheet->EBeams->text(), "4");
  EXPECT_EQ(Text(sheet->BM), "4");
  QTest::keyClick(sheet->EBeams, Qt::Key_Backspace);
  EXPECT_EQ(sheet->EBeams->text(), "");
  EXPECT_EQ(Text(sheet->BM), "0");  // an empty count counts 0 at once
  EXPECT_EQ(Text(sheet->LTotalMega), "100");
  QTest::keyClick(sheet->EBeams, Qt::Key_Up);
  EXPECT_EQ(sheet->EBeams->text(), "1");
  for (int i = 0; i < 6; ++i) sheet->UpDownBeams->UpButton()->click();
  EXPECT_EQ(sheet->EBeams->text(), "4");  // no further than the mounts, no wrap
  EXPECT_TRUE(TCountEdit::AcceptsKey('\b'));
  EXPECT_FALSE(TCountEdit::AcceptsKey('-'));

  // Twenty digits pasted: one is taken, as 4 mounts have one digit.
  sheet->EBeams->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("12345678901234567890"));
  sheet->EBeams->paste();
  EXPECT_EQ(sheet->EBeams->text(), "1");
  EXPECT_EQ(Text(sheet->BM), "1");
  // Emptied and left: the box shows the 0 the totals count.
  sheet->EBeams->selectAll();
  QTest::keyClick(sheet->EBeams, Qt::Key_Backspace);
  sheet->SpinEFuel->setFocus();
  EXPECT_EQ(sheet->EBeams->text(), "0");
  EXPECT_EQ(Text(sheet->BM), "0");
  EXPECT_EQ(sheet->Fit().Load().beams, 0);
}

TEST_F(SheetTest, BeamTechDownFromLevelOneReachesTheLastBeam) {
  ASSERT_EQ(sheet->SpinLevBeam->value(), 1);
  sheet->SpinLevBeam->stepDown();
  EXPECT_EQ(BeamSpecs->Cursor(), 9);
  EXPECT_EQ(sheet->SpinLevBeam->value(), 10);
  EXPECT_EQ(Text(sheet->LBeamName).trimmed(), "Beam 10");
  EXPECT_EQ(Text(sheet->BM), "40");
  sheet->SpinLevBeam->stepUp();  // 11 is out of range; the box stays at 10
  EXPECT_EQ(BeamSpecs->Cursor(), 9);
}

TEST_F(SheetTest, TechBoxesCannotBeTypedInto) {
  sheet->show();
  sheet->SpinLevEng->setFocus();
  sheet->SpinLevEng->selectAll();
  QTest::keyClicks(sheet->SpinLevEng, "7");
  EXPECT_EQ(sheet->SpinLevEng->value(), 1);
  QTest::keyClick(sheet->SpinLevEng, Qt::Key_Up);
  EXPECT_EQ(sheet->SpinLevEng->value(), 2);
  EXPECT_EQ(Text(sheet->LEngineName).trimmed(), "Engine 2");
}

// By keyboard: Ctrl+1 to Ctrl+4 reach the tech-level boxes, which stay out of the Tab
// order; there Home and End go to the lowest and highest level there is, the arrows step,
// and Enter opens the part's info window (none for the hull).
TEST_F(SheetTest, TechBoxesByKeyboard) {
  struct TRecordingView : TInfoView {
    void Ini(const TComponentSpecs& specs) override { names.push_back(specs.GetName()); }
    void Show(bool /*activate*/) override {}
    void Hide() override {}
    bool Pinned() const override { return false; }
    std::vector<std::string> names;
  } engines, torpedoes, fighters;
  SetInfoView(TInfoKind::Engine, &engines);
  SetInfoView(TInfoKind::Torpedo, &torpedoes);
  SetInfoView(TInfoKind::Fighter, &fighters);
  GoTo(kTorpShip);
  sheet->show();
  sheet->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
  const struct {
    Qt::Key key;
    TSpinEdit* box;
  } boxes[] = {{Qt::Key_1, sheet->SpinLevHul},
               {Qt::Key_2, sheet->SpinLevEng},
               {Qt::Key_3, sheet->SpinLevBeam},
               {Qt::Key_4, sheet->SpinLevTorp}};
  for (const auto& b : boxes) {
    QTest::keyClick(sheet.get(), b.key, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), b.box) << b.key;
    EXPECT_EQ(b.box->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_TRUE(b.box->toolTip().contains(
        QKeySequence(Qt::CTRL | b.key).toString(QKeySequence::NativeText)));
  }
  QTest::keyClick(sheet.get(), Qt::Key_2, Qt::ControlModifier);
  QTest::keyClick(sheet->SpinLevEng, Qt::Key_End);
  EXPECT_EQ(sheet->SpinLevEng->value(), 9);  // no engine of level 10: the highest
  EXPECT_EQ(Text(sheet->LEngineName).trimmed(), "Engine 9");
  QTest::keyClick(sheet->SpinLevEng, Qt::Key_Home);
  EXPECT_EQ(Text(sheet->LEngineName).trimmed(), "Engine 1");
  QTest::keyClick(sheet->SpinLevEng, Qt::Key_Up);
  EXPECT_EQ(Text(sheet->LEngineName).trimmed(), "Engine 2");
  QTest::keyClick(sheet->SpinLevEng, Qt::Key_Return);
  ASSERT_EQ(engines.names.size(), 1U);
  EXPECT_EQ(QString::fromStdString(engines.names[0]).trimmed(), "Engine 2");
  QTest::keyClick(sheet->SpinLevEng, Qt::Key_PageUp);
  EXPECT_EQ(Text(sheet->LEngineName).trimmed(), "Engine 9");
  QTest::keyClick(sheet->SpinLevEng, Qt::Key_PageDown);
  EXPECT_EQ(Text(sheet->LEngineName).trimmed(), "Engine 1");
  QTest::keyClick(sheet->SpinLevEng, Qt::Key_A);  // typing stays off
  EXPECT_EQ(sheet->SpinLevEng->value(), 1);

  // Enter on the torpedo box opens the torpedoes' window. A carrier's sheet hides the box
  // (its bays take no tech level): Ctrl+4 there leaves the focus where it was.
  QTest::keyClick(sheet.get(), Qt::Key_4, Qt::ControlModifier);
  QTest::keyClick(sheet->SpinLevTorp, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(torpedoes.names.size(), 1U);
  GoTo(THullKind::CarrierWithLaunchers);
  ASSERT_FALSE(sheet->SpinLevTorp->isVisible());
  QWidget* const focused = QApplication::focusWidget();
  QTest::keyClick(sheet.get(), Qt::Key_4, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), focused);
  EXPECT_TRUE(fighters.names.empty());
  for (const TInfoKind kind : {TInfoKind::Engine, TInfoKind::Torpedo, TInfoKind::Fighter}) {
    SetInfoView(kind, nullptr);
  }
}

TEST_F(SheetTest, ActivationKeepsTheLoadout) {
  GoTo(kTorpShip);
  sheet->SpinEFuel->setValue(120);
  sheet->SpinECargo->setValue(20);
  sheet->SpinFighTorps->setValue(30);
  sheet->EBeams->setText("1");
  sheet->ETorps->setText("2");
  const QString total = Text(sheet->LTotalMega);
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(sheet.get(), &activate);
  EXPECT_EQ(sheet->SpinEFuel->value(), 120);
  EXPECT_EQ(sheet->SpinECargo->value(), 20);
  EXPECT_EQ(sheet->SpinFighTorps->value(), 30);
  EXPECT_EQ(sheet->EBeams->text(), "1");
  EXPECT_EQ(sheet->ETorps->text(), "2");
  EXPECT_EQ(Text(sheet->LTotalMega), total);
  EXPECT_EQ(Text(sheet->LFuelCargo), "170 Kt");
  // A hull step starts the next hull afresh.
  sheet->SpeedButton1->click();
  sheet->SpeedButton2->click();
  EXPECT_EQ(sheet->SpinEFuel->value(), 0);
  EXPECT_EQ(sheet->EBeams->text(), "2");
  EXPECT_EQ(sheet->ETorps->text(), "3");
}

TEST_F(SheetTest, ReopeningARaceShowsTheHullItHad) {
  GoTo(kCarrier);
  sheet->show();
  sheet->SpeedButton3->click();
  EXPECT_FALSE(RaceOpen(0));
  sheet.release();  // deleted on close
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Open();
  EXPECT_EQ(Text(sheet->LShipName).trimmed(), "Hive Mother");
}

TEST_F(SheetTest, NothingIsReadOnceTheDataSetIsGone) {
  ReleaseDataSet();
  sheet->SpeedButton1->click();
  sheet->SpinLevBeam->stepUp();
  sheet->SpinLevHul->stepUp();
  sheet->EBeams->setText("2");
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(sheet.get(), &activate);
  EXPECT_EQ(Text(sheet->LShipName), "Lancet" + QString(24, ' '));
  ASSERT_TRUE(LoadDataSet(dir.Path()));
  sheet->Cambio();
  EXPECT_EQ(Text(sheet->LShipName).trimmed(), "Lancet");
}

TEST_F(SheetTest, RightJustifiedLabelsKeepTheirRightEdge) {
  sheet->show();
  const int right = sheet->LTotalMega->geometry().right();
  sheet->SpinLevBeam->stepDown();  // the total grows by several digits
  EXPECT_EQ(sheet->LTotalMega->geometry().right(), right);
  EXPECT_EQ(right + 1, 101);
}

TEST_F(SheetTest, AccessibleNamesAndTexts) {
  sheet->show();
  auto name = [](QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
  };
  EXPECT_EQ(name(sheet->SpinEFuel), "Fuel");
  EXPECT_EQ(name(sheet->SpinECargo), "Carga");
  EXPECT_EQ(name(sheet->SpinLevBeam), "Tec Level Cañones");
  EXPECT_EQ(name(sheet->EBeams), "Cañones");
  EXPECT_EQ(name(sheet->SpeedButton1), "Siguiente");
  EXPECT_EQ(name(sheet->SpeedButton2), "Previa");
  EXPECT_EQ(name(sheet->LTotalMega), "104");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(sheet->LTotalMega)->role(),
            QAccessible::StaticText);
  GoTo(kTorpShip);
  EXPECT_EQ(name(sheet->ETorps), "Launchers");
  EXPECT_EQ(name(sheet->SpinFighTorps), "Torpedoes");
}

TEST_F(SheetTest, LabelsDrawTheirCaptionInTheirColourOnTheirGround) {
  sheet->show();
  // Aqua on the black sheet: no red anywhere, and the caption's strokes reach full green.
  const QImage name = sheet->grab(sheet->LShipName->geometry()).toImage();
  int brightestGreen = 0;
  for (int y = 0; y < name.height(); ++y) {
    for (int x = 0; x < name.width(); ++x) {
      const QColor pixel = name.pixelColor(x, y);
      ASSERT_EQ(pixel.red(), 0) << x << "," << y;
      brightestGreen = std::max(brightestGreen, pixel.green());
    }
  }
  EXPECT_GT(brightestGreen, 200);
  // An opaque label hides the sheet's picture behind its ground; the others let it show.
  QImage red(sheet->size(), QImage::Format_RGB32);
  red.fill(Qt::red);
  sheet->ImagenFondo->SetPicture(red);
  const QImage shot = sheet->grab().toImage();
  EXPECT_EQ(shot.pixelColor(sheet->Label25->geometry().topLeft()), QColor(Qt::black));
  EXPECT_EQ(shot.pixelColor(sheet->LShipName->geometry().topLeft()), QColor(Qt::red));
}

TEST_F(SheetTest, AnEmptyHoldHoldsOnlyZero) {
  dir.Write("HULLSPEC.DAT", Concat({HullRecord("Skiff", {1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 2})}));
  dir.Write("TRUEHULL.DAT", TrueHull({{1}}));
  Reload();
  for (TSpinEdit* box : {sheet->SpinECargo, sheet->SpinFighTorps, sheet->SpinEFuel}) {
    box->setValue(5);
    box->stepUp();
    EXPECT_EQ(box->value(), 0);
  }
}

TEST_F(SheetTest, HostileValuesShowExactSums) {
  // 32767 beams of cost 32767 on a hull of cost 32767, no engines.
  dir.Write("HULLSPEC.DAT",
            HullRecord("Giant", {1, 0, 0, 0, 0, 0, 0, 0, 32767, 1, 0, 0, 0, 32767, 32767}));
  dir.Write("TRUEHULL.DAT", TrueHull({{1}}));
  TBytes beams = BeamRecord("Max", {32767, 0, 0, 0, -32768, 1, 0, 0});
  dir.Write("BEAMSPEC.DAT", beams);
  Reload();
  EXPECT_EQ(sheet->EBeams->text(), "32767");
  EXPECT_EQ(Text(sheet->BM), "1073676289");
  EXPECT_EQ(Text(sheet->LTotalMega), "1073709056");
  EXPECT_EQ(Text(sheet->LTotalM), QString::number(32767 - 32768LL * 32767) + " Kt");
}

// Tech levels outside the boxes' ranges in every file (a modified game): each box shows
// the level clamped, its catalogue stays on the record reached, and stepping goes on.
TEST_F(SheetTest, TechLevelsOutsideTheBoxesRangesShowClampedAndNeverMoveTheCatalogue) {
  dir.Write("HULLSPEC.DAT",
            Concat({HullRecord("Low", {1, 0, 1, 1, 1, 10, 1, 1, 10, 0, 10, 0, 1, 1, 5}),
                    HullRecord("High", {2, 0, 1, 1, 1, 10, 1, 1, 10, 12, 10, 0, 1, 1, 5})}));
  dir.Write("TRUEHULL.DAT", TrueHull({{1, 2}}));
  // A high first record, then low ones up to the end of the catalogue (engines and torpedo
  // systems have fixed counts), so stepping down from the first wraps to a low one.
  auto highThenLow = [](const TBytes& high, const TBytes& low, int count) {
    std::vector<TBytes> records(static_cast<std::size_t>(count), low);
    records.front() = high;
    return Concat(records);
  };
  dir.Write("ENGSPEC.DAT", highThenLow(EngineRecord("Hot", {1, 1, 1, 1, 12}),
                                       EngineRecord("Cold", {1, 1, 1, 1, 0}), 9));
  dir.Write("BEAMSPEC.DAT", highThenLow(BeamRecord("Far", {1, 1, 1, 1, 1, 11, 1, 1}),
                                        BeamRecord("Near", {1, 1, 1, 1, 1, -1, 1, 1}), 2));
  dir.Write("TORPSPEC.DAT", highThenLow(TorpRecord("Big", {1, 1, 1, 1, 1, 1, 15, 1, 1}),
                                        TorpRecord("Nil", {1, 1, 1, 1, 1, 1, 0, 1, 1}), 10));
  Reload();
  const struct {
    TSpinEdit* box;
    const TComponentSpecs* specs;
    int lowShown;  // the low records' level, clamped into the box's range
  } components[] = {{sheet->SpinLevEng, EngSpecs.get(), 1},
                    {sheet->SpinLevBeam, BeamSpecs.get(), 0},
                    {sheet->SpinLevTorp, TorpSpecs.get(), 1}};
  for (const auto& c : components) {
    SCOPED_TRACE(c.box->objectName().toStdString());
    EXPECT_EQ(c.box->value(), 10);
    EXPECT_EQ(c.specs->Cursor(), 0);
    c.box->stepDown();
    EXPECT_EQ(c.specs->Cursor(), c.specs->Count() - 1);
    EXPECT_EQ(c.box->value(), c.lowShown);
    c.box->stepUp();
    EXPECT_EQ(c.specs->Cursor(), 0);
    EXPECT_EQ(c.box->value(), 10);
  }
  EXPECT_EQ(sheet->SpinLevHul->value(), 1);
  sheet->SpeedButton1->click();
  EXPECT_EQ(Text(sheet->LShipName).trimmed(), "High");
  EXPECT_EQ(sheet->SpinLevHul->value(), 10);
  sheet->SpinLevHul->stepDown();
  EXPECT_EQ(Text(sheet->LShipName).trimmed(), "Low");
  EXPECT_EQ(sheet->SpinLevHul->value(), 1);
  sheet->SpinLevHul->stepUp();
  EXPECT_EQ(Text(sheet->LShipName).trimmed(), "High");
  EXPECT_EQ(sheet->SpinLevHul->value(), 10);
  EXPECT_EQ(Text(sheet->HM), "5");
}

// Typing into the loadout boxes of each kind of hull: while typing, the figures use the text
// brought into the range (a text that is not a number reads as 0), every key stays in the
// box that has it, and leaving the box brings the text itself into the range.
TEST_F(SheetTest, TypedLoadoutCountsAtOnceAndIsBroughtIntoRangeWhenTheBoxIsLeft) {
  sheet->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
  const struct {
    THullKind kind;
    int tank, hold, mounts, launchers;  // what the hull admits; -1: no such box
  } kinds[] = {
      {THullKind::BeamShip, 200, 60, 4, -1},
      {THullKind::TorpedoShip, 300, 100, 2, 3},
      {THullKind::Carrier, 400, 120, -1, -1},
      {THullKind::CarrierWithLaunchers, 10, 50, -1, -1},
  };
  const struct {
    const char* typed;  // "\b": 9, then emptied
    int value;          // beyond any limit: the limit
    int count;          // in a count box, which takes digits only
  } typings[] = {{"500", 500, 500}, {"9", 9, 9}, {"-5", 0, 5}, {"\b", 0, 0}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kHullKinds[HullNumber(kind.kind) - 1].what);
    GoTo(kind.kind);
    std::vector<std::pair<QWidget*, int>> boxes = {{sheet->SpinEFuel, kind.tank},
                                                   {sheet->SpinECargo, kind.hold}};
    if (sheet->SpinFighTorps->isVisibleTo(sheet.get())) {
      boxes.emplace_back(sheet->SpinFighTorps, kind.hold);
    }
    if (kind.mounts >= 0) boxes.emplace_back(sheet->EBeams, kind.mounts);
    if (kind.launchers >= 0) boxes.emplace_back(sheet->ETorps, kind.launchers);
    for (const auto& [box, limit] : boxes) {
      for (const auto& typing : typings) {
        SCOPED_TRACE(box->objectName().toStdString() + " " + typing.typed);
        for (TSpinEdit* load : {sheet->SpinEFuel, sheet->SpinECargo, sheet->SpinFighTorps}) {
          load->setValue(0);
        }
        auto* edit = qobject_cast<QLineEdit*>(box);
        if (edit == nullptr) edit = box->findChild<QLineEdit*>();
        box->setFocus(Qt::TabFocusReason);
        if (typing.typed[0] == '\b') {
          QTest::keyClicks(QApplication::focusWidget(), "9");
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        } else {
          QTest::keyClicks(QApplication::focusWidget(), typing.typed);
        }
        EXPECT_TRUE(box->hasFocus());
        auto* spin = qobject_cast<QSpinBox*>(box);
        const int value = std::clamp(spin != nullptr ? typing.value : typing.count, 0, limit);
        if (spin != nullptr) {
          EXPECT_EQ(spin->value(), value);
          EXPECT_EQ(Text(sheet->LFuelCargo), QStringLiteral("%1 Kt").arg(value));
        }
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_FALSE(box->hasFocus());
        EXPECT_EQ(edit->text(), QString::number(value));
      }
    }
  }
}

// The wheel moves only a box that is being typed into; the tech-level boxes never.
TEST_F(SheetTest, TheWheelMovesOnlyTheBoxWithTheKeyboardFocus) {
  GoTo(kTorpShip);
  sheet->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
  auto roll = [](QWidget* box) {
    const QPointF inside(5, 5);
    QWheelEvent wheel(inside, box->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
  };
  sheet->EBeams->setFocus();  // the window gave its first box the focus
  for (TSpinEdit* box : {sheet->SpinLevHul, sheet->SpinLevEng, sheet->SpinLevBeam,
                         sheet->SpinLevTorp, sheet->SpinEFuel, sheet->SpinECargo}) {
    SCOPED_TRACE(box->objectName().toStdString());
    const int before = box->value();
    roll(box);
    EXPECT_EQ(box->value(), before);
  }
  EXPECT_EQ(HullSpecs->GetHullField(0, kHullNumber), kTorpShip);
  sheet->SpinLevEng->setFocus();
  roll(sheet->SpinLevEng);
  EXPECT_EQ(sheet->SpinLevEng->value(), 1);
  sheet->SpinEFuel->setFocus();
  roll(sheet->SpinEFuel);
  EXPECT_EQ(sheet->SpinEFuel->value(), 1);
}

// Held arrows repeat first after 400 ms, then every 100 ms. Tab or Shift+Tab into a box
// selects its whole text, so typed digits replace the value; a click puts the caret where
// it falls.
TEST_F(SheetTest, ArrowRepeatAndTabSelectsTheWholeText) {
  for (TSpinEdit* box :
       {sheet->SpinLevHul, sheet->SpinLevEng, sheet->SpinLevBeam, sheet->SpinLevTorp,
        sheet->SpinEFuel, sheet->SpinECargo, sheet->SpinFighTorps}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_EQ(box->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, box),
              400);
    EXPECT_EQ(box->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, box), 100);
  }
  GoTo(kTorpShip);  // 2 beam mounts, 3 launchers, tank 300, hold 100
  sheet->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
  sheet->EBeams->setText("2");
  sheet->SpinEFuel->setValue(50);
  sheet->SpinECargo->setValue(20);
  sheet->SpinFighTorps->setValue(7);
  const struct {
    QWidget* box;
    QWidget* from;  // the box the key is pressed in
    Qt::Key key;
    const char* typed;
    const char* shown;
  } cases[] = {
      {sheet->SpinEFuel, sheet->SpinECargo, Qt::Key_Backtab, "30", "30"},  // not 5030
      {sheet->SpinECargo, sheet->SpinEFuel, Qt::Key_Tab, "10", "10"},      // not 2010
      {sheet->SpinFighTorps, sheet->SpinECargo, Qt::Key_Tab, "9", "9"},
      {sheet->ETorps, sheet->EBeams, Qt::Key_Tab, "1", "1"},
      {sheet->EBeams, sheet->ETorps, Qt::Key_Backtab, "1", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString());
    auto* edit = qobject_cast<QLineEdit*>(c.box);
    if (edit == nullptr) edit = c.box->findChild<QLineEdit*>();
    c.from->setFocus();
    QTest::keyClick(c.from, c.key);
    ASSERT_TRUE(c.box->hasFocus());
    EXPECT_TRUE(edit->hasSelectedText());
    EXPECT_EQ(edit->selectedText(), edit->text());
    QTest::keyClicks(edit, c.typed);
    EXPECT_EQ(edit->text(), c.shown);
  }
  EXPECT_EQ(sheet->SpinEFuel->value(), 30);
  EXPECT_EQ(sheet->SpinECargo->value(), 10);
  EXPECT_EQ(sheet->SpinFighTorps->value(), 9);
  EXPECT_EQ(Text(sheet->BM), "1");  // one beam of beam 1 (cost 1)
  EXPECT_EQ(Text(sheet->LFuelCargo), "49 Kt");

  // A click leaves the text unselected with the caret where it fell.
  sheet->SpinLevHul->setFocus();
  auto* fuel = sheet->SpinEFuel->findChild<QLineEdit*>();
  QTest::mouseClick(fuel, Qt::LeftButton, Qt::NoModifier, QPoint(2, fuel->height() / 2));
  ASSERT_TRUE(sheet->SpinEFuel->hasFocus());
  EXPECT_FALSE(fuel->hasSelectedText());
  EXPECT_EQ(fuel->cursorPosition(), 0);
}

// The component records are shared by every sheet: a sheet's tech boxes follow them when
// it is activated again and after a new data set, without moving them.
TEST_F(SheetTest, TechBoxesFollowTheSharedRecordsAtOnceAndOnCambio) {
  std::unique_ptr<TFFLiz> other = OtherSheet();
  sheet->SpinEFuel->setValue(1);
  other->SpinLevEng->stepUp();
  other->SpinLevEng->stepUp();
  other->SpinLevBeam->stepUp();
  ASSERT_EQ(EngSpecs->Cursor(), 2);
  // Shown at once, before any activation, with the loadout kept.
  EXPECT_EQ(sheet->SpinLevEng->value(), 3);
  EXPECT_EQ(Text(sheet->LEngineName).trimmed(), "Engine 3");
  EXPECT_EQ(sheet->Fit().Load().fuel, 1);
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(sheet.get(), &activate);
  EXPECT_EQ(sheet->SpinLevEng->value(), 3);
  EXPECT_EQ(sheet->SpinLevBeam->value(), 2);
  EXPECT_EQ(EngSpecs->Cursor(), 2);
  EXPECT_EQ(BeamSpecs->Cursor(), 1);
  sheet->SpinLevEng->stepUp();  // onwards from the shared engine, not back
  EXPECT_EQ(Text(sheet->LEngineName).trimmed(), "Engine 4");

  other.reset();
  ReleaseDataSet();
  ASSERT_TRUE(LoadDataSet(dir.Path()));
  sheet->Cambio();  // new catalogues start at their first records
  EXPECT_EQ(sheet->SpinLevEng->value(), 1);
  EXPECT_EQ(sheet->SpinLevBeam->value(), 1);
  EXPECT_EQ(Text(sheet->LEngineName).trimmed(), "Engine 1");
}

// Unshared parts: each sheet keeps its own engine, beam and torpedo systems, also on
// another hull; an activated sheet's parts become the current ones; sharing again gives
// every sheet those of the sheet that made them current last.
TEST_F(SheetTest, UnsharedPartsStayWithTheirSheetUntilSharedAgain) {
  std::unique_ptr<TFFLiz> other = OtherSheet();
  SetPartsShared(false);
  other->SpinLevEng->stepUp();
  other->SpinLevEng->stepUp();
  EXPECT_EQ(other->SpinLevEng->value(), 3);
  EXPECT_EQ(sheet->SpinLevEng->value(), 1);
  sheet->SpeedButton1->click();  // another hull, with the sheet's own engine
  EXPECT_EQ(sheet->SpinLevEng->value(), 1);
  sheet->SpeedButton2->click();

  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(sheet.get(), &activate);
  EXPECT_EQ(EngSpecs->Cursor(), 0);
  sheet->SpinLevBeam->stepUp();
  EXPECT_EQ(sheet->SpinLevBeam->value(), 2);
  EXPECT_EQ(other->SpinLevBeam->value(), 1);
  EXPECT_EQ(other->SpinLevEng->value(), 3);

  SetPartsShared(true);
  EXPECT_EQ(other->SpinLevEng->value(), 1);
  EXPECT_EQ(other->SpinLevBeam->value(), 2);
}

// Unshared, a design opened on a sheet and a fit pasted onto it set that sheet's parts
// alone.
TEST_F(SheetTest, UnsharedADesignOrAPasteSetsOnlyItsOwnSheet) {
  std::unique_ptr<TFFLiz> other = OtherSheet();
  SetPartsShared(false);
  other->SpinLevEng->stepUp();
  other->SpinLevBeam->stepUp();
  ASSERT_EQ(other->SpinLevEng->value(), 2);

  sheet->SpinLevEng->stepUp();
  sheet->SpinLevEng->stepUp();
  const TDesign design = DesignOfSheet(*sheet);
  sheet->findChild<QAction*>("CopySheet")->trigger();
  const QString copied = QGuiApplication::clipboard()->text();
  sheet->SpinLevEng->stepDown();
  sheet->SpinLevEng->stepDown();

  EXPECT_EQ(SetDesign(*sheet, design), QString());
  EXPECT_EQ(sheet->SpinLevEng->value(), 3);
  EXPECT_EQ(other->SpinLevEng->value(), 2);
  EXPECT_EQ(other->SpinLevBeam->value(), 2);
  EXPECT_EQ(other->SpinLevTorp->value(), 1);

  sheet->SpinLevEng->stepDown();
  QGuiApplication::clipboard()->setText(copied);
  sheet->findChild<QAction*>("PegarFicha")->trigger();
  EXPECT_EQ(sheet->SpinLevEng->value(), 3);
  EXPECT_EQ(other->SpinLevEng->value(), 2);
  EXPECT_EQ(other->SpinLevBeam->value(), 2);
  EXPECT_EQ(other->SpinLevTorp->value(), 1);
}

// Every race window: its index, title and picture files come from its row.
TEST(RaceWindows, EachReadsItsRow) {
  DirBitmaps = QStringLiteral("/bmp");
  const std::function<TFFichaBase*()> make[] = {
      [] { return new TFFFeds; },  [] { return new TFFLiz; },  [] { return new TFFBird; },
      [] { return new TFFFasc; },  [] { return new TFFPriv; }, [] { return new TFFBorg; },
      [] { return new TFFCrys; },  [] { return new TFFEvil; }, [] { return new TFFRobot; },
      [] { return new TFFRebel; }, [] { return new TFFColon; }};
  for (int race = 0; race < kRaceCount; ++race) {
    std::unique_ptr<TFFichaBase> window(make[race]());
    const TRaceRow& row = kRaceTable[race];
    EXPECT_EQ(window->Raza, race);
    EXPECT_EQ(window->LImperio->text(), QString::fromUtf8(row.empireName));
    EXPECT_EQ(window->FicheroRaza, "/bmp" + QString::fromLatin1(row.pictureFile));
    EXPECT_EQ(window->FicheroLogo, "/bmp" + QString::fromLatin1(row.logoFile));
    EXPECT_EQ(window->windowTitle(), row.instanceName);
  }
  EXPECT_EQ(QString::fromUtf8(kRaceTable[6].empireName), "La Confederación Cristalina");
  EXPECT_STREQ(kRaceTable[0].pictureFile, "/zendra22.bmp");
  EXPECT_STREQ(kRaceTable[10].logoFile, "/zendra151.bmp");
}

}  // namespace
