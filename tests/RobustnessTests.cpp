// Damaged and hostile input through the real start-up path: every data file missing,
// empty, cut short, overlong or replaced by a directory; extreme values; bad pictures;
// and proof that nothing but brennic.ini is ever written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <map>

#include "FakeDialogs.h"
#include "Fixture.h"
#include "catalogues/UCatalogues.h"
#include "sheet/Generica.h"
#include "sheet/URbase.h"
#include "shell/UBrennic20.h"
#include "shell/UDataSet.h"
#include "shell/UIniFile.h"
#include "widgets/UBitmap.h"

namespace {

namespace fs = std::filesystem;

// Opens every race window and works every control of each sheet.
void UseEverything(TFBrennic20& window) {
  // Every race window is opened before any is worked, so each sheet is used while all the others
  // exist; a race whose window was not created is skipped.
  for (int race = 0; race < kRaceCount; ++race) window.RaceItems[race]->trigger();
  for (int race = 0; race < kRaceCount; ++race) {
    TFFichaBase* sheet = window.RaceWindow(race);
    if (sheet == nullptr) continue;
    // SpeedButton1 is the button GoTo clicks to step to another hull, so the rest of the sheet is
    // worked after three hull steps.
    for (int i = 0; i < 3; ++i) sheet->SpeedButton1->click();
    sheet->SpeedButton2->click();
    sheet->SpinLevHul->stepUp();
    sheet->SpinLevHul->stepDown();
    sheet->SpinLevEng->stepUp();
    sheet->SpinLevBeam->stepDown();
    sheet->SpinLevTorp->stepUp();
    // Counts of 99 and then a torpedo count of 0 push the sheet to both ends, with fuel, cargo and
    // fighters changed between them.
    sheet->EBeams->setText("99");
    sheet->ETorps->setText("99");
    sheet->SpinEFuel->setValue(5);
    sheet->SpinECargo->setValue(5);
    sheet->SpinFighTorps->setValue(5);
    sheet->ETorps->setText("0");
    sheet->LEngineNameClick();
    sheet->LBeamNameClick();
    sheet->LTorpNameClick();
    sheet->LFighTorpClick();
    // Activation is sent straight to the sheet, since activation is what fills it, without waiting
    // for a window manager.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(sheet, &activate);
  }
}

class RobustnessTest : public ::testing::Test {
 protected:
  // The configuration points at the temporary data and picture directories, keeps a BaseDir that
  // does not exist and sets a colour, all in CRLF lines; the last test checks that BaseDir and
  // Back survive.
  void SetUp() override {
    WriteSmallDataSet(data);
    program.Write("brennic.ini",
                  Bytes("[PATHS]\r\nBaseDir=C:\\OLD\\PLACE\r\nDirData=" + data.Path() +
                        "\r\nBitMaps=" + pictures.Path() + "\r\n[COLOURS]\r\nBack=Black\r\n"));
  }

