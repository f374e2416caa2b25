// Pasting a copied fit onto a sheet: copy then paste gives back the same sheet for every
// hull of every race of the sample data set; a text the sheet cannot use changes nothing
// and names its first line that could not be used; text that is no fit goes to the box.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <memory>

#include "FakeDialogs.h"
#include "SheetFixture.h"
#include "catalogues/UCatalogues.h"
#include "designs/UFitText.h"
#include "sheet/Generica.h"
#include "sheet/URaceTable.h"
#include "sheet/URbase.h"
#include "sheet/USheetActions.h"
#include "sheet/USheetDesign.h"
#include "shell/ULanguage.h"

namespace {

// What a sheet shows: its copied text and the boxes that hold the loadout (-1 or empty
// where the sheet hides the box).
struct TSheetState {
  QString text;
  QString beams, launchers;
  int fuel, cargo, ordnance, engineLevel, beamLevel, torpedoLevel, hullLevel;
  friend bool operator==(const TSheetState&, const TSheetState&) = default;
  friend void PrintTo(const TSheetState& state, std::ostream* out) {
    *out << state.text.toStdString() << "boxes " << state.beams.toStdString() << ' '
         << state.launchers.toStdString() << ' ' << state.fuel << ' ' << state.cargo << ' '
         << state.ordnance << " levels " << state.engineLevel << ' ' << state.beamLevel << ' '
         << state.torpedoLevel << ' ' << state.hullLevel;
  }
};

TSheetState State(const TFFichaBase& sheet) {
  CopySheet(sheet);
  auto value = [&sheet](const QSpinBox* box) {
    return box->isVisibleTo(&sheet) ? box->value() : -1;
  };
  auto text = [&sheet](const QLineEdit* box) {
    return box->isVisibleTo(&sheet) ? box->text() : QString();
  };
  return {QGuiApplication::clipboard()->text(),
          text(sheet.EBeams),
          text(sheet.ETorps),
          value(sheet.SpinEFuel),
          value(sheet.SpinECargo),
          value(sheet.SpinFighTorps),
          value(sheet.SpinLevEng),
          value(sheet.SpinLevBeam),
          value(sheet.SpinLevTorp),
          value(sheet.SpinLevHul)};
}

// Whether the race has a hull of that name.
bool HasHull(int race, const QString& name) {
  for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
    if (HullSpecs->Entry(entry).race == race && DataSetName(HullSpecs->EntryName(entry)) == name) {
      return true;
    }
  }
  return false;
}

// The name of a hull race has has and race lacks lacks, or with shared one both have;
// empty when there is none.
QString HullOf(int has, int lacks, bool shared = false) {
  for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
    if (HullSpecs->Entry(entry).race != has) continue;
    const QString name = DataSetName(HullSpecs->EntryName(entry));
    if (HasHull(lacks, name) == shared) return name;
  }
  return {};
}

void Trigger(TFFichaBase& sheet, const char* action) {
  sheet.findChild<QAction*>(action)->trigger();
}

void Paste(TFFichaBase& sheet, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  Trigger(sheet, "PegarFicha");
}

// A loadout away from the hull's defaults, different from hull to hull.
void Fit(TFFichaBase& sheet, int seed) {
  for (int step = 0; step < seed % 5; ++step) EngSpecs->Next();
  for (int step = 0; step < seed % 7; ++step) BeamSpecs->Next();
  for (int step = 0; step < seed % 4; ++step) TorpSpecs->Next();
  sheet.Cambio();
  const std::int64_t mounts = HullSpecs->GetHullField(sheet.Raza, kBeamMounts);
  const std::int64_t tubes = HullSpecs->GetHullField(sheet.Raza, kTorpLaunchers);
  if (mounts > 0) sheet.EBeams->setText(QString::number(seed % (mounts + 1)));
  if (tubes > 0 && HullSpecs->GetHullField(sheet.Raza, kFighterBays) <= 0) {
    sheet.ETorps->setText(QString::number(1 + seed % tubes));
  }
  sheet.SpinEFuel->setValue(sheet.SpinEFuel->maximum() / 3 + seed % 2);
  sheet.SpinECargo->setValue(sheet.SpinECargo->maximum() / 4);
  sheet.Verinfo();
  if (sheet.SpinFighTorps->isVisibleTo(&sheet)) {
    sheet.SpinFighTorps->setValue(sheet.SpinFighTorps->maximum() / 5);
  }
}

