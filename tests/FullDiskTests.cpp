// The files the program keeps on a disk that fills up: a write that cannot reach the disk
// whole leaves the old file byte for byte and no stray file, the player is told once per
// kind of failure and told again once the file is safe. Under tests/disk/on_full_disk.sh
// the disk is a small tmpfs really filled; in the normal run every write of a kept file
// is cut off where the room would end.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "Fixture.h"
#include "designs/UDesignStore.h"
#include "designs/UKeptFile.h"
#include "designs/UPlanStore.h"
#include "shell/UIniFile.h"

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TDesign Design(int number) {
  TDesign design;
  design.name = QStringLiteral("Diseño %1").arg(number);
  design.race = number % 11;
  design.hull = QStringLiteral("Casco");
  design.hullNumber = 1;
  design.engine = {QStringLiteral("Motor"), 0};
  design.beam = {QString(), -1};
  design.torpedo = {QString(), -1};
  design.note = QString(200, QLatin1Char('n'));
  return design;
}

class FullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QByteArray mounted = qgetenv("BRENNIC_FULL_DISK");
    real_ = !mounted.isEmpty();
    root_ = QDir(real_ ? QString::fromLocal8Bit(mounted) : Q(dir_.Path()))
                .filePath(QString::fromLatin1(
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    ASSERT_TRUE(QDir().mkpath(root_));
  }
  void TearDown() override {
    Free();
    UseDesignStore(QString());
    QDir(root_).removeRecursively();
  }

  QString File(const QString& name) const { return QDir(root_).filePath(name); }
  // Every file in the directory, hidden ones included: no new file left half-written.
  QStringList Files() const {
    return QDir(root_).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }

  // Leaves about room bytes for new files (a whole number of pages).
  void Fill(qint64 room) {
    if (!real_) {
      SetKeptWriteLimit(room);
      return;
    }
    const QByteArray path = QFile::encodeName(File(QStringLiteral("filler")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const QByteArray page(4096, 'x');
    off_t size = 0;
    for (ssize_t wrote = 0; (wrote = ::write(fd, page.constData(), page.size())) > 0;)
      size += wrote;
    ASSERT_EQ(errno, ENOSPC);
    ASSERT_EQ(::ftruncate(fd, size - room), 0);
    ::close(fd);
  }
  void Free() {
    SetKeptWriteLimit(-1);
    QFile::remove(File(QStringLiteral("filler")));
  }

  TTempDir dir_;
  bool real_ = false;
  QString root_;
  QStringList notices;
};

TEST_F(FullDiskTest, ADesignSavedOnAFullDiskLeavesTheFileAsItWas) {
  UseDesignStore(File(QStringLiteral("designs.json")));
  DesignStore().SetNotice([this](const QString& text) { notices << text; });
  std::vector<TDesign> designs;
  for (int number = 0; number < 30; ++number) designs.push_back(Design(number));
  ASSERT_TRUE(DesignStore().Add(designs));
  const QByteArray before = ReadAll(File(QStringLiteral("designs.json")));
  ASSERT_GT(before.size(), 12000);
  ASSERT_TRUE(notices.isEmpty());

  Fill(8192);
  EXPECT_TRUE(DesignStore().Save(Design(100)));
  EXPECT_TRUE(DesignStore().Save(Design(101)));
  EXPECT_TRUE(DesignStore().HasUnsaved());
  EXPECT_EQ(DesignStore().Designs().size(), 32U);  // kept in memory
  EXPECT_EQ(ReadAll(File(QStringLiteral("designs.json"))), before);
  EXPECT_EQ(Files().filter(QStringLiteral("designs")), QStringList{"designs.json"});
  ASSERT_EQ(notices.size(), 1);  // once for the kind of failure
  EXPECT_TRUE(notices.front().contains(QStringLiteral("el disco está lleno")))
      << notices.front().toStdString();

  // Room again: the next save writes everything and says the designs are safe.
  Free();
  EXPECT_TRUE(DesignStore().Save(Design(102)));
  EXPECT_FALSE(DesignStore().HasUnsaved());
  ASSERT_EQ(notices.size(), 2);
  EXPECT_TRUE(notices.back().contains(QStringLiteral("vuelven a estar a salvo")))
      << notices.back().toStdString();
  UseDesignStore(File(QStringLiteral("designs.json")));
  EXPECT_EQ(DesignStore().Designs().size(), 33U);
}

TEST_F(FullDiskTest, APlanEditOnAFullDiskLeavesTheFileAsItWas) {
  TPlanStore plans(File(QStringLiteral("plans.json")));
  plans.SetNotice([this](const QString& text) { notices << text; });
  TPlan plan;
  for (int line = 0; line < 200; ++line)
    plan.lines.push_back({QStringLiteral("Línea %1").arg(line), 1});
  plans.SetPlan(0, plan);
  const QByteArray before = ReadAll(File(QStringLiteral("plans.json")));
  ASSERT_GT(before.size(), 12000);

  Fill(8192);
  plan.lines.front().quantity = 2;
  plans.SetPlan(0, plan);
  plan.base.stock.mc = 10;
  plans.SetPlan(0, plan);
  EXPECT_TRUE(plans.HasUnsaved());
  EXPECT_EQ(plans.Plan(0), plan);
  EXPECT_EQ(ReadAll(File(QStringLiteral("plans.json"))), before);
  EXPECT_EQ(Files().filter(QStringLiteral("plans")), QStringList{"plans.json"});
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices.front().contains(QStringLiteral("el disco está lleno")))
      << notices.front().toStdString();

  Free();
  plans.SetPlan(1, TPlan{{}, {{QStringLiteral("Otra"), 1}}});
  EXPECT_FALSE(plans.HasUnsaved());
  ASSERT_EQ(notices.size(), 2);
  EXPECT_TRUE(notices.back().contains(QStringLiteral("vuelven a estar a salvo")));
  EXPECT_EQ(TPlanStore(File(QStringLiteral("plans.json"))).Plan(0), plan);
}

TEST_F(FullDiskTest, ASettingWrittenOnAFullDiskLeavesBrennicIniAsItWas) {
  const QString path = File(QStringLiteral("brennic.ini"));
  TIniFile ini(path);
  ini.WriteString(QStringLiteral("PATHS"), QStringLiteral("DirData"),
                  QStringLiteral("/juegos/zendra"));
  ini.WriteString(QStringLiteral("NOTES"), QStringLiteral("Long"),
                  QString(12000, QLatin1Char('a')));
  const QByteArray before = ReadAll(path);

  Fill(4096);
  EXPECT_THROW(
      ini.WriteString(QStringLiteral("OPTIONS"), QStringLiteral("Language"), QStringLiteral("en")),
      EIniWriteError);
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(Files().filter(QStringLiteral("brennic")), QStringList{"brennic.ini"});
  EXPECT_EQ(ini.ReadString(QStringLiteral("PATHS"), QStringLiteral("DirData"), QString()),
            QStringLiteral("/juegos/zendra"));
}

}  // namespace
