// The designs file: saving from a sheet, every field read back; damaged files set aside
// whole with every design they still hold kept; files of a newer version or unreadable
// never changed; a file changed on disk merged; dates kept within what the file holds.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "DesignPrint.h"
#include "FakeDialogs.h"
#include "ModalAnswer.h"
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
  EXPECT_FALSE(again.HasUnsaved());
  EXPECT_FALSE(again.ReadOnly());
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

// Four designs told apart by their fuel: A 101, B 102, C 103, D 104.
std::vector<TDesign> Four() {
  std::vector<TDesign> designs;
  for (const char* name : {"A", "B", "C", "D"}) {
    designs.push_back(Sample(QString::fromLatin1(name)));
    designs.back().fuel = 100 + static_cast<int>(designs.size());
  }
  return designs;
}

QStringList NamesOf(const std::vector<TDesign>& designs) {
  QStringList names;
  for (const TDesign& design : designs) names << design.name;
  return names;
}

TEST_F(DesignStoreTest, ADamagedFileGoesAsideWholeAndEveryDesignThatCanBeReadIsKept) {
  const QByteArray good = DesignsJson(Four());
  const qsizetype fourth = good.indexOf("{\n\"name\": \"D\"");
  auto edit = [&good](const char* from, const char* to) {
    return QByteArray(good).replace(from, to);
  };
  const struct {
    const char* what;
    QByteArray bytes;
    const char* kept;  // the names kept, in order, between commas
    const char* says;  // what the notice says of the damage, in one plain sentence
  } cases[] = {
      {"cut short after three designs", good.left(fourth + 30), "A,B,C",
       "acaba a medias tras 3 diseños"},
      {"cut short within the first", good.left(good.indexOf("\"fuel\": 101")), "", nullptr},
      {"empty", QByteArray(), "", "El archivo de diseños estaba vacío; se ha guardado aparte en "},
      {"blanks only", QByteArray(" \n\t"), "", "El archivo de diseños estaba vacío"},
      {"a design that cannot be read", edit("\"fuel\": 102", "\"fuel\": 2e36"), "A,C,D",
       "(el diseño 2, «B», no tiene un campo «fuel» válido)"},
      {"a design broken mid-text", edit("\"fuel\": 102", "\"fuel\": 1 02"), "A,C,D",
       "el diseño 2 no es un objeto JSON válido"},
      {"a race beyond the races", edit("\"fuel\": 103,\n", "\"fuel\": 103, \"race\": 60,\n"),
       "A,B,D", "el diseño 3, «C», no tiene un campo «race» válido"},
      {"a repeated name", edit("\"name\": \"B\"", "\"name\": \"A\""), "A,A (2),C,D", nullptr},
      {"a count of the wrong type", edit("\"fuel\": 104", "\"fuel\": \"104\""), "A,B,C",
       "el diseño 4, «D», no tiene un campo «fuel» válido"},
      {"a missing key", edit("\"fuel\": 101,\n", ""), "B,C,D", nullptr},
      {"a nameless design", edit("\"name\": \"A\"", "\"name\": \" \""), "B,C,D",
       "el diseño 1 no tiene un campo «name» válido"},
      {"a date out of the calendar",
       QByteArray(good).replace(good.indexOf("\"created\"", fourth) + 12, 7, "2026-13"), "A,B,C",
       "«D», no tiene un campo «created» válido"},
      {"a format of another name", edit("brennic20-designs", "brennic-other"), "A,B,C,D",
       "no es un archivo de diseños"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.what);
    for (const QString& aside : AsideFiles())
      QFile::remove(QDir(QString::fromStdString(dir.Path())).filePath(aside));
    WriteAll(file, bad.bytes);
    notices.clear();
    TDesignStore& library = Reopen();
    // What was kept is on the disk before the player is told.
    bool keptWhenTold = false;
    library.SetNotice([this, &keptWhenTold](const QString& text) {
      notices << text;
      keptWhenTold = QFile::exists(file);
    });
    const QStringList kept = QString::fromLatin1(bad.kept).split(',', Qt::SkipEmptyParts);
    EXPECT_EQ(NamesOf(library.Designs()), kept);
    EXPECT_EQ(keptWhenTold, !kept.isEmpty());
    const QStringList aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadAll(QDir(QString::fromStdString(dir.Path())).filePath(aside.front())), bad.bytes);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.front().contains(aside.front())) << notices.front().toStdString();
    if (!bad.bytes.trimmed().isEmpty()) {
      EXPECT_TRUE(notices.front().contains(QStringLiteral("Se conservan los %1 ").arg(kept.size())))
          << notices.front().toStdString();
    }
    if (bad.says != nullptr) {
      EXPECT_TRUE(notices.front().contains(QString::fromUtf8(bad.says)))
          << notices.front().toStdString();
    }
    EXPECT_FALSE(library.HasUnsaved());
    // What was kept is in the new file at once, every field whole.
    const std::vector<TDesign> designs = library.Designs();
    EXPECT_EQ(Reopen().Designs(), designs);
    EXPECT_EQ(notices.size(), 1);
  }
}

