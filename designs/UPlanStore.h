#pragma once
// TPlanStore: the starbases and plans of every race, kept in plans.json beside designs.json.
// Read on first use and written whole after each change; before each write a file changed
// on disk since is merged race by race (the newer change of a starbase wins, the lines of
// both are kept). A file that cannot be read whole is set aside byte for byte under a dated
// name, and every plan and line that can be read from it is kept, its values brought within
// their limits. A newer version's file is left as it is. Where nothing can be written, the
// plans of this run stay in memory and each change tries the file again. The player is told
// of each of these once, through the notice handler. Qt Core only.

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "UBuildPlan.h"
#include "UFollowers.h"
#include "UKeptFile.h"

inline constexpr int kPlanRaces = 11;
inline constexpr int kPlansVersion = 1;

using TPlans = std::array<TPlan, kPlanRaces>;
// When each race's starbase was last changed; invalid where it never was.
using TBaseChanges = std::array<QDateTime, kPlanRaces>;

// What a plans file gives: every race's plan that can be read.
struct TPlansFile {
  TPlans plans{};
  TBaseChanges changed{};
  bool plansFile = false;  // a JSON object with a list of races, whatever else is wrong
  int version = 0;         // 0 when it says none
  QStringList problems;    // what could not be read, or was brought within its limits
  bool Newer() const { return version > kPlansVersion; }
  bool Whole() const { return plansFile && problems.isEmpty(); }
};
// Reads a plans file as far as it can be read: a race or a line that cannot be read is
// passed over, a value beyond its limits is brought to the nearer one, a figure written
// as text is read as the number it writes; each is told in problems.
TPlansFile ReadPlansFile(const QByteArray& json);
QByteArray PlansJson(const TPlans& plans, const TBaseChanges& changed);

// What an import of a plans file brought.
struct TPlansImport {
  bool read = false;  // false: no plans file
  int races = 0;      // races whose plan changed
  int lines = 0;      // lines added
  QStringList problems;
};

// A race's plan that has lines of some designs: the race and those designs.
struct TPlanUse {
  int race = 0;
  QStringList designs;
  friend bool operator==(const TPlanUse&, const TPlanUse&) = default;
};

class TPlanStore {
  Q_DECLARE_TR_FUNCTIONS(TPlanStore)

 public:
  explicit TPlanStore(QString fileName);
  const QString& FileName() const { return fileName_; }
  // The race's plan (0 to 10), read on first use.
  const TPlan& Plan(int race);
  // Whether the player has set the race's starbase: changed once, or read from a file
  // other than as it starts.
  bool BaseSet(int race);
  // Replaces the race's plan, its figures within their limits, and writes the file.
  void SetPlan(int race, const TPlan& plan);
  // A design renamed in the library: every plan's lines follow it.
  void RenameDesign(const QString& from, const QString& to);
  // The plans with lines of these designs, by race, each with the designs it uses in the
  // order given; none when no plan uses them.
  std::vector<TPlanUse> Uses(const QStringList& designs);
  // Adds a plans file's plans to these: a starbase never set here takes the file's, one set
  // on both sides the newer; lines of the file missing here are added.
  TPlansImport Import(const QByteArray& bytes);
  // How many changes were made so far: a view that remembers it can tell it is behind.
  int Changes() const { return changes_; }
  // Told after each change of a plan, in memory whether or not it reached the file.
  [[nodiscard]] TFollowing Follow(std::function<void()> changed) {
    return followers_.Follow(std::move(changed));
  }
  // The last change is only in memory.
  bool HasUnsaved() const { return unsaved_; }
  using TNotice = std::function<void(const QString&)>;
  void SetNotice(TNotice notice) { notice_ = std::move(notice); }

 private:
  enum { kUnreadable, kDamaged };  // the store's own kinds of faults

  void Read();
  void Write();
  bool Store();
  bool Merge();
  QString SetAside();
  void Notify(const QString& text);
  void Fault(int kind, const QString& why);
  QString UnreadableText() const;

  QString fileName_;
  bool read_ = false;
  bool readOnly_ = false;  // a newer version's file: never written
  bool unsaved_ = false;
  bool toldMerge_ = false;
  int changes_ = 0;
  TPlans plans_{};
  TBaseChanges changed_{};
  // The file as last read or written: what a change on disk is told from, and the common
  // ground of a merge.
  TKeptCopy disk_;
  TPlans diskPlans_{};
  TNotice notice_;
  TFollowers<> followers_;
};

// The program's plans, beside the program's designs; created on first use.
TPlanStore& PlanStore();
// Replaces the program's plans with ones kept in fileName (tests); empty restores the place
// beside the designs on next use.
void UsePlanStore(const QString& fileName);
