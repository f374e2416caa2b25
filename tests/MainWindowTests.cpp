// The main window's menus through their real actions: races, background area, pictures
// option, pin items and Nueva Lista.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "FakeDialogs.h"
#include "Fixture.h"
#include "catalogues/UCatalogues.h"
#include "designs/UDesignStore.h"
#include "designs/USharedParts.h"
#include "info/UTecInfo.h"
#include "sheet/Generica.h"
#include "sheet/UFeds.h"
#include "sheet/UHullTable.h"
#include "sheet/URaceTable.h"
#include "sheet/URaceWindows.h"
#include "sheet/URbase.h"
#include "sheet/USheetActions.h"
#include "shell/UBrennic20.h"
#include "shell/UIniFile.h"
#include "shell/ULanguage.h"
#include "widgets/UOnTop.h"

namespace {

// Fills a width×height image (8×8 by default) with one colour and saves it as BMP. On a failed
// save, ASSERT_TRUE returns only from this helper, so the calling test goes on.
void WriteBitmap(const std::string& path, int width = 8, int height = 8) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  ASSERT_TRUE(image.save(Q(path), "BMP"));
}

// Each test gets its own temporary program directory, fake dialogs that record warnings and take
// queued answers, and a main window built by Start. TearDown puts back the process-wide settings
// that tests change: the text language, and shared parts and always-on-top, both on.
class MainWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The window is destroyed before the global settings are reset, so no main window is alive
    // while they change.
    window.reset();
    ClearLanguage();  // the source texts again, whatever language a test chose
    SetPartsShared(true);
    SetAlwaysOnTop(true);
  }

  // Starts the main window in a program directory holding a data set.
  TFBrennic20& Start(bool withData = true) {
    // Start(false) leaves the directory without a data set; WithoutADataSetEveryRaceWarns depends
    // on that.
    if (withData) WriteSmallDataSet(program);
    window = std::make_unique<TFBrennic20>(Q(program.Path()));
    // Warnings are cleared after construction, so only the warnings a test provokes are counted.
    // For example, the exact 2 * kRaceCount count depends on this.
    dialogs.warnings.clear();
    return *window;
  }
  QString Ini(const QString& key) {
    return TIniFile(Q(program.File("brennic.ini"))).ReadString("PATHS", key, "<none>");
  }

  TTempDir program;
  TFakeDialogs dialogs;
  std::unique_ptr<TFBrennic20> window;
};

TEST_F(MainWindowTest, MenuTree) {
  TFBrennic20& w = Start();
  EXPECT_EQ(w.windowTitle(), "Zendra 3.5 Brennic V2.0 B");
  EXPECT_EQ(w.File1->title(), "&Archivo");
  EXPECT_EQ(w.Races1->title(), "&Razas");
  EXPECT_EQ(w.Options1->title(), "&Opciones");
  EXPECT_EQ(w.See1->title(), "&Ver...");
  EXPECT_EQ(w.HideBackground1->text(), "Ocultar &Fondo");
  EXPECT_EQ(w.BitMaps1->text(), "&BitMaps");
  EXPECT_EQ(w.SharedParts1->text(), "&Componentes compartidos");
  EXPECT_EQ(w.AlwaysOnTop1->text(), "&Siempre encima");
  const char* races[] = {"&Federation", "&Lizard",     "&Bird Men", "F&ascists",
                         "&Privateers", "&The Cyborg", "&Crystals", "&Empire",
                         "&Robots",     "Rebel&s",     "C&olonies"};
  for (int race = 0; race < kRaceCount; ++race) {
    EXPECT_EQ(w.RaceItems[race]->text(), races[race]);
    // The index starts at 0, so race 0 has Ctrl+F1 and race 6 has Ctrl+F7, the key
    // ARaceOpensOnceAndReopensFreshAtItsPlace presses.
    EXPECT_EQ(w.RaceItems[race]->shortcut().toString(), QString("Ctrl+F%1").arg(race + 1));
    EXPECT_TRUE(w.RaceItems[race]->isCheckable());
    EXPECT_FALSE(w.RaceItems[race]->isChecked());
  }
  // The See menu holds exactly the four pin items, in the kind order that
  // PinItemsSetPinnedAndHideOnUncheck relies on.
  const QList<QAction*> pins = w.See1->actions();
  ASSERT_EQ(pins.size(), 4);
  EXPECT_EQ(pins[0]->text(), "&Motores");
  EXPECT_EQ(pins[1]->text(), "&Cañones");
  EXPECT_EQ(pins[2]->text(), "&Torpedos");
  EXPECT_EQ(pins[3]->text(), "Ca&zas");
  for (QAction* pin : pins) EXPECT_FALSE(pin->isChecked());
}

