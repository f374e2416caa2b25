// brennic.ini: verbatim values, foreign content kept, atomic writes, failed writes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <filesystem>

#include "Fixture.h"
#include "shell/UIniFile.h"

namespace {

// Copies each byte read back from disk into one char, so the tests can search the file's raw text
// with find.
std::string Text(const TBytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}
// Reading a file that does not exist yet returns whatever default the caller passes, empty or not;
// only the first WriteString creates the file, which is checked by finding the key in its bytes.
TEST(IniFile, MissingFileReadsDefaultsAndFirstWriteCreatesIt) {
  TTempDir dir;
  TIniFile ini(QString::fromStdString(dir.File("brennic.ini")));
  EXPECT_EQ(ini.ReadString("PATHS", "BaseDir", ""), "");
  EXPECT_EQ(ini.ReadString("PATHS", "BaseDir", "x"), "x");
  ini.WriteString("PATHS", "DirData", "/games/zendra");
  EXPECT_EQ(ini.ReadString("PATHS", "DirData", ""), "/games/zendra");
  EXPECT_NE(Text(dir.Read("brennic.ini")).find("DirData"), std::string::npos);
}

TEST(IniFile, ForeignContentCrLfAndBackslashesSurviveAWrite) {
  TTempDir dir;
  // CR-LF line ends, a comment line, a section the program never asks for and an extra key must
  // all survive a rewrite of PATHS, and backslashes in values are read back as written.
  dir.Write("brennic.ini", Bytes("; kept comment\r\n[OTHER]\r\nColour=Blue\r\n\r\n[PATHS]\r\n"
                                 "BitMaps=C:\\GAMES\\BMP\r\nExtra=1\r\n"));
  TIniFile ini(QString::fromStdString(dir.File("brennic.ini")));
  EXPECT_EQ(ini.ReadString("PATHS", "BitMaps", ""), "C:\\GAMES\\BMP");
  ini.WriteString("PATHS", "DirData", "D:\\DATA\\");
  EXPECT_EQ(ini.ReadString("PATHS", "DirData", ""), "D:\\DATA\\");
  EXPECT_EQ(ini.ReadString("PATHS", "BitMaps", ""), "C:\\GAMES\\BMP");
  EXPECT_EQ(ini.ReadString("PATHS", "Extra", ""), "1");
  EXPECT_EQ(ini.ReadString("OTHER", "Colour", ""), "Blue");
  EXPECT_NE(Text(dir.Read("brennic.ini")).find("; kept comment"), std::string::npos);
}

TEST(IniFile, LinesAreWrittenAsKeyEqualsValueAlsoOverAFileWrittenByHand) {
  TTempDir dir;
  // A hand-written line with spaces around the equals sign is rewritten without them, so no " ="
  // may remain anywhere in the file.
  dir.Write("brennic.ini", Bytes("[PATHS]\r\nBaseDir = C:\\GAMES\r\n"));
  TIniFile ini(QString::fromStdString(dir.File("brennic.ini")));
  ini.WriteString("PATHS", "DirData", "/data");
  const std::string text = Text(dir.Read("brennic.ini"));
  EXPECT_NE(text.find("BaseDir=C:\\GAMES"), std::string::npos) << text;
  EXPECT_NE(text.find("DirData=/data"), std::string::npos) << text;
  EXPECT_EQ(text.find(" ="), std::string::npos) << text;
}

// Reads are served from the last parse while the file is unchanged; each kind of change
// by another writer is still read at once.
TEST(IniFile, EveryReadSeesTheFileAsItIsNow) {
  TTempDir dir;
  const QString path = QString::fromStdString(dir.File("brennic.ini"));
  dir.Write("brennic.ini", Bytes("[OPTIONS]\nLanguage=es\n"));
  // Declared const to show that reads work on a const object while still noticing changes on disk.
  const TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("OPTIONS", "Language", ""), "es");
  EXPECT_EQ(ini.ReadString("OPTIONS", "Language", ""), "es");

  // A second TIniFile on the same path stands for another writer; the first object must see its
  // value on the next read.
  TIniFile(path).WriteString("OPTIONS", "Language", "en");  // another copy's write
  EXPECT_EQ(ini.ReadString("OPTIONS", "Language", ""), "en");

  dir.Write("brennic.ini", Bytes("[OPTIONS]\nLanguage=auto\n"));  // in place, longer
  EXPECT_EQ(ini.ReadString("OPTIONS", "Language", ""), "auto");

  // In place with the same size: told apart by its modification time.
  dir.Write("brennic.ini", Bytes("[OPTIONS]\nLanguage=xxxx\n"));
  // The old and new contents have the same byte count, so size cannot show the change; UTIME_OMIT
  // keeps the access time, and only the modification time is moved to a fixed value apart from the
  // write's own.
  const timespec later[2] = {{0, UTIME_OMIT}, {4102444800, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, dir.File("brennic.ini").c_str(), later, 0), 0);
  EXPECT_EQ(ini.ReadString("OPTIONS", "Language", ""), "xxxx");

  // Once the file is gone, the default must come back rather than the last parsed value, and a
  // recreated file is read afresh.
  std::filesystem::remove(dir.File("brennic.ini"));
  EXPECT_EQ(ini.ReadString("OPTIONS", "Language", "gone"), "gone");
  dir.Write("brennic.ini", Bytes("[OPTIONS]\nLanguage=es\n"));
  EXPECT_EQ(ini.ReadString("OPTIONS", "Language", ""), "es");
}

TEST(IniFile, FailedWriteRaisesUnableToWriteAndLeavesNoTemporaryFile) {
  TTempDir dir;
  std::filesystem::create_directory(dir.File("brennic.ini"));  // cannot be replaced by a file
  const QString path = QString::fromStdString(dir.File("brennic.ini"));
  TIniFile ini(path);
  try {
    ini.WriteString("PATHS", "BaseDir", "/x");
    FAIL() << "no error raised";
  } catch (const EIniWriteError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.toStdString());
  }
  // Only the directory blocking the path may remain, so a count of one shows the failed write left
  // no temporary file.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

}  // namespace
