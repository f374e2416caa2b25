// The main window's start-up sequence and the Archivo menu's Nueva Lista and Salir,
// driven through the real window with dialogs that answer at once.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <filesystem>

#include "FakeDialogs.h"
#include "Fixture.h"
#include "catalogues/UCatalogues.h"
#include "sheet/Generica.h"
#include "shell/UBrennic20.h"
#include "shell/UIniFile.h"

namespace {

// Each test gets its own temporary program and data directories and a fresh set of fake dialogs.
// The tests read back the dialogs' recorded warnings, errors and requests, and queue file answers
// for them.
class StartUpTest : public ::testing::Test {
 protected:
  QString Ini(const QString& key) {
    return TIniFile(Q(program.File("brennic.ini"))).ReadString("PATHS", key, "<none>");
  }
  // BaseDir is always /first here. An empty dataDir writes an empty DirData, which the window
  // takes to mean the directory it was started in.
  void Configure(const std::string& dataDir, const std::string& bitmaps = "") {
    program.Write("brennic.ini", Bytes("[PATHS]\nBaseDir=/first\nDirData=" + dataDir +
                                       "\nBitMaps=" + bitmaps + "\n"));
  }

  TTempDir program;
  TTempDir data;
  TFakeDialogs dialogs;
};

// Codes 1 to 3 have texts and only code 1 embeds the directory; codes outside that range give an
// empty string, and lines end in \r\n.
TEST(DataMessages, TextsByteForByte) {
  EXPECT_EQ(DataMessageText(1, "/d"),
            QString::fromUtf8("No hallé los archivos *.DAT en \r\n/d\r\nSeleccione un nuevo "
                              "directorio con la opción del menú\r\nArchivo/Nueva Lista"));
  EXPECT_EQ(DataMessageText(2),
            "No hay una lista seleccionada.\r\nSeleccione una con Archivo/Nueva Lista\r\n");
  EXPECT_EQ(DataMessageText(3),
            "Archivos *.DAT no encontrados.\r\nSeleccione un nuevo juego de archivos en\r\n"
            "Archivo/Nueva Lista\r\n");
  EXPECT_EQ(DataMessageText(0), "");
  EXPECT_EQ(DataMessageText(4), "");
}

// With no brennic.ini, the constructor stores the program directory under all three keys. It then
// finds no .DAT files there, so it warns exactly once with message 1 naming that directory, and it
// leaves pictures off.
TEST_F(StartUpTest, FirstRunWritesTheProgramDirectoryAndWarnsOfMissingFiles) {
  TFBrennic20 window(Q(program.Path()));
  EXPECT_EQ(Ini("BaseDir"), Q(program.Path()));
  EXPECT_EQ(Ini("DirData"), Q(program.Path()));
  EXPECT_EQ(Ini("BitMaps"), Q(program.Path()));
  EXPECT_FALSE(window.DataLoaded());
  ASSERT_EQ(dialogs.warnings.size(), 1);
  EXPECT_EQ(dialogs.warnings[0], DataMessageText(1, Q(program.Path())));
  EXPECT_TRUE(dialogs.errors.isEmpty());
  EXPECT_EQ(DirBitmaps, kNoBitmaps);  // no zendra33.bmp there
  EXPECT_FALSE(window.BitMaps1->isChecked());
  EXPECT_EQ(window.windowTitle(), "Zendra 3.5 Brennic V2.0 B");
}

// The current directory ends as the program directory, compared in canonical form because the two
// paths may be written differently.
TEST_F(StartUpTest, FirstRunBesideTheSampleFilesLoadsThem) {
  WriteSmallDataSet(program);
  TFBrennic20 window(Q(program.Path()));
  EXPECT_TRUE(window.DataLoaded());
  EXPECT_TRUE(CataloguesAlive());
  EXPECT_TRUE(dialogs.warnings.isEmpty());
  EXPECT_EQ(QDir::currentPath(), QDir(Q(program.Path())).canonicalPath());
}

// A configuration that names its data directory is only read, as the byte-for-byte comparison
// shows. The Nueva Lista dialog is then prepared to open in that directory on HULLSPEC.DAT.
TEST_F(StartUpTest, ConfiguredRunLoadsItsDataDirectoryAndPreparesTheDialog) {
  WriteSmallDataSet(data);
  Configure(data.Path(), "/pictures");
  const TBytes before = program.Read("brennic.ini");
  TFBrennic20 window(Q(program.Path()));
  EXPECT_TRUE(window.DataLoaded());
  EXPECT_EQ(window.DataDir(), Q(data.Path()));
  EXPECT_EQ(program.Read("brennic.ini"), before);  // nothing written
  EXPECT_TRUE(dialogs.warnings.isEmpty());
  EXPECT_EQ(window.OpenLists().title, "Directories");
  EXPECT_EQ(window.OpenLists().initialDir, Q(data.Path()));
  EXPECT_EQ(window.OpenLists().fileName, "HULLSPEC.DAT");
  EXPECT_EQ(window.OpenLists().filter, "List Files (*.DAT *.BMP)");
}

TEST_F(StartUpTest, EmptyDataDirectoryMeansTheDirectoryStartedIn) {
  WriteSmallDataSet(data);
  Configure("");
  QDir::setCurrent(Q(data.Path()));
  TFBrennic20 window(Q(program.Path()));
  EXPECT_TRUE(window.DataLoaded());
  EXPECT_TRUE(dialogs.warnings.isEmpty());
}

// Making brennic.ini a directory makes writing it fail. The failure is reported as a single error
// naming the file, and loading still goes on from the program directory.
TEST_F(StartUpTest, UnwritableConfigurationIsShownOnceAndStartUpGoesOn) {
  WriteSmallDataSet(program);
  std::filesystem::create_directory(program.File("brennic.ini"));
  TFBrennic20 window(Q(program.Path()));  // no configuration directory to fall back on
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_EQ(dialogs.errors[0], "Unable to write to " + Q(program.File("brennic.ini")));
  EXPECT_TRUE(dialogs.warnings.isEmpty());
  EXPECT_TRUE(window.DataLoaded());
  EXPECT_TRUE(CataloguesAlive());
  EXPECT_EQ(window.DataDir(), Q(program.Path()));
}

// Nueva Lista uses only the directory of whichever file the dialog returns. It loads that
// directory, stores it as DirData and puts the current directory back to the program directory.
TEST_F(StartUpTest, NuevaListaConfirmedLoadsTheChosenFilesDirectory) {
  Configure(program.Path());
  TFBrennic20 window(Q(program.Path()));
  ASSERT_FALSE(window.DataLoaded());
  WriteSmallDataSet(data);
  dialogs.answers.push_back(Q(data.File("zendra33.BMP")));  // only the directory counts
  dialogs.warnings.clear();
  window.NewList1->trigger();
  EXPECT_TRUE(window.DataLoaded());
  EXPECT_TRUE(CataloguesAlive());
  EXPECT_EQ(Ini("DirData"), Q(data.Path()));
  EXPECT_TRUE(dialogs.warnings.isEmpty());
  EXPECT_EQ(QDir::currentPath(), QDir(Q(program.Path())).canonicalPath());
}

// A directory without .DAT files releases every catalogue and shows message 2. DirData keeps the
// directory that last loaded.
TEST_F(StartUpTest, NuevaListaIntoAnEmptyDirectoryDropsTheDataSet) {
  WriteSmallDataSet(data);
  Configure(data.Path());
  TFBrennic20 window(Q(program.Path()));
  ASSERT_TRUE(window.DataLoaded());
  TTempDir empty;
  dialogs.answers.push_back(Q(empty.File("HULLSPEC.DAT")));
  window.NewList1->trigger();
  EXPECT_FALSE(window.DataLoaded());
  EXPECT_FALSE(HullSpecs || BeamSpecs || TorpSpecs || EngSpecs);
  EXPECT_EQ(Ini("DirData"), Q(data.Path()));
  ASSERT_EQ(dialogs.warnings.size(), 1);
  EXPECT_EQ(dialogs.warnings[0], DataMessageText(2));
}

// With no answer queued, the dialog counts as cancelled. A loaded window keeps its data and
// offered DirData as the starting directory. A window whose DirData does not exist shows message 2
// and leaves its brennic.ini untouched.
TEST_F(StartUpTest, NuevaListaCancelled) {
  WriteSmallDataSet(data);
  Configure(data.Path());
  TFBrennic20 loaded(Q(program.Path()));
  loaded.NewList1->trigger();  // keeps the data set and rewrites DirData
  EXPECT_TRUE(loaded.DataLoaded());
  EXPECT_TRUE(dialogs.warnings.isEmpty());
  EXPECT_EQ(Ini("DirData"), Q(data.Path()));
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].initialDir, Q(data.Path()));

  TTempDir otherProgram;
  otherProgram.Write("brennic.ini", Bytes("[PATHS]\nBaseDir=/x\nDirData=/nowhere\n"));
  TFBrennic20 empty(Q(otherProgram.Path()));
  const TBytes before = otherProgram.Read("brennic.ini");
  dialogs.warnings.clear();
  empty.NewList1->trigger();
  EXPECT_FALSE(empty.DataLoaded());
  EXPECT_EQ(dialogs.warnings, QStringList{DataMessageText(2)});
  EXPECT_EQ(otherProgram.Read("brennic.ini"), before);
}

// The window is shown first so that isVisible turning false proves Salir closed it; every
// catalogue pointer is null afterwards.
TEST_F(StartUpTest, SalirReleasesTheDataSetAndClosesTheWindow) {
  WriteSmallDataSet(data);
  Configure(data.Path());
  TFBrennic20 window(Q(program.Path()));
  window.show();
  ASSERT_TRUE(CataloguesAlive());
  window.Exit1->trigger();
  EXPECT_FALSE(window.DataLoaded());
  EXPECT_FALSE(HullSpecs || BeamSpecs || TorpSpecs || EngSpecs);
  EXPECT_FALSE(window.isVisible());
}

// The ampersands mark the menu mnemonics, N and S.
TEST_F(StartUpTest, ArchivoMenuCaptions) {
  TFBrennic20 window(Q(program.Path()));
  EXPECT_EQ(window.NewList1->text(), "&Nueva Lista");
  EXPECT_EQ(window.Exit1->text(), "&Salir");
}

}  // namespace