TEST_F(DesignStoreTest, AFileOfANewerVersionIsShownReadOnlyAndNeverChanged) {
  const QByteArray newer = DesignsJson(Four()).replace("\"version\": 1", "\"version\": 2");
  WriteAll(file, newer);
  TDesignStore& library = Reopen();
  EXPECT_EQ(library.Designs(), Four());
  EXPECT_TRUE(library.ReadOnly());
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices.front().contains(QStringLiteral("más nueva")))
      << notices.front().toStdString();
  EXPECT_FALSE(library.Save(Sample(QStringLiteral("E"))));
  EXPECT_FALSE(library.Add({Sample(QStringLiteral("F"))}));
  EXPECT_FALSE(library.Rename(QStringLiteral("A"), QStringLiteral("Z")));
  EXPECT_FALSE(library.Remove({QStringLiteral("B")}));
  EXPECT_EQ(library.Designs(), Four());
  EXPECT_EQ(notices.size(), 5);  // each change refused is told
  EXPECT_FALSE(library.HasUnsaved());
  EXPECT_EQ(ReadAll(file), newer);
  EXPECT_TRUE(AsideFiles().isEmpty());
}

TEST_F(DesignStoreTest, AFileThatCannotBeReadStaysWhereItIsAndTheDesignsStayInMemory) {
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      // Unreadable for every user, root included: a directory, and a file whose read fails.
      {"a directory", [this] { ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/inside"))); }},
      {"a read that fails",
       [this] { ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), file)); }},
  };
  for (const auto& unreadable : cases) {
    SCOPED_TRACE(unreadable.what);
    QDir(file).removeRecursively();
    QFile::remove(file);
    unreadable.make();
    const QFileInfo before(file);
    notices.clear();
    TDesignStore& library = Reopen();
    EXPECT_TRUE(library.Designs().empty());
    EXPECT_TRUE(library.Save(Sample(QStringLiteral("Uno"))));
    EXPECT_TRUE(library.Save(Sample(QStringLiteral("Dos"))));
    EXPECT_EQ(library.Designs().size(), 2u);  // kept in memory
    EXPECT_TRUE(library.HasUnsaved());
    EXPECT_EQ(QFileInfo(file).isDir(), before.isDir());
    EXPECT_EQ(QFileInfo(file).isSymLink(), before.isSymLink());
    EXPECT_TRUE(AsideFiles().isEmpty());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.front().contains(QStringLiteral("No se puede leer")))
        << notices.front().toStdString();
    // Once the place is usable again, the next save writes every design and says so.
    QDir(file).removeRecursively();
    QFile::remove(file);
    EXPECT_TRUE(library.Save(Sample(QStringLiteral("Tres"))));
    EXPECT_FALSE(library.HasUnsaved());
    ASSERT_EQ(notices.size(), 2);
    EXPECT_TRUE(notices.back().contains(QStringLiteral("vuelven a estar a salvo")))
        << notices.back().toStdString();
    EXPECT_EQ(Reopen().Designs().size(), 3u);
  }
}

