#pragma once
// What the files the program keeps (designs, plans, brennic.ini) share: reading one whole,
// writing one whole so that the old file is replaced only once every byte of the new one
// is on the disk, the dated name a damaged one is set aside under, and what the player has
// been told of failed writes. Qt Core only.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <set>
#include <utility>

// Whether the file could be read; a read that fails is no damage of the file.
enum class TFileRead { Missing, Failed, Read };
TFileRead ReadKeptFile(const QString& fileName, QByteArray& bytes);

// Why a write did not replace the file; the old file is then as it was.
enum class TWriteFault {
  None,
  NoSpace,   // the disk or the user's quota is full
  NoAccess,  // the directory or the file may not be written
  NoPlace,   // the directory cannot be made, or a directory stands in the file's place
  Failed,    // any other failure of writing, syncing or replacing
};
// The fault in the interface's language, for a sentence ("el disco está lleno").
QString FaultText(TWriteFault fault);

// Writes the bytes to a new file beside fileName (making its directory), syncs it, checks
// its size, and only then renames it over fileName. beforeCommit (tests) runs between the
// sync and the rename. The exports a player asks for are written so too.
TWriteFault WriteKeptFile(const QString& fileName, const QByteArray& bytes,
                          const std::function<void()>& beforeCommit = {});

// For tests on a disk that is not full: every write of a kept file fails with ENOSPC once
// it would pass this many bytes; negative: no limit.
void SetKeptWriteLimit(qint64 bytes);

// What a store has told the player of its file's faults since its last good write: each
// kind of fault once, and that the file is safe again after a good write.
class TFaultsTold {
 public:
  // True the first time a kind of fault is met since the last good write.
  bool First(int kind) { return told_.insert(kind).second; }
  // A good write: true when faults had been told since the one before.
  bool Cleared() { return !std::exchange(told_, {}).empty(); }
  bool Any() const { return !told_.empty(); }

 private:
  std::set<int> told_;
};

// A name beside the file that no file has: its base name, the date and time, a number from
// 2 when taken, its suffix ("designs-20260102-030405.json").
QString AsideName(const QString& fileName);

// A path as the player's system writes it.
QString NativePath(const QString& path);