// Every item of every menu has an access key, in both languages, none twice in one menu.
TEST_F(MainWindowTest, EveryMenuItemHasItsOwnAccessKeyInBothLanguages) {
  TFBrennic20& w = Start();
  // An item that opens a submenu is judged by the submenu's title. The access key is the character
  // after the first '&', lowercased, so "&Archivo" gives 'a', and 'A' and 'a' in one menu count as
  // the same key.
  const auto check = [&w](const char* language) {
    SCOPED_TRACE(language);
    std::vector<const QMenu*> menus{w.File1,     w.Races1,   w.Options1, w.See1,
                                    w.Language1, w.Designs1, w.Help1};
    for (const QMenu* menu : menus) {
      QString keys;
      for (const QAction* item : menu->actions()) {
        if (item->isSeparator()) continue;
        const QString text = item->menu() != nullptr ? item->menu()->title() : item->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        // A '&' as the last character has no key after it, so it fails here rather than reading
        // past the end.
        ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << text.toStdString();
        const QChar key = text.at(at + 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << text.toStdString();
        keys += key;
      }
    }
  };
  check("es");
  w.LanguageEnglish1->trigger();
  // Delivers the posted language-change events now, so the menus are retranslated before the
  // second check reads them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  check("en");
}

// Ayuda: the about box gives the version, the license and where the program keeps its files;
// the toolkit's own about box is one item below.
TEST_F(MainWindowTest, TheHelpMenuSaysWhatTheProgramIsAndWhereItKeepsItsFiles) {
  TFBrennic20& w = Start();
  EXPECT_EQ(w.Help1->title(), "A&yuda");
  ASSERT_EQ(w.Help1->actions().size(), 2);
  EXPECT_EQ(w.About1->text(), "&Acerca de Brennic 2.0...");
  EXPECT_EQ(w.AboutQt1->text(), "Acerca de &Qt...");
  w.About1->trigger();
  ASSERT_EQ(dialogs.informations.size(), 1);
  const QString about = dialogs.informations.front();
  EXPECT_TRUE(about.startsWith("Acerca de Brennic 2.0 | Brennic 2.0: ")) << about.toStdString();
  EXPECT_TRUE(about.contains("Licencia MIT (Expat)"));
  // The three places the about text must name are the program directory in native separators, the
  // ini file and the design store's file.
  for (const QString& place :
       {QDir::toNativeSeparators(Q(program.Path())), w.IniFileName(), DesignStore().FileName()}) {
    EXPECT_TRUE(about.contains(place)) << place.toStdString();
  }
  w.AboutQt1->trigger();
  // The fake dialogs count how many times the toolkit's about box was requested.
  EXPECT_EQ(dialogs.aboutToolkit, 1);
}

// "Automático" follows the desktop: Spanish for Spanish and for the C and POSIX locales,
// English for any other language.
TEST(LanguageChoiceTest, TheAutomaticChoiceFollowsTheDesktopsLanguage) {
  // The C locale counts as Spanish, and so does any Spanish locale whatever its country. Any other
  // language gives English.
  const struct {
    QLocale desktop;
    TLanguage language;
  } cases[] = {
      {QLocale::c(), TLanguage::Spanish},
      {QLocale(QLocale::Spanish, QLocale::Spain), TLanguage::Spanish},
      {QLocale(QLocale::Spanish, QLocale::Mexico), TLanguage::Spanish},
      {QLocale(QLocale::English, QLocale::UnitedStates), TLanguage::English},
      {QLocale(QLocale::German, QLocale::Germany), TLanguage::English},
      {QLocale(QLocale::French, QLocale::France), TLanguage::English},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desktop.name().toStdString());
    EXPECT_EQ(LanguageOf(TLanguageChoice::Automatic, c.desktop), c.language);
    // An explicit choice ignores the desktop's locale entirely.
    EXPECT_EQ(LanguageOf(TLanguageChoice::Spanish, c.desktop), TLanguage::Spanish);
    EXPECT_EQ(LanguageOf(TLanguageChoice::English, c.desktop), TLanguage::English);
  }
  for (const TLanguageChoice choice :
       {TLanguageChoice::Automatic, TLanguageChoice::Spanish, TLanguageChoice::English}) {
    // Each choice survives being turned into its stored value and read back.
    EXPECT_EQ(LanguageChoiceOf(LanguageChoiceValue(choice)), choice);
  }
  // An unknown stored value falls back to Automatic rather than to a fixed language.
  EXPECT_EQ(LanguageChoiceOf("klingon"), TLanguageChoice::Automatic);
}