TEST_F(DesignStoreTest, FilesSetAsideInTheSameSecondHaveNamesOfTheirOwn) {
  const QByteArray good = DesignsJson(Four());
  const QByteArray damaged[] = {good.left(good.size() - 40), good.left(good.size() - 400)};
  for (const QByteArray& bytes : damaged) {
    WriteAll(file, bytes);
    Reopen().Designs();
  }
  const QStringList aside = AsideFiles();
  ASSERT_EQ(aside.size(), 2);
  QList<QByteArray> contents;
  for (const QString& name : aside)
    contents << ReadAll(QDir(QString::fromStdString(dir.Path())).filePath(name));
  EXPECT_TRUE(contents.contains(damaged[0]));
  EXPECT_TRUE(contents.contains(damaged[1]));
}

TEST_F(DesignStoreTest, ADamagedFileThatCannotBeSetAsideIsNeverOverwritten) {
  const QByteArray damaged = DesignsJson(Four()).replace("\"fuel\": 102", "\"fuel\": 1 02");
  WriteAll(file, damaged);
  TDesignStore& library = Reopen();
  library.SetRename([](const QString&, const QString&) { return false; });
  EXPECT_EQ(NamesOf(library.Designs()), QStringList({"A", "C", "D"}));
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices.front().contains(QStringLiteral("no se puede apartar")))
      << notices.front().toStdString();
  EXPECT_TRUE(library.Save(Sample(QStringLiteral("E"))));
  EXPECT_EQ(library.Designs().size(), 4u);
  EXPECT_TRUE(library.HasUnsaved());
  EXPECT_EQ(ReadAll(file), damaged);
  EXPECT_TRUE(AsideFiles().isEmpty());
}

