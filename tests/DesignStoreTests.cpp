// The designs file: saving from a sheet, every field read back, and files that cannot be
// read (damaged, cut short, empty, newer, unreadable) kept aside and never overwritten.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <memory>

#include "DesignPrint.h"
#include "FakeDialogs.h"
#include "SheetFixture.h"
#include "catalogues/UCatalogues.h"
#include "designs/UDesignStore.h"
#include "sheet/Generica.h"
#include "sheet/URaceTable.h"
#include "sheet/URbase.h"
#include "sheet/USheetDesign.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

TDesign Sample(const QString& name) {
  TDesign design;
  design.name = name;
  design.race = 6;
  design.hull = QStringLiteral("Casco «ñ»");
  design.hullNumber = 17;
  design.engine = {QStringLiteral("Motor"), 3};
  design.beam = {QStringLiteral("Cañón"), 0};
  design.torpedo = {QString(), -1};
  design.beams = 4;
  design.launchers = 2;
  design.ordnance = 30;
  design.fuel = 120;
  design.cargo = 15;
  design.note = QStringLiteral("nota \"con\" comillas\ny dos líneas");
  design.created = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::UTC);
  design.changed = QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6, 7), Qt::UTC);
  return design;
}

class DesignStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = QString::fromStdString(dir.File("designs.json"));
    UseDesignStore(file);
    DesignStore().SetNotice([this](const QString& text) { notices << text; });
  }
  void TearDown() override { UseDesignStore(QString()); }
  // A library read afresh from the file, as in the next run of the program.
  TDesignStore& Reopen() {
    UseDesignStore(file);
    DesignStore().SetNotice([this](const QString& text) { notices << text; });
    return DesignStore();
  }
  QStringList AsideFiles() const {
    return QDir(QString::fromStdString(dir.Path()))
        .entryList({QStringLiteral("designs-*.json")}, QDir::Files);
  }

  TTempDir dir;
  QString file;
  QStringList notices;
};

TEST_F(DesignStoreTest, EveryFieldIsReadBackAndTheFileIsReadOnFirstUse) {
  DesignStore().Save(Sample(QStringLiteral("Uno")));
  const TDesign saved = *DesignStore().Find(QStringLiteral("Uno"));
  EXPECT_TRUE(ReadAll(file).contains("\"version\": 1"));
  TDesignStore& again = Reopen();
  EXPECT_FALSE(again.WasRead());
  ASSERT_EQ(again.Designs().size(), 1u);
  EXPECT_TRUE(again.WasRead());
  EXPECT_EQ(again.Designs().front(), saved);
  EXPECT_EQ(saved.created, Sample(QString()).created);  // a new design keeps its own date
  EXPECT_TRUE(notices.isEmpty());
}

TEST_F(DesignStoreTest, RenameDeleteAndFreeNamesAreWrittenAtOnce) {
  DesignStore().Save(Sample(QStringLiteral("Uno")));
  DesignStore().Save(Sample(QStringLiteral("Dos")));
  EXPECT_EQ(DesignStore().FreeName(QStringLiteral("Uno")), QStringLiteral("Uno (2)"));
  EXPECT_FALSE(DesignStore().Rename(QStringLiteral("Uno"), QStringLiteral("Dos")));
  EXPECT_TRUE(DesignStore().Rename(QStringLiteral("Uno"), QStringLiteral("Tres")));
  DesignStore().Remove({QStringLiteral("Dos")});
  TDesignStore& again = Reopen();
  ASSERT_EQ(again.Designs().size(), 1u);
  EXPECT_EQ(again.Designs().front().name, QStringLiteral("Tres"));
}

TEST_F(DesignStoreTest, AFileThatCannotBeReadIsKeptAsideAndTheLibraryStartsEmpty) {
  const QByteArray good = DesignsJson({Sample(QStringLiteral("Uno"))});
  const struct {
    const char* what;
    QByteArray bytes;
    const char* why;
  } cases[] = {
      {"damaged", "{\"format\": \"brennic20-designs\", \"version\": 1, \"designs\": [{]}",
       "dañado"},
      {"cut short", good.left(good.size() / 2), "dañado"},
      {"empty", QByteArray(), "dañado"},
      {"newer version", QByteArray(good).replace("\"version\": 1", "\"version\": 99"), "más nueva"},
      {"a design that cannot be read", QByteArray(good).replace("\"race\": 6", "\"race\": 60"),
       "dañado"},
      {"a number beyond any integer", QByteArray(good).replace("\"fuel\": 120", "\"fuel\": 2e36"),
       "dañado"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.what);
    for (const QString& aside : AsideFiles())
      QFile::remove(QDir(QString::fromStdString(dir.Path())).filePath(aside));
    WriteAll(file, bad.bytes);
    notices.clear();
    TDesignStore& library = Reopen();
    EXPECT_TRUE(library.Designs().empty());
    const QStringList aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadAll(QDir(QString::fromStdString(dir.Path())).filePath(aside.front())), bad.bytes);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.front().contains(aside.front())) << notices.front().toStdString();
    EXPECT_TRUE(notices.front().contains(QString::fromUtf8(bad.why)))
        << notices.front().toStdString();
    // The next change writes a new file; the one aside stays as it was.
    library.Save(Sample(QStringLiteral("Nuevo")));
    EXPECT_EQ(Reopen().Designs().size(), 1u);
    EXPECT_EQ(notices.size(), 1);
  }
}