// Idioma: the choice takes effect at once in the menus, is kept in brennic.ini and checked
// again on the next start; Español gives back the exact Spanish texts.
TEST_F(MainWindowTest, TheLanguageChosenInOpcionesTakesEffectAtOnceAndIsKept) {
  TFBrennic20& w = Start();
  EXPECT_EQ(w.Language1->title(), "&Idioma");
  EXPECT_TRUE(w.LanguageAuto1->isChecked());
  EXPECT_EQ(w.LanguageAuto1->text(), "&Automático");
  // Nine texts taken before and after switching. Comparing them with the first Spanish snapshot
  // proves Español gives back the exact original texts.
  auto titles = [](const TFBrennic20& main) {
    return QStringList{
        main.File1->title(),    main.Races1->title(),         main.Options1->title(),
        main.Designs1->title(), main.Help1->title(),          main.Language1->title(),
        main.NewList1->text(),  main.HideBackground1->text(), main.Library1->text()};
  };
  const QStringList spanish = titles(w);
  w.LanguageEnglish1->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(titles(w), (QStringList{"&File", "&Races", "&Options", "&Designs", "&Help", "&Language",
                                    "&New List", "Hide &Background", "Design &Library..."}));
  EXPECT_EQ(w.LanguageAuto1->text(), "&Automatic");
  EXPECT_EQ(w.LanguageSpanish1->text(), "&Español");  // each language in its own tongue
  // The choice is written at once to the OPTIONS section as "en", without waiting for the program
  // to close.
  EXPECT_EQ(TIniFile(w.IniFileName()).ReadString("OPTIONS", "Language", {}), "en");
  EXPECT_EQ(TextLanguage(), TLanguage::English);
  // A state-dependent text follows the state in the new language.
  w.HideBackground1->trigger();
  EXPECT_EQ(w.HideBackground1->text(), "Show &Background");
  w.HideBackground1->trigger();

  // The next start checks the kept choice.
  window.reset();
  TFBrennic20& again = Start();
  EXPECT_TRUE(again.LanguageEnglish1->isChecked());
  again.LanguageSpanish1->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(titles(again), spanish);
  EXPECT_EQ(TIniFile(again.IniFileName()).ReadString("OPTIONS", "Language", {}), "es");
  EXPECT_EQ(TextLanguage(), TLanguage::Spanish);
}

// Componentes compartidos and Siempre encima: on at first; each choice takes effect at
// once and is kept.
TEST_F(MainWindowTest, TheSharedComponentsAndAlwaysOnTopChoicesTakeEffectAtOnceAndAreKept) {
  // Each row pairs a menu action (as a pointer to member), its ini key and the global getter. This
  // lets one off, restart, on sequence run for both options, which must store "0" and "1".
  const struct {
    QAction* TFBrennic20::*item;
    const char* key;
    bool (*now)();
  } options[] = {{&TFBrennic20::SharedParts1, "SharedComponents", PartsShared},
                 {&TFBrennic20::AlwaysOnTop1, "AlwaysOnTop", AlwaysOnTop}};
  for (const auto& option : options) {
    SCOPED_TRACE(option.key);
    TFBrennic20& w = Start();
    EXPECT_TRUE((w.*option.item)->isChecked());
    EXPECT_TRUE(option.now());
    (w.*option.item)->trigger();
    EXPECT_FALSE(option.now());
    EXPECT_EQ(TIniFile(w.IniFileName()).ReadString("OPTIONS", option.key, {}), "0");
    window.reset();
    TFBrennic20& again = Start();
    EXPECT_FALSE((again.*option.item)->isChecked());
    EXPECT_FALSE(option.now());
    (again.*option.item)->trigger();
    EXPECT_TRUE(option.now());
    EXPECT_EQ(TIniFile(again.IniFileName()).ReadString("OPTIONS", option.key, {}), "1");
    // Each pass starts its own window, so the one left from this pass is destroyed here.
    window.reset();
  }
}