class PasteTest : public TSheetFixture {
 protected:
  void WriteData(const TTempDir& /*data*/) const override {}
  std::string DataDir() const override { return BRENNIC_SAMPLE_DIR; }
  void TearDown() override {
    ClearLanguage();  // the source texts again, whatever language a test chose
    TSheetFixture::TearDown();
  }

  TFakeDialogs dialogs;
};

TEST_F(PasteTest, CopyThenPasteGivesBackTheSameSheetForEveryHullOfEveryRace) {
  int hulls = 0;
  for (int race = 0; race < kRaceCount; ++race) {
    TFFichaBase& shown = Open(race);
    for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
      if (HullSpecs->Entry(entry).race != race) continue;
      ++hulls;
      shown.ChooseHull(entry);
      Fit(shown, entry);
      const TSheetState before = State(shown);
      // Elsewhere: the next hull, other components, the defaults.
      shown.SpeedButton1Click();
      EngSpecs->Next();
      BeamSpecs->Previous();
      TorpSpecs->Next();
      shown.Cambio();
      Paste(shown, before.text);
      EXPECT_EQ(State(shown), before) << before.text.toStdString();
      // The design read, written as text and read again, is the same design, and each line
      // written stands in the sheet's own copy (which may carry more).
      const TFitReading read = ReadFit(before.text, EmpireNames(), race);
      ASSERT_TRUE(read.design) << read.error.Message().toStdString();
      const QString written = FitText(*read.design, EmpireNames());
      const TFitReading again = ReadFit(written, EmpireNames(), race);
      ASSERT_TRUE(again.design) << again.error.Message().toStdString();
      EXPECT_TRUE(*again.design == *read.design) << written.toStdString();
      for (const QString& line : written.split('\n', Qt::SkipEmptyParts)) {
        EXPECT_TRUE(before.text.split('\n').contains(line)) << line.toStdString();
      }
    }
  }
  EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
  EXPECT_GT(hulls, 50);
}

// A sheet copied in one interface language pastes onto a sheet in the other, for every
// hull of every race, and gives back the same sheet.
TEST_F(PasteTest, AFitCopiedInOneLanguagePastesInTheOther) {
  struct Way {
    TLanguage copy, paste;
    const char* engines;  // the engines' caption in the copy's language
  };
  for (const Way& way : {Way{TLanguage::English, TLanguage::Spanish, "\nEngines: "},
                         Way{TLanguage::Spanish, TLanguage::English, "\nMotores: "}}) {
    for (int race = 0; race < kRaceCount; ++race) {
      TFFichaBase& shown = Open(race);
      for (int entry = 0; entry < HullSpecs->Count(); ++entry) {
        if (HullSpecs->Entry(entry).race != race) continue;
        ApplyLanguage(way.copy);
        shown.ChooseHull(entry);
        Fit(shown, entry);
        const TSheetState before = State(shown);
        ASSERT_TRUE(before.text.contains(way.engines)) << before.text.toStdString();
        ApplyLanguage(way.paste);
        shown.SpeedButton1Click();
        EngSpecs->Next();
        shown.Cambio();
        Paste(shown, before.text);
        ApplyLanguage(way.copy);
        EXPECT_EQ(State(shown), before);
      }
    }
  }
  EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
}

