// Where brennic.ini is kept: beside the program where that file can be written, else in
// the user's configuration directory; and a start-up that goes on when neither can be
// written. A directory that cannot be written is made so by its path (under a regular
// file, or holding a directory in brennic.ini's place), which stops the superuser too.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <memory>

#include "FakeDialogs.h"
#include "Fixture.h"
#include "catalogues/UCatalogues.h"
#include "sheet/URbase.h"
#include "shell/UBrennic20.h"
#include "shell/UIniFile.h"
#include "shell/UIniPlace.h"

namespace {

namespace fs = std::filesystem;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

TBytes Bytes(const std::string& text) {
  return TBytes(text.begin(), text.end());
}

TEST(IniPlace, BesideTheProgramWhereItCanBeWrittenElseInTheConfigurationDirectory) {
  struct Case {
    const char* name;
    std::string programDir;  // relative to a fresh directory holding "program/",
    std::string configDir;   // "program/brennic.ini" (a file) and "plain" (a file)
    std::string expected;    // relative, or empty for the configuration's place
    bool configCreated;
  };
  const Case cases[] = {
      {"writable program directory", "program", "home/config", "program/brennic.ini", false},
      {"program directory under a regular file", "plain/program", "home/config", "", true},
      {"program directory missing", "missing", "home/config", "", true},
      {"directory in brennic.ini's place", "blocked", "home/config", "", true},
      {"no configuration directory known", "plain/program", "", "plain/program/brennic.ini", false},
      {"neither can be written", "plain/program", "plain/config", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTempDir root;
    fs::create_directory(root.File("program"));
    root.Write("program/brennic.ini", Bytes("[PATHS]\n"));
    root.Write("plain", Bytes("a regular file"));
    fs::create_directories(root.File("blocked/brennic.ini"));
    const QString configDir = c.configDir.empty() ? QString() : Q(root.File(c.configDir));
    const QString expected =
        c.expected.empty() ? configDir + "/brennic.ini" : Q(root.File(c.expected));
    EXPECT_EQ(IniFilePath(Q(root.File(c.programDir)), configDir), expected);
    EXPECT_EQ(!c.configDir.empty() && fs::is_directory(root.File(c.configDir)), c.configCreated);
  }
}

TEST(IniPlace, AnInstalledCopyNeverKeepsItsSettingsBesideTheProgram) {
  TTempDir root;
  fs::create_directory(root.File("program"));
  root.Write("program/brennic.ini", Bytes("[PATHS]\n"));
  const QString program = Q(root.File("program"));
  EXPECT_FALSE(IsInstalledCopy(program));
  root.Write(std::string("program/") + kInstalledMark, Bytes("installed"));
  EXPECT_TRUE(IsInstalledCopy(program));
  const QString configDir = Q(root.File("home/config"));
  EXPECT_EQ(IniFilePath(program, configDir), configDir + "/brennic.ini");
  EXPECT_TRUE(QFileInfo(configDir).isDir());
  EXPECT_EQ(IniFilePath(program, QString()), QString());  // no place known: none is used
}

TEST(IniPlace, CanWriteFileWantsAWritableDirectoryAndARegularFile) {
  TTempDir root;
  root.Write("plain", Bytes("a regular file"));
  fs::create_directory(root.File("dir"));
  EXPECT_TRUE(CanWriteFile(Q(root.File("new.ini"))));
  EXPECT_TRUE(CanWriteFile(Q(root.File("plain"))));
  EXPECT_FALSE(CanWriteFile(Q(root.File("dir"))));
  EXPECT_FALSE(CanWriteFile(Q(root.File("plain/new.ini"))));
  EXPECT_FALSE(CanWriteFile(Q(root.File("missing/new.ini"))));
}

// The real start-up with a program directory that holds a data set.
class SettingsPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startDir = QDir::currentPath();
    NewProgramDir();
    root.Write("plain", Bytes("a regular file"));
  }
  void TearDown() override { QDir::setCurrent(startDir); }