TEST_F(MainWindowTest, ARaceOpensOnceAndReopensFreshAtItsPlace) {
  TFBrennic20& w = Start();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // Ctrl+F7 opens race 6, the seventh, whose sheet starts at 131,43.
  QTest::keyClick(&w, Qt::Key_F7, Qt::ControlModifier);
  TFFichaBase* first = w.RaceWindow(6);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(RaceOpen(6));
  EXPECT_EQ(first->windowTitle(), "Crystal Confederation");
  EXPECT_EQ(first->pos(), QPoint(131, 43));
  EXPECT_EQ(first->LImperio->text(), "La Confederación Cristalina");
  // Triggering an open race again gives the same window, not a second one.
  w.RaceItems[6]->trigger();
  EXPECT_EQ(w.RaceWindow(6), first);

  // Races1Click sets each race item's check mark from whether that race's window is open.
  w.Races1Click();
  EXPECT_TRUE(w.RaceItems[6]->isChecked());
  first->close();
  // The test delivers pending deferred deletions before it checks that race 6 is no longer open.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(RaceOpen(6));
  EXPECT_EQ(w.RaceWindow(6), nullptr);
  w.Races1Click();
  EXPECT_FALSE(w.RaceItems[6]->isChecked());

  w.RaceItems[6]->trigger();
  ASSERT_NE(w.RaceWindow(6), nullptr);
  // The reopened sheet comes back at the race's own position, not wherever the first one was.
  EXPECT_EQ(w.RaceWindow(6)->pos(), QPoint(131, 43));
  for (int race = 0; race < kRaceCount; ++race) w.RaceItems[race]->trigger();
  for (int race = 0; race < kRaceCount; ++race) {
    ASSERT_NE(w.RaceWindow(race), nullptr);
    // Each race's position and caption come from kRaceTable, so all races open at once still each
    // sit at their own place.
    EXPECT_EQ(w.RaceWindow(race)->pos(), QPoint(kRaceTable[race].left, kRaceTable[race].top));
    EXPECT_EQ(w.RaceWindow(race)->windowTitle(), kRaceTable[race].windowCaption);
  }
}

TEST_F(MainWindowTest, WithoutADataSetEveryRaceWarns) {
  TFBrennic20& w = Start(false);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  for (int race = 0; race < kRaceCount; ++race) {
    w.RaceItems[race]->trigger();
    // Each race is tried twice, by its menu action and by Ctrl+F(race+1). That gives two warnings
    // per race, all with the same text.
    QTest::keyClick(&w, static_cast<Qt::Key>(Qt::Key_F1 + race), Qt::ControlModifier);
  }
  EXPECT_EQ(dialogs.warnings.size(), 2 * kRaceCount);
  for (const QString& warning : dialogs.warnings) EXPECT_EQ(warning, DataMessageText(3));
  for (int race = 0; race < kRaceCount; ++race) {
    EXPECT_FALSE(RaceOpen(race));
    EXPECT_EQ(w.RaceWindow(race), nullptr);
  }
}

TEST_F(MainWindowTest, BackgroundCollapsesAndRestores) {
  TFBrennic20& w = Start();
  w.showNormal();
  w.resize(600, 400);
  // Before any collapse, the saved height equals the current client height.
  const int height = w.ClientHeight();
  ASSERT_GT(height, 0);
  EXPECT_EQ(w.SavedHeight(), height);
  w.HideBackground1->trigger();
  EXPECT_EQ(w.ClientHeight(), 0);
  EXPECT_EQ(w.HideBackground1->text(), "Mostrar &Fondo");
  w.RaceItems[0]->trigger();  // opening a race keeps it collapsed
  EXPECT_EQ(w.ClientHeight(), 0);
  // The resize to 500 updates the saved height. That is why the restored client area ends up
  // taller than the height taken at 600×400.
  w.resize(600, 500);  // a resize while collapsed is remembered, but collapses again
  EXPECT_EQ(w.ClientHeight(), 0);
  w.HideBackground1->trigger();
  EXPECT_EQ(w.HideBackground1->text(), "Ocultar &Fondo");
  EXPECT_EQ(w.ClientHeight(), w.SavedHeight());
  EXPECT_GT(w.ClientHeight(), height);
}

