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

// What a store that keeps its contents in a file knows of that file: the bytes it last read
// whole from it or wrote to it, and the faults it has told the player of since its last
// good write (each kind once).
class TKeptCopy {
 public:
  using TNotice = std::function<void(const QString&)>;
  enum class TOnDisk { Unchanged, Changed, Unreadable };
  // The file against the copy, read again before a write: unchanged where it is gone or
  // holds the bytes last seen here; else its bytes, to be merged.
  TOnDisk Look(const QString& fileName, QByteArray& bytes) const;
  // Whether the copy is of a whole file: what a merge may take as the common ground.
  bool Known() const { return known_; }
  void Remember(QByteArray bytes) {
    known_ = true;
    bytes_ = std::move(bytes);
  }
  // Tells the player of a fault that keeps the file from being written, the first time its
  // kind is met since the last good write.
  void Fault(int kind, const QString& why, const TNotice& tell);
  // Writes the bytes in place of the file and remembers them. A failed write is told as
  // failed(fault) once per kind of fault; the first good one after faults as safe.
  bool Write(const QString& fileName, const QByteArray& bytes, const TNotice& tell,
             const std::function<QString(TWriteFault)>& failed, const QString& safe,
             const std::function<void()>& beforeCommit = {});

 private:
  bool known_ = false;
  QByteArray bytes_;
  std::set<int> told_;
};

// A name beside the file that no file has: its base name, the date and time, a number from
// 2 when taken, its suffix ("designs-20260102-030405.json").
QString AsideName(const QString& fileName);

// A path as the player's system writes it.
QString NativePath(const QString& path);