TEST_F(PasteTest, ATextThatCannotBeUsedChangesNothingAndNamesItsLine) {
  TFFichaBase& shown = Open(0);
  // A torpedo ship of the Federation, fitted.
  int entry = 0;
  while (HullSpecs->Entry(entry).race != 0 || HullSpecs->EntryField(entry, kTorpLaunchers) <= 0 ||
         HullSpecs->EntryField(entry, kBeamMounts) <= 0) {
    ++entry;
  }
  shown.ChooseHull(entry);
  Fit(shown, 3);
  const QString good = State(shown).text;
  const QStringList lines = good.split('\n');
  auto lineOf = [&lines](const char* caption) {
    for (int at = 0; at < lines.size(); ++at) {
      if (lines.at(at).startsWith(QString::fromUtf8(caption) + ": ")) return at;
    }
    return -1;
  };
  auto replaced = [&lines](int at, const QString& with) {
    QStringList copy = lines;
    copy[at] = with;
    return copy.join('\n');
  };
  const int motores = lineOf("Motores");
  const int canones = lineOf("Cañones");
  const int fuel = lineOf("Fuel");
  const int launchers = lineOf("Launchers");
  const QString otherEmpire = EmpireNames().at(3);
  const QString otherHull = HullOf(3, 0);
  ASSERT_FALSE(otherHull.isEmpty());
  const int casco = lineOf("Casco");
  const int torpedoes = lineOf("Torpedoes");
  // A row's figures with one of them changed: "3 x Name, Tec Level 2, 45 MC".
  auto figure = [&lines](int at, int part, const QString& with) {
    QStringList parts = lines[at].split(", ");
    parts[parts.size() + part] = with;
    return parts.join(", ");
  };
  struct {
    const char* what;
    QString text;
    int line;         // 1-based line the box names, 0 for the text as a whole
    const char* why;  // part of the reason
  } cases[] = {
      {"another race's hull the race lacks", replaced(0, otherEmpire + ": " + otherHull), 1,
       "no tiene el casco"},
      {"a hull the race lacks", replaced(0, lines[0].section(": ", 0, 0) + ": Casco Fantasma"), 1,
       "Casco Fantasma"},
      {"an engine the data set lacks",
       replaced(motores, "Motores: 2 x Motor Fantasma, Tec Level 1, 0 MC"), motores + 1,
       "Motor Fantasma"},
      {"an engine count the hull does not have",
       replaced(motores, "Motores: " + QString::number(shown.Fit().Hull().engines - 1) + " x " +
                             lines[motores].section(" x ", 1)),
       motores + 1, "motores"},
      {"beams beyond the mounts",
       replaced(canones, "Cañones: 99 x " + lines[canones].section(" x ", 1)), canones + 1,
       "admite"},
      {"launchers beyond the tubes",
       replaced(launchers, "Launchers: 99 x " + lines[launchers].section(" x ", 1)), launchers + 1,
       "admite"},
      {"fuel beyond the tank", replaced(fuel, "Fuel: 99999 Kt"), fuel + 1, "admite"},
      {"a line it cannot read", replaced(motores, lines[motores] + "\nesto no es una ficha"),
       motores + 2, "no se puede leer"},
      {"a count that is no number", replaced(canones, "Cañones: muchos x Laser, Tec Level 1, 3 MC"),
       canones + 1, "admite de 0 a"},
      {"a missing engine line", replaced(motores, QString()), 0, "Motores"},
      {"an engine level the engine does not have",
       replaced(motores, figure(motores, -2, "Tec Level 99")), motores + 1, "nivel"},
      {"an engine cost the engines do not have", replaced(motores, figure(motores, -1, "1 MC")),
       motores + 1, "cuesta"},
      {"a hull level the hull does not have",
       replaced(casco, figure(casco, -2, "Casco: Tec Level 99")), casco + 1, "nivel"},
      {"a beam cost the beams do not have", replaced(canones, figure(canones, -1, "999 MC")),
       canones + 1, "cuesta"},
      {"a launcher level the torpedo does not have",
       replaced(launchers, figure(launchers, -2, "Tec Level 99")), launchers + 1, "nivel"},
      {"a torpedo cost the torpedoes do not have",
       replaced(torpedoes, figure(torpedoes, -1, "99999 MC")), torpedoes + 1, "cuesta"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.what);
    dialogs.notices.clear();
    const TSheetState before = State(shown);
    Paste(shown, bad.text);
    EXPECT_EQ(State(shown), before);
    ASSERT_EQ(dialogs.notices.size(), 1);
    const QString warning = dialogs.notices.front();
    if (bad.line > 0) {
      EXPECT_TRUE(warning.contains(QStringLiteral("Línea %1 ").arg(bad.line)))
          << warning.toStdString();
    } else {
      EXPECT_FALSE(warning.contains(QStringLiteral("Línea"))) << warning.toStdString();
    }
    EXPECT_TRUE(warning.contains(QString::fromUtf8(bad.why))) << warning.toStdString();
  }
}