  TTempDir program, data, pictures;
  TFakeDialogs dialogs;
};

enum class Damage { Missing, Empty, OneByte, Truncated, Overlong, Directory };

TEST_F(RobustnessTest, EveryFileDamagedEveryWay) {
  const std::pair<Damage, const char*> damages[] = {
      {Damage::Missing, "missing"},   {Damage::Empty, "empty"},
      {Damage::OneByte, "one byte"},  {Damage::Truncated, "truncated"},
      {Damage::Overlong, "overlong"}, {Damage::Directory, "directory"}};
  // Each data file is damaged in each of the six ways in turn, and is put back intact before the
  // next case.
  for (std::string_view name : kDataFiles) {
    const std::string file(name);
    const TBytes intact = data.Read(file);
    for (const auto& [damage, label] : damages) {
      SCOPED_TRACE(file + " " + label);
      // Removing first clears both a file and a directory left by the Directory case.
      fs::remove_all(data.File(file));
      TBytes bytes = intact;
      switch (damage) {
        case Damage::Missing:
          break;
        case Damage::Empty:
          bytes.clear();
          break;
        case Damage::OneByte:
          bytes.resize(1);
          break;
        case Damage::Truncated:
          // Half the size plus seven bytes: a 1000-byte file keeps 507.
          bytes.resize(bytes.size() / 2 + 7);
          break;
        case Damage::Overlong:
          // One MiB of 0x41 bytes is appended after the intact content.
          bytes.resize(bytes.size() + (1 << 20), 0x41);
          break;
        case Damage::Directory:
          fs::create_directory(data.File(file));
          break;
      }
      // Missing leaves nothing and Directory leaves the directory made above, so only the other
      // four write bytes.
      if (damage != Damage::Missing && damage != Damage::Directory) data.Write(file, bytes);

      // Warnings are cleared so that each case compares only its own messages.
      dialogs.warnings.clear();
      {
        TFBrennic20 window(Q(program.Path()));
        // A missing file, or a directory in place of a file that must be opened, leaves no
        // data set; TRUEHULL.DAT is only read, and an unreadable one has empty slots.
        const bool unusable =
            damage == Damage::Missing || (damage == Damage::Directory && file != "TRUEHULL.DAT");
        EXPECT_EQ(window.DataLoaded(), !unusable);
        QStringList expected;
        // A directory in a required file's place adds a not-found message before the general
        // data-set message.
        if (damage == Damage::Directory && unusable) {
          expected << Q(data.File(file) + " not Found\r\nChange to another directory");
        }
        if (unusable) expected << DataMessageText(1, Q(data.Path()));
        EXPECT_EQ(dialogs.warnings, expected);
        UseEverything(window);
      }
      // With the window destroyed at the end of the block, none of the four catalogue globals may
      // remain loaded, whatever the damage.
      EXPECT_FALSE(HullSpecs || BeamSpecs || TorpSpecs || EngSpecs);
      fs::remove_all(data.File(file));
      data.Write(file, intact);
    }
  }
}

TEST_F(RobustnessTest, ExtremeValuesEverywhere) {
  // Every pair of bytes becomes 0xFF 0x7F, then 0x00 0x80: read low byte first, that is 32767 and
  // -32768. An odd last byte is left as it was, each file keeps its length, and loading must still
  // succeed.
  const std::pair<std::uint8_t, std::uint8_t> patterns[] = {{0xFF, 0x7F}, {0x00, 0x80}};
  for (const auto& [low, high] : patterns) {
    for (std::string_view name : kDataFiles) {
      TBytes bytes = data.Read(std::string(name));
      for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        bytes[i] = low;
        bytes[i + 1] = high;
      }
      data.Write(std::string(name), bytes);
    }
    TFBrennic20 window(Q(program.Path()));
    EXPECT_TRUE(window.DataLoaded());
    UseEverything(window);
  }
  // Slots pointing far past HULLSPEC.DAT, negative slots.
  data.Write("TRUEHULL.DAT", TrueHull({{200, -5, 32767, 1}, {-32768, 7}}));
  TFBrennic20 window(Q(program.Path()));
  ASSERT_TRUE(window.DataLoaded());
  // Race 0's first slot, 200, names no hull that was written, so the name field holds 30 zero
  // characters and HM shows 0.
  window.RaceItems[0]->trigger();
  TFFichaBase* sheet = window.RaceWindow(0);
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));             // its activation fills it
  EXPECT_EQ(sheet->LShipName->text(), QString(30, QChar(0)));  // hull 200: nothing to read
  EXPECT_EQ(sheet->HM->text(), "0");
  UseEverything(window);
}

TEST_F(RobustnessTest, BadPicturesShowPlaceholders) {
  QImage star(8, 8, QImage::Format_RGB32);
  star.fill(Qt::white);
  ASSERT_TRUE(star.save(Q(pictures.File("zendra33.bmp")), "BMP"));
  ASSERT_TRUE(star.save(Q(pictures.File("ZENDRA1.BMP")), "BMP"));
  pictures.Write("ZENDRA3BACK.BMP", Bytes("not a picture at all"));
  TBytes cut = pictures.Read("ZENDRA1.BMP");
  cut.resize(60);
  pictures.Write("zendra22.bmp", cut);  // race picture cut short
  // A logo whose header claims 100000 x 100000 pixels.
  TBytes huge = pictures.Read("ZENDRA1.BMP");
  // Bytes 18 and 22 of a BMP header hold width and height as 32-bit little-endian numbers; A0 86
  // 01 00 is 0x000186A0, which is 100000.
  for (int offset : {18, 22}) {
    huge[offset] = 0xA0, huge[offset + 1] = 0x86, huge[offset + 2] = 0x01, huge[offset + 3] = 0;
  }
  pictures.Write("zendra21.bmp", huge);
  fs::create_directory(pictures.File("ZENDRA2.BMP"));

  // A file that is not a picture, one cut to 60 bytes, the oversized header, a directory and a
  // missing file must each give a null image and be judged unreadable.
  for (const char* name :
       {"ZENDRA3BACK.BMP", "zendra22.bmp", "zendra21.bmp", "ZENDRA2.BMP", "nothing.bmp"}) {
    EXPECT_TRUE(LoadBitmap(Q(pictures.File(name))).isNull()) << name;
    EXPECT_FALSE(BitmapReadable(Q(pictures.File(name)))) << name;  // judged without decoding
  }
  // The picture saved as ZENDRA1.BMP is found under a lower-case name, so the lookup ignores case.
  EXPECT_FALSE(LoadBitmap(Q(pictures.File("zendra1.bmp"))).isNull());  // other case
  EXPECT_TRUE(BitmapReadable(Q(pictures.File("zendra1.bmp"))));

  TFBrennic20 window(Q(program.Path()));
  ASSERT_TRUE(window.BitMaps1->isChecked());
  window.RaceItems[0]->trigger();
  TFFichaBase* sheet = window.RaceWindow(0);
  // The background, the race picture and the logo all fail, so the race picture and logo are
  // hidden, with Label21 and Label24 shown instead; the ship picture loads, so Label19 stays
  // hidden.
  EXPECT_FALSE(sheet->ImagenFondo->HasPicture());
  EXPECT_TRUE(sheet->ImagenRaza->isHidden());
  EXPECT_FALSE(sheet->Label21->isHidden());
  EXPECT_TRUE(sheet->ImagenLogo->isHidden());
  EXPECT_FALSE(sheet->Label24->isHidden());
  EXPECT_TRUE(sheet->ImageNave->HasPicture());  // hull 1, picture 1
  EXPECT_TRUE(sheet->Label19->isHidden());
  sheet->SpeedButton1->click();  // hull 2: a directory in place of its picture
  EXPECT_FALSE(sheet->Label19->isHidden());
  EXPECT_TRUE(sheet->ImageNave->Transparent());
  UseEverything(window);
}