TEST_F(MainWindowTest, PicturesOnWithABitmapChosen) {
  TFBrennic20& w = Start();
  // Without zendra33.bmp in the program directory, pictures start off and DirBitmaps holds the
  // kNoBitmaps marker.
  ASSERT_FALSE(w.BitMaps1->isChecked());  // no zendra33.bmp: pictures start off
  ASSERT_EQ(DirBitmaps, kNoBitmaps);
  w.RaceItems[0]->trigger();
  TFFichaBase* sheet = w.RaceWindow(0);
  EXPECT_TRUE(sheet->ImageNave->isHidden());
  TTempDir pictures;
  WriteBitmap(pictures.File("ZENDRA1.BMP"));
  // The queued answer is a file inside another directory. The check on the next lines is that its
  // directory, not the file, becomes DirBitmaps and the PATHS/BitMaps value.
  dialogs.answers.push_back(Q(pictures.File("ZENDRA1.BMP")));
  w.BitMaps1->trigger();
  EXPECT_TRUE(w.BitMaps1->isChecked());
  EXPECT_EQ(DirBitmaps, Q(pictures.Path()));
  EXPECT_EQ(Ini("BitMaps"), Q(pictures.Path()));
  EXPECT_FALSE(sheet->ImageNave->isHidden());
  EXPECT_TRUE(sheet->ImageNave->HasPicture());  // hull 1 has picture 1
  EXPECT_TRUE(sheet->Label19->isHidden());
  // Choosing a file elsewhere does not move the current directory away from the program directory.
  EXPECT_EQ(QDir::currentPath(), QDir(Q(program.Path())).canonicalPath());
}

TEST_F(MainWindowTest, PicturesOnWithANonBitmapFile) {
  TFBrennic20& w = Start();
  const QString before = Ini("BitMaps");
  w.RaceItems[0]->trigger();
  // The data set's HULLSPEC.DAT is chosen as a file that is not a bitmap. Pictures stay off and
  // the ini keeps its previous value.
  dialogs.answers.push_back(Q(program.File("HULLSPEC.DAT")));
  w.BitMaps1->trigger();
  EXPECT_FALSE(w.BitMaps1->isChecked());
  EXPECT_EQ(DirBitmaps, kNoBitmaps);
  EXPECT_EQ(Ini("BitMaps"), before);
  EXPECT_TRUE(w.RaceWindow(0)->ImageNave->isHidden());
}

TEST_F(MainWindowTest, PicturesOnWithTheDialogCancelled) {
  TFBrennic20& w = Start();
  // A nullopt answer stands for the dialog being cancelled. Pictures still turn on, using the
  // program directory, and that directory is what gets written.
  dialogs.answers.push_back(std::nullopt);
  w.BitMaps1->trigger();
  EXPECT_TRUE(w.BitMaps1->isChecked());
  EXPECT_EQ(QDir(DirBitmaps).canonicalPath(), QDir(Q(program.Path())).canonicalPath());
  EXPECT_EQ(Ini("BitMaps"), DirBitmaps);
}

TEST_F(MainWindowTest, PicturesOffAndOnAgainAsksAgain) {
  // A zendra33.bmp in the program directory turns pictures on from the start, using that
  // directory.
  WriteBitmap(program.File("zendra33.bmp"));
  TFBrennic20& w = Start();
  ASSERT_TRUE(w.BitMaps1->isChecked());
  EXPECT_EQ(DirBitmaps, Q(program.Path()));
  w.RaceItems[0]->trigger();
  EXPECT_FALSE(w.RaceWindow(0)->ImageNave->isHidden());
  const QString before = Ini("BitMaps");
  w.BitMaps1->trigger();
  EXPECT_FALSE(w.BitMaps1->isChecked());
  EXPECT_EQ(DirBitmaps, kNoBitmaps);
  EXPECT_EQ(Ini("BitMaps"), before);  // the marker is never written
  EXPECT_TRUE(w.RaceWindow(0)->ImageNave->isHidden());
  // Turning pictures off asks nothing. Only turning them on again opens the file request, one of
  // them.
  EXPECT_TRUE(dialogs.requests.empty());
  w.BitMaps1->trigger();
  EXPECT_EQ(dialogs.requests.size(), 1u);
}

TEST_F(MainWindowTest, PinItemsSetPinnedAndHideOnUncheck) {
  TFBrennic20& w = Start();
  QAction* items[] = {w.Engines1, w.Beams1, w.Torpedoes1, w.Fighters1};
  // Kinds are walked by index in the same order as the four items. For each one, a first trigger
  // pins the window and a second unpins it.
  for (int kind = 0; kind < kInfoKinds; ++kind) {
    TFInfoTec* info = w.InfoWindow(static_cast<TInfoKind>(kind));
    items[kind]->trigger();
    EXPECT_TRUE(info->Pinned());
    EXPECT_FALSE(info->isVisible());  // pinning shows nothing by itself
    info->Show(false);
    items[kind]->trigger();
    EXPECT_FALSE(info->Pinned());
    EXPECT_FALSE(info->isVisible());
  }
}