// On a carrier the bays are the hull's: a bay count that is not theirs is refused by its
// line, as any other count beyond the hull.
TEST_F(PasteTest, ACarriersBayCountMustBeTheHulls) {
  int entry = 0;
  while (HullSpecs->EntryField(entry, kFighterBays) <= 0) ASSERT_LT(++entry, HullSpecs->Count());
  TFFichaBase& shown = Open(HullSpecs->Entry(entry).race);
  shown.ChooseHull(entry);
  const QString good = State(shown).text;
  const std::int64_t bays = HullSpecs->EntryField(entry, kFighterBays);
  const QString bayLine = QStringLiteral("Fighter Bays: %1, 0 MC").arg(bays);
  ASSERT_TRUE(good.contains(bayLine)) << good.toStdString();
  const int line = static_cast<int>(good.left(good.indexOf(bayLine)).count('\n')) + 1;
  for (const QString& count : {QStringLiteral("99"), QString::number(bays - 1)}) {
    dialogs.notices.clear();
    Paste(shown, QString(good).replace(bayLine, "Fighter Bays: " + count + ", 0 MC"));
    ASSERT_EQ(dialogs.notices.size(), 1);
    EXPECT_TRUE(dialogs.notices.front().contains(QStringLiteral("Línea %1 ").arg(line)))
        << dialogs.notices.front().toStdString();
    EXPECT_TRUE(dialogs.notices.front().contains(QStringLiteral("hangares")));
  }
  Paste(shown, good);
  EXPECT_EQ(dialogs.notices.size(), 1);  // the good text is taken
}

TEST_F(PasteTest, DisplayLinesAndNamesInOtherCaseAreAccepted) {
  TFFichaBase& shown = Open(0);
  Fit(shown, 2);
  const TSheetState fitted = State(shown);
  // The hull's own data as extra lines (tank and hold under the loadout's captions), names
  // in capitals with blanks around them.
  QString text = fitted.text;
  const QString fuelTank = QStringLiteral("Fuel: %1 Kt\n").arg(shown.SpinEFuel->maximum());
  const QString hold = QStringLiteral("Carga: %1 Kt\n").arg(shown.SpinECargo->maximum());
  text.insert(text.indexOf('\n') + 1,
              QStringLiteral("Masa: 12 Kt\nDotación: 7\n") + fuelTank + hold);
  const QString engine = shown.LEngineName->text().trimmed();
  text.replace(" x " + engine + ",", " x   " + engine.toUpper() + "  ,");
  shown.SpeedButton1Click();
  Paste(shown, text);
  EXPECT_EQ(State(shown), fitted) << text.toStdString();
  EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
}