  void NewProgramDir() {
    program = std::make_unique<TTempDir>();
    WriteSmallDataSet(*program);
  }
  // Makes the program directory's brennic.ini impossible to create: a directory in its place.
  void BlockProgramIni() { fs::create_directory(program->File("brennic.ini")); }
  static QString Ini(const QString& file, const QString& key) {
    return TIniFile(file).ReadString("PATHS", key, "<none>");
  }

  QString startDir;
  TTempDir root;
  std::unique_ptr<TTempDir> program;
  TFakeDialogs dialogs;
};

TEST_F(SettingsPlaceTest, FirstRunKeepsItsSettingsWhereTheyCanBeWritten) {
  struct Case {
    const char* name;
    bool programWritable;
    bool configWritable;
    bool installed;  // the program directory carries the install's mark
  };
  const Case cases[] = {{"program directory writable", true, true, false},
                        {"program directory not writable", false, true, false},
                        {"neither writable", false, false, false},
                        {"installed copy, program directory writable", true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewProgramDir();
    const QString programDir = Q(program->Path());
    if (!c.programWritable) BlockProgramIni();
    if (c.installed) program->Write(kInstalledMark, Bytes("installed"));
    const QString configDir =
        Q(root.File(c.configWritable ? "config-" + std::to_string(&c - cases) : "plain/config"));
    const QString beside = programDir + "/brennic.ini";
    const QString inConfig = configDir + "/brennic.ini";
    dialogs.errors.clear();
    dialogs.warnings.clear();

    TFBrennic20 window(programDir, configDir);
    const bool besideUsed = c.programWritable && !c.installed;
    const QString used = besideUsed ? beside : inConfig;
    EXPECT_EQ(window.IniFileName(), used);
    if (c.configWritable) {
      EXPECT_TRUE(dialogs.errors.isEmpty());
      for (const char* key : {"BaseDir", "DirData", "BitMaps"})
        EXPECT_EQ(Ini(used, key), programDir);
    } else {
      EXPECT_EQ(dialogs.errors, QStringList{"Unable to write to " + inConfig});
    }
    // The place not used is left alone: no configuration directory, no file beside.
    EXPECT_EQ(QDir(configDir).exists(), !besideUsed && c.configWritable);
    EXPECT_EQ(QFileInfo(beside).isFile(), besideUsed);
    // Whatever happened to the settings, the sample files are loaded and work.
    EXPECT_TRUE(window.DataLoaded());
    EXPECT_TRUE(CataloguesAlive());
    window.RaceItems[0]->trigger();
    EXPECT_NE(window.RaceWindow(0), nullptr);
    EXPECT_TRUE(dialogs.warnings.isEmpty());
  }
}

TEST_F(SettingsPlaceTest, LaterStartsReadAndWriteTheConfigurationDirectory) {
  BlockProgramIni();
  TTempDir data;
  WriteSmallDataSet(data);
  const QString configDir = Q(root.File("config"));
  QDir().mkpath(configDir);
  const QString ini = configDir + "/brennic.ini";
  const std::string text = "[PATHS]\nBaseDir=/first\nDirData=" + data.Path() + "\nBitMaps=\n";
  root.Write("config/brennic.ini", Bytes(text));

  TFBrennic20 window(Q(program->Path()), configDir);
  EXPECT_TRUE(window.DataLoaded());
  EXPECT_EQ(window.DataDir(), Q(data.Path()));
  EXPECT_EQ(root.Read("config/brennic.ini"), Bytes(text));  // nothing written at start-up
  dialogs.answers.push_back(Q(program->File("HULLSPEC.DAT")));
  window.NewList1->trigger();
  EXPECT_EQ(Ini(ini, "DirData"), Q(program->Path()));
  EXPECT_TRUE(fs::is_directory(program->File("brennic.ini")));
  EXPECT_TRUE(dialogs.errors.isEmpty());
  EXPECT_TRUE(dialogs.warnings.isEmpty());
}

}  // namespace