TEST_F(MainWindowTest, NuevaListaRefreshesTheOpenRaceWindows) {
  TFBrennic20& w = Start();
  w.RaceItems[1]->trigger();
  TFFichaBase* sheet = w.RaceWindow(1);
  // On race 1's sheet, this button moves to "Hull 4". This makes the reset to the catalogue's
  // first hull after Nueva Lista visible.
  sheet->SpeedButton1->click();
  ASSERT_EQ(sheet->LShipName->text().trimmed(), "Hull 4");
  dialogs.answers.push_back(Q(program.File("HULLSPEC.DAT")));
  w.NewList1->trigger();
  ASSERT_TRUE(w.DataLoaded());
  EXPECT_EQ(sheet->LShipName->text().trimmed(), "Hull 3");  // the new catalogue's first hull
}

// A failed Nueva Lista leaves nothing of the released data set on screen: an open sheet
// shows what a sheet created without a data set shows, the pinned window hides, and the
// sheet's copy and its hull table say that no data set is loaded.
TEST_F(MainWindowTest, AFailedNuevaListaLeavesNothingOfTheReleasedDataSet) {
  TFBrennic20& w = Start();
  w.RaceItems[0]->trigger();
  TFFichaBase* sheet = w.RaceWindow(0);
  // The setup builds state that a failed load must undo: a hull with beams, an open hull table,
  // and the engine window pinned and shown.
  sheet->SpeedButton1->click();  // a hull with beams
  THullTableWindow* table = ShowHullTable(sheet);
  w.Engines1->trigger();
  sheet->SpinEFuel->setValue(1);  // the recomputation shows the pinned engine window
  TFInfoTec* engines = w.InfoWindow(TInfoKind::Engine);
  ASSERT_TRUE(engines->isVisible());
  ASSERT_TRUE(sheet->EBeams->isVisibleTo(sheet));

  TTempDir empty;
  // A file path inside an empty temporary directory, so loading fails, with DataMessageText(2) as
  // the one warning.
  dialogs.answers.push_back(Q(empty.File("HULLSPEC.DAT")));
  w.NewList1->trigger();
  ASSERT_FALSE(w.DataLoaded());
  EXPECT_EQ(dialogs.warnings, QStringList({DataMessageText(2)}));

  // The sheet is compared label by label and box by box, matched by object name, with a sheet
  // built without a data set.
  const TFFFeds fresh;  // a sheet created without a data set
  const QStringList pictureCaptions = {"Label19", "Label20", "Label21",
                                       "Label22", "Label23", "Label24"};
  for (const TLabel* label : sheet->findChildren<TLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString());
    const auto* design = fresh.findChild<TLabel*>(label->objectName());
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(label->text(), design->text());
    // The pictures' captions follow the pictures option, not the data set.
    if (pictureCaptions.contains(label->objectName())) continue;
    EXPECT_EQ(label->isVisibleTo(sheet), design->isVisibleTo(&fresh));
  }
  for (const TSpinEdit* box : sheet->findChildren<TSpinEdit*>()) {
    SCOPED_TRACE(box->objectName().toStdString());
    const auto* design = fresh.findChild<TSpinEdit*>(box->objectName());
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(box->value(), design->value());
    EXPECT_EQ(box->maximum(), design->maximum());
    EXPECT_EQ(box->isVisibleTo(sheet), design->isVisibleTo(&fresh));
  }
  // The beam and launcher counts read "0" and are hidden.
  for (const QLineEdit* count : {sheet->EBeams, sheet->ETorps}) {
    EXPECT_EQ(count->text(), "0");
    EXPECT_FALSE(count->isVisibleTo(sheet));
  }
  EXPECT_EQ(sheet->TotalMC, 0);
  EXPECT_FALSE(sheet->ImageNave->HasPicture());
  EXPECT_FALSE(engines->isVisible());
  EXPECT_TRUE(engines->Pinned());  // the menu's mark stays; the window returns with data

  // Putting known text on the clipboard first proves that the copy action wrote the no-data text
  // with its newline.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  sheet->findChild<QAction*>("CopySheet")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), NoDataText() + "\n");
  // The hull table is left with no rows and shows the same no-data notice.
  EXPECT_EQ(table->Table->model()->rowCount(), 0);
  EXPECT_TRUE(table->Notice->isVisibleTo(table));
  EXPECT_EQ(table->Notice->text(), NoDataText());
}

}  // namespace