// Ctrl+V, Shift+Insert and a box's menu in a box Tab left wholly selected: a fit goes to
// the sheet, a value the box takes goes into the box, and a text that is neither is
// refused with the reason.
TEST_F(PasteTest, AFitGoesToTheSheetWhateverBoxHasTheFocus) {
  TFFichaBase& shown = Open(0);
  shown.show();
  QApplication::setActiveWindow(&shown);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
  const QString fit = State(shown).text;
  const QString title = fit.section('\n', 0, 0);
  shown.SpeedButton1Click();
  const int elsewhere = shown.Fit().HullEntry();
  // The menu a box opens is a popup with a loop of its own: its paste item is chosen from
  // within that loop, by a call queued before the menu opens.
  auto menuPaste = [](QWidget* box) {
    QMetaObject::invokeMethod(
        box,
        [edit = QPointer<QWidget>(box)] {
          auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          ASSERT_FALSE(edit.isNull());
          ASSERT_NE(menu, nullptr);
          auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
          EXPECT_NE(paste, nullptr);
          if (paste != nullptr && paste->isEnabled()) paste->trigger();
          menu->close();
        },
        Qt::QueuedConnection);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1),
                            box->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(box, &event);
  };
  struct Way {
    const char* what;
    std::function<void(QWidget* box)> paste;  // given the spin box
  };
  const Way ways[] = {
      {"Ctrl+V", [](QWidget* box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert",
       [](QWidget* box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"the box's menu", menuPaste},
  };
  struct Case {
    QString clipboard;
    bool sheet;       // the sheet shows the fit afterwards
    QString box;      // what the fuel box holds afterwards, where the sheet stays
    const char* why;  // part of the notice; none where nothing is said
  };
  const Case cases[] = {
      {fit, true, {}, nullptr},
      {QStringLiteral("12"), false, QStringLiteral("12"), nullptr},
      {QStringLiteral("doce"), false, QString(), "ni un valor para la casilla"},
      {title, false, QString(), "Motores"},
  };
  for (const Way& way : ways) {
    for (const Case& paste : cases) {
      SCOPED_TRACE(std::string(way.what) + ": " + paste.clipboard.toStdString());
      dialogs.notices.clear();
      shown.ChooseHull(elsewhere);
      auto* fuel = shown.SpinEFuel->findChild<QLineEdit*>();
      shown.SpinEFuel->setFocus();
      fuel->selectAll();  // as Tab leaves it
      const QString before = fuel->text();
      QGuiApplication::clipboard()->setText(paste.clipboard);
      way.paste(shown.SpinEFuel);
      if (paste.sheet) {
        EXPECT_EQ(State(shown).text, fit);
      } else {
        EXPECT_EQ(shown.Fit().HullEntry(), elsewhere);
        EXPECT_EQ(fuel->text(), paste.box.isEmpty() ? before : paste.box);
      }
      if (paste.why == nullptr) {
        EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
      } else {
        ASSERT_EQ(dialogs.notices.size(), 1);
        EXPECT_TRUE(dialogs.notices.front().contains(QString::fromUtf8(paste.why)))
            << dialogs.notices.front().toStdString();
      }
    }
  }
}

// A fit typed by hand gives the rows and leaves out what a player may: fuel, cargo,
// ordnance, the specials and the totals read as nothing carried.
TEST_F(PasteTest, AFitTypedByHandMayLeaveOutTheLoadAndTheTotals) {
  TFFichaBase& shown = Open(0);
  int entry = 0;
  while (HullSpecs->Entry(entry).race != 0 || HullSpecs->EntryField(entry, kTorpLaunchers) <= 0) {
    ASSERT_LT(++entry, HullSpecs->Count());
  }
  shown.ChooseHull(entry);
  Fit(shown, 3);
  QStringList kept;
  for (const QString& line : State(shown).text.split('\n')) {
    for (const char* row : {"Casco: ", "Motores: ", "Cañones: ", "Launchers: "}) {
      if (line.startsWith(QString::fromUtf8(row))) kept << line.section(", ", 0, 0);
    }
  }
  const QString text = State(shown).text.section('\n', 0, 0) + '\n' + kept.join('\n');
  shown.SpeedButton1Click();
  Paste(shown, text);
  EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
  EXPECT_EQ(shown.Fit().HullEntry(), entry) << text.toStdString();
  EXPECT_EQ(shown.SpinEFuel->value(), 0);
  EXPECT_EQ(shown.SpinECargo->value(), 0);
}

// A fit of another race pastes onto a hull of the same name the sheet's race has, saying
// whose fit it was; a hull the sheet's race lacks is refused.
TEST_F(PasteTest, AnotherRacesFitPastesOntoTheHullOfTheSameName) {
  TFFichaBase& other = Open(1);
  const QString shared = HullOf(1, 0, true);
  ASSERT_FALSE(shared.isEmpty());
  int entry = 0;
  while (HullSpecs->Entry(entry).race != 1 || DataSetName(HullSpecs->EntryName(entry)) != shared) {
    ++entry;
  }
  other.ChooseHull(entry);
  Fit(other, 4);
  const QString copied = State(other).text;
  TFFichaBase& shown = Open(0);
  shown.SpeedButton1Click();
  Paste(shown, copied);
  ASSERT_EQ(dialogs.notices.size(), 1);
  EXPECT_EQ(dialogs.notices.front(), "La ficha pegada era de " + EmpireNames().at(1) + ".");
  const QString pasted = State(shown).text;
  EXPECT_TRUE(pasted.startsWith(EmpireNames().at(0) + ": " + shared + '\n'))
      << pasted.toStdString();
  EXPECT_EQ(pasted.section('\n', 1), copied.section('\n', 1));
}

// Fits copied from forums: no-break and other Unicode blanks, and indented lines.
TEST_F(PasteTest, AnyUnicodeBlankReadsAsABlankAndIndentsArePassedOver) {
  TFFichaBase& shown = Open(0);
  Fit(shown, 3);
  const TSheetState fitted = State(shown);
  QStringList lines;
  for (const QString& line : fitted.text.split('\n')) {
    lines << QString::fromUtf8("\u00a0 \t\u2003") + QString(line).replace(": ", ":\u00a0");
  }
  shown.SpeedButton1Click();
  Paste(shown, lines.join("\r\n").replace(" x ", "\u2009x\u202f"));
  EXPECT_TRUE(dialogs.notices.isEmpty()) << dialogs.notices.join('\n').toStdString();
  EXPECT_EQ(State(shown), fitted);
}

}  // namespace