// Another run of the program changes the file between this one's read and its writes:
// each write merges by name what changed there with what changed here.
TEST_F(DesignStoreTest, AFileChangedOnDiskIsMergedByNameBeforeEachWrite) {
  DesignStore().Add(Four());
  TDesignStore& here = Reopen();
  here.Designs();
  auto there = [this](const std::function<void(TDesignStore&)>& change) {
    TDesignStore other(file);
    other.SetNotice([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    change(other);
  };
  auto fuelled = [](const char* name, int fuel) {
    TDesign design = Sample(QString::fromLatin1(name));
    design.fuel = fuel;
    return design;
  };
  // Changed there only (A), added there (E), deleted here and unchanged there (D).
  there([&](TDesignStore& other) {
    other.Save(fuelled("A", 500));
    other.Save(fuelled("E", 501));
  });
  EXPECT_TRUE(here.Remove({QStringLiteral("D")}));
  // Changed on both sides: ours keeps its name, theirs takes a free one.
  there([&](TDesignStore& other) { other.Save(fuelled("C", 600)); });
  EXPECT_TRUE(here.Save(fuelled("C", 800)));
  // Changed here only (B), with another added there.
  there([&](TDesignStore& other) { other.Save(fuelled("F", 601)); });
  EXPECT_TRUE(here.Save(fuelled("B", 700)));

  const std::map<QString, std::int64_t> expected = {{"A", 500},     {"B", 700}, {"C", 800},
                                                    {"C (2)", 600}, {"E", 501}, {"F", 601}};
  for (const std::vector<TDesign>& designs : {here.Designs(), Reopen().Designs()}) {
    std::map<QString, std::int64_t> fuels;
    for (const TDesign& design : designs) fuels[design.name] = design.fuel;
    EXPECT_EQ(fuels, expected);
  }
  // Told of the first merge, and of the one that kept both sides of C.
  ASSERT_EQ(notices.size(), 2);
  EXPECT_TRUE(notices.back().contains(QStringLiteral("«C» → «C (2)»")))
      << notices.back().toStdString();
}

TEST_F(DesignStoreTest, DatesBeyondTheYearsTheFileHoldsAreBroughtWithinThem) {
  const QDateTime first(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
  const QDateTime last(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
  TDesign design = Sample(QStringLiteral("Uno"));
  design.created = QDateTime(QDate(-40, 3, 1), QTime(0, 0), Qt::UTC);
  DesignStore().Add({design});
  design.name = QStringLiteral("Dos");
  design.created = QDateTime(QDate(12000, 3, 1), QTime(0, 0), Qt::UTC);
  DesignStore().Add({design});
  const std::vector<TDesign>& read = Reopen().Designs();
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].created, first);
  EXPECT_EQ(read[1].created, last);
  EXPECT_TRUE(notices.isEmpty());
  EXPECT_EQ(ReadDate(QStringLiteral("9999-12-31T23:00:00.000-05:00")), last);
  EXPECT_EQ(ReadDate(QStringLiteral("0001-01-01T01:00:00.000+05:00")), first);
  // From a file's bytes the same.
  EXPECT_EQ(ReadDate(QByteArrayView("9999-12-31T23:00:00.000-05:00")), last);
  EXPECT_EQ(ReadDate(QByteArrayView("2026-01-02T03:04:05.006Z")),
            QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::UTC));
  EXPECT_FALSE(ReadDate(QByteArrayView("2026-13-02T03:04:05.006Z")));
  EXPECT_FALSE(ReadDate(QByteArrayView("0000-01-02T03:04:05.006Z")));
}

// Files in forms the program does not write itself (escapes, a number with a fraction, a
// key of a newer version, a date with an offset) read as JSON says they mean, whole; a
// design out of range is lost in any form.
TEST(DesignsFileForms, AnyFormOfJsonReadsAsItMeans) {
  const TDesign sample = Sample(QStringLiteral("Alfa"));
  const QByteArray plain = DesignsJson({sample});
  auto edited = [&plain](const char* from, const char* to) {
    QByteArray text = plain;
    EXPECT_TRUE(text.contains(from)) << from;
    return text.replace(from, to);
  };
  const struct {
    const char* what;
    QByteArray json;
    std::function<void(TDesign&)> expected;  // how the sample reads; null: lost
  } cases[] = {
      {"as written", plain, [](TDesign&) {}},
      {"escapes", edited("\"name\": \"Alfa\"", "\"name\": \"Alf\\u00e1\\/\\t\""),
       [](TDesign& d) { d.name = QStringLiteral("Alfá/\t"); }},
      {"a surrogate pair", edited("\"name\": \"Alfa\"", "\"name\": \"Alfa \\ud83d\\ude00\""),
       [](TDesign& d) { d.name = QStringLiteral("Alfa \U0001F600"); }},
      {"a fraction", edited("\"fuel\": 120", "\"fuel\": 120.0"), [](TDesign&) {}},
      {"an exponent", edited("\"fuel\": 120", "\"fuel\": 1.2e2"), [](TDesign&) {}},
      {"a key of a newer version",
       edited("\"fuel\": 120", "\"extra\": [1, {\"a\": null}, true], \"fuel\": 120"),
       [](TDesign&) {}},
      {"an offset", edited("2026-01-02T03:04:05.006Z", "2026-01-02T04:04:05.006+01:00"),
       [](TDesign&) {}},
      {"a race out of range", edited("\"race\": 6", "\"race\": 11"), nullptr},
      {"a fraction that is no integer", edited("\"fuel\": 120", "\"fuel\": 120.5"), nullptr},
      {"a key twice", edited("\"fuel\": 120", "\"fuel\": 120, \"fuel\": 7"),
       [](TDesign& d) { d.fuel = 7; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TDesignsFile file = ReadDesignsFile(c.json);
    if (!c.expected) {
      EXPECT_TRUE(file.designs.empty());
      EXPECT_EQ(file.lost.size(), 1);
      continue;
    }
    TDesign expected = sample;
    c.expected(expected);
    EXPECT_TRUE(file.Whole()) << file.problems.join("; ").toStdString();
    ASSERT_EQ(file.designs.size(), 1u);
    EXPECT_EQ(file.designs.front(), expected);
  }
}

TEST_F(DesignStoreTest, AnUnwritableDirectoryIsToldOnceAndTheDesignsStayInMemory) {
  // The data directory's place is taken by a file, so it cannot be made.
  WriteAll(QString::fromStdString(dir.File("blocked")), "x");
  file = QString::fromStdString(dir.File("blocked/designs.json"));
  TDesignStore& library = Reopen();
  library.Save(Sample(QStringLiteral("Uno")));
  library.Save(Sample(QStringLiteral("Dos")));
  EXPECT_EQ(library.Designs().size(), 2u);
  EXPECT_TRUE(library.HasUnsaved());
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

// An empty or blank name keeps the box open and says why; the name typed next is saved, and
// a cancel after a blank name saves nothing.
TEST_F(SaveFromSheetTest, ABlankNameKeepsTheBoxOpenAndSaysWhy) {
  const QString why = QStringLiteral("Un diseño se guarda con un nombre: escríbalo.");
  dialogs.texts = {QString(), QStringLiteral("   "), QStringLiteral("Explorador")};
  Save();
  EXPECT_EQ(dialogs.asked.size(), 1);  // one box, kept open
  EXPECT_EQ(dialogs.blankRefusals, QStringList({why, why}));
  EXPECT_NE(Reopen().Find(QStringLiteral("Explorador")), nullptr);

  dialogs.blankRefusals.clear();
  dialogs.texts = {QString(), std::nullopt};
  Save();
  EXPECT_EQ(dialogs.blankRefusals, QStringList({why}));
  EXPECT_EQ(Reopen().Designs().size(), 1u);
}

// The real box: OK by Enter and by its button on an emptied name leaves it open with the
// reason under the prompt; once a name is typed the prompt is plain again and OK saves.
TEST_F(SaveFromSheetTest, TheRealBoxRefusesABlankNameAndStaysOpen) {
  SetDialogs(nullptr);
  const QString prompt = QStringLiteral("Nombre del diseño:");
  bool checked = false;
  {
    const auto answer = AnswerNextModal(
        [&](QDialog& box) {
          auto* line = box.findChild<QLineEdit*>();
          auto* buttons = box.findChild<QDialogButtonBox*>();
          ASSERT_TRUE(line != nullptr && buttons != nullptr);
          auto label = [&box, &prompt] {
            for (const QLabel* shown : box.findChildren<QLabel*>()) {
              if (shown->text().startsWith(prompt)) return shown->text();
            }
            return QStringLiteral("(no prompt)");
          };
          line->selectAll();
          QTest::keyClick(line, Qt::Key_Backspace);
          QTest::keyClick(line, Qt::Key_Return);
          EXPECT_TRUE(box.isVisible());
          EXPECT_EQ(label(), prompt + QStringLiteral("\nUn diseño se guarda con un nombre: "
                                                     "escríbalo."));
          QTest::keyClicks(line, QStringLiteral("  "));
          EXPECT_EQ(label(), prompt);
          buttons->button(QDialogButtonBox::Ok)->click();
          EXPECT_TRUE(box.isVisible());
          EXPECT_NE(label(), prompt);
          QTest::keyClicks(line, QStringLiteral("Explorador"));
          EXPECT_EQ(label(), prompt);
          checked = true;
        },
        TModalReply::Accept);
    Save();
  }
  SetDialogs(&dialogs);
  EXPECT_TRUE(checked);
  EXPECT_NE(Reopen().Find(QStringLiteral("Explorador")), nullptr);
}

}  // namespace