TEST_F(DesignStoreTest, AnUnreadableFileIsNeverOverwritten) {
  // A directory where the file should be: unreadable for every user, root included.
  ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/inside")));
  TDesignStore& library = Reopen();
  EXPECT_TRUE(library.Designs().empty());
  library.Save(Sample(QStringLiteral("Uno")));
  library.Save(Sample(QStringLiteral("Dos")));
  EXPECT_TRUE(QDir(file + QStringLiteral("/inside")).exists());
  EXPECT_EQ(library.Designs().size(), 2u);  // kept in memory
  EXPECT_EQ(notices.size(), 1);
}

TEST_F(DesignStoreTest, AnUnwritableDirectoryIsToldOnceAndTheDesignsStayInMemory) {
  // The data directory's place is taken by a file, so it cannot be made.
  WriteAll(QString::fromStdString(dir.File("blocked")), "x");
  file = QString::fromStdString(dir.File("blocked/designs.json"));
  TDesignStore& library = Reopen();
  library.Save(Sample(QStringLiteral("Uno")));
  library.Save(Sample(QStringLiteral("Dos")));
  EXPECT_EQ(library.Designs().size(), 2u);
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices.front().contains(QStringLiteral("memoria")));
}

TEST_F(DesignStoreTest, AWriteThatDiesBeforeItsCommitLeavesThePreviousFileWhole) {
  DesignStore().Save(Sample(QStringLiteral("Uno")));
  const QByteArray before = ReadAll(file);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DesignStore().SetBeforeCommit([] { _exit(0); });
    DesignStore().Save(Sample(QStringLiteral("Dos")));
    _exit(1);  // not reached: the write dies before its commit
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadAll(file), before);
  EXPECT_EQ(Reopen().Designs().size(), 1u);
}

// A Brennic sheet of race 2 on the sample data set, its library in a file of its own.
class SaveFromSheetTest : public TSheetFixture {
 protected:
  void WriteData(const TTempDir& /*data*/) const override {}
  std::string DataDir() const override { return BRENNIC_SAMPLE_DIR; }
  void SetUp() override {
    TSheetFixture::SetUp();
    Reopen();
    Open(2);
    sheet->SpeedButton1Click();
    sheet->SpinEFuel->setValue(5);
  }
  void TearDown() override {
    TSheetFixture::TearDown();
    UseDesignStore(QString());
  }
  // The library read afresh from its file, as in the next run of the program.
  TDesignStore& Reopen() {
    UseDesignStore(QString::fromStdString(dir.File("designs.json")));
    return DesignStore();
  }
  void Save() { sheet->findChild<QAction*>(QStringLiteral("GuardarDiseno"))->trigger(); }

  TFakeDialogs dialogs;
};

TEST_F(SaveFromSheetTest, CtrlSAsksForANameWithTheHullsProposed) {
  dialogs.texts = {QStringLiteral("  Explorador  ")};
  Save();
  ASSERT_EQ(dialogs.asked.size(), 1);
  EXPECT_EQ(dialogs.asked.front(), QStringLiteral("Guardar diseño | Nombre del diseño: | ") +
                                       sheet->LShipName->text().trimmed());
  const TDesign* saved = Reopen().Find(QStringLiteral("Explorador"));
  ASSERT_NE(saved, nullptr);
  TDesign expected = DesignOfSheet(*sheet);
  expected.name = saved->name;
  expected.created = saved->created;
  expected.changed = saved->changed;
  EXPECT_EQ(*saved, expected);
  EXPECT_EQ(saved->fuel, 5);
}

TEST_F(SaveFromSheetTest, ATakenNameIsReplacedOnlyWhenThePlayerSaysSo) {
  dialogs.texts = {QStringLiteral("Uno"), QStringLiteral("Uno"), QStringLiteral("Uno"),
                   std::nullopt};
  dialogs.replies = {false, true};
  Save();
  sheet->SpinEFuel->setValue(7);
  Save();  // refused
  EXPECT_EQ(DesignStore().Find(QStringLiteral("Uno"))->fuel, 5);
  Save();  // replaced
  EXPECT_EQ(DesignStore().Find(QStringLiteral("Uno"))->fuel, 7);
  EXPECT_EQ(dialogs.questions.size(), 2);
  Save();  // cancelled: nothing asked, nothing saved
  EXPECT_EQ(dialogs.questions.size(), 2);
  EXPECT_EQ(Reopen().Designs().size(), 1u);
}

}  // namespace