// The data set sits in the program directory, and brennic.ini is removed so that it must be
// created.
TEST_F(RobustnessTest, ProgramDirectoryThatCannotBeWritten) {
  WriteSmallDataSet(program);
  fs::remove(program.File("brennic.ini"));
  if (::geteuid() == 0) {
    // Permissions do not stop the superuser: a directory in the configuration's place does.
    fs::create_directory(program.File("brennic.ini"));
  } else {
    // Read and search only: the directory can be listed, but nothing can be created in it.
    fs::permissions(program.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  }
  TFBrennic20 window(Q(program.Path()));  // and no configuration directory to fall back on
  // Failing to write the configuration gives exactly one error and no warning, yet data still
  // loads and every race window opens.
  EXPECT_EQ(dialogs.errors, QStringList{"Unable to write to " + Q(program.File("brennic.ini"))});
  EXPECT_TRUE(dialogs.warnings.isEmpty());
  EXPECT_TRUE(window.DataLoaded());
  UseEverything(window);
  EXPECT_TRUE(dialogs.warnings.isEmpty());
  for (int race = 0; race < kRaceCount; ++race) EXPECT_NE(window.RaceWindow(race), nullptr);
}

// Content and modification time of every file under dir.
std::map<std::string, std::pair<TBytes, fs::file_time_type>> Snapshot(const std::string& dir) {
  std::map<std::string, std::pair<TBytes, fs::file_time_type>> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // Directories and other entries that are not regular files are skipped, so only files are
    // compared, by content and modification time.
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    files[entry.path().string()] = {
        TBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()),
        entry.last_write_time()};
  }
  return files;
}

TEST_F(RobustnessTest, NothingButTheConfigurationIsWritten) {
  // The pictures exist before the snapshots, so reading them falls under the check that nothing in
  // the pictures directory changes.
  QImage star(8, 8, QImage::Format_RGB32);
  star.fill(Qt::white);
  for (const char* name : {"zendra33.bmp", "ZENDRA1.BMP", "zendra22.bmp", "ZENDRA3BACK.BMP"}) {
    ASSERT_TRUE(star.save(Q(pictures.File(name)), "BMP"));
  }
  const auto dataBefore = Snapshot(data.Path());
  const auto picturesBefore = Snapshot(pictures.Path());
  const auto programBefore = Snapshot(program.Path());
  {
    TFBrennic20 window(Q(program.Path()));
    ASSERT_TRUE(window.DataLoaded());
    // Queued answers feed the fake dialogs: the new-list command is given a data file, and turning
    // pictures back on is given a file in the pictures directory.
    dialogs.answers.push_back(Q(data.File("HULLSPEC.DAT")));
    window.NewList1->trigger();
    UseEverything(window);
    window.BitMaps1->trigger();  // off
    dialogs.answers.push_back(Q(pictures.File("ZENDRA1.BMP")));
    window.BitMaps1->trigger();  // on, with the directory chosen again
    window.Exit1->trigger();
  }
  EXPECT_EQ(Snapshot(data.Path()), dataBefore);
  EXPECT_EQ(Snapshot(pictures.Path()), picturesBefore);
  auto programAfter = Snapshot(program.Path());
  // The program directory gains and loses no file, brennic.ini is among its files, and the values
  // set in SetUp are kept.
  ASSERT_EQ(programAfter.size(), programBefore.size());
  ASSERT_EQ(programAfter.count(program.File("brennic.ini")), 1u);
  const QString ini = Q(program.File("brennic.ini"));
  EXPECT_EQ(TIniFile(ini).ReadString("COLOURS", "Back", ""), "Black");
  EXPECT_EQ(TIniFile(ini).ReadString("PATHS", "BaseDir", ""), "C:\\OLD\\PLACE");
}

}  // namespace
