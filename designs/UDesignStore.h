#pragma once
// TDesignStore: the player's saved designs, kept in one JSON file (designs.json) with a
// format version. The file is read on first use and written whole and atomically after
// every change. A damaged file is never overwritten: it is put aside under a dated name,
// and every design that can still be read from it is kept and written anew. A file of a
// newer version is left as it is and the library is read-only. Where nothing can be
// written, the designs of this run stay in memory and each change tries the file again. Before each
// write, a file changed on disk since it was read is merged by name with the designs here. The
// player is told of each of these once, through the notice handler.

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "UDesign.h"
#include "UKeptFile.h"

inline constexpr int kDesignsVersion = 1;

class TDesignStore {
  Q_DECLARE_TR_FUNCTIONS(TDesignStore)

 public:
  explicit TDesignStore(QString fileName);

  const QString& FileName() const { return fileName_; }
  // Every design, in the order saved; reads the file on first use.
  const std::vector<TDesign>& Designs();
  const TDesign* Find(const QString& name);
  // Adds the design, or replaces the one of its name (which keeps its creation date).
  // Each change is refused (false, nothing changes, the player told why) while the
  // library is read-only.
  bool Save(TDesign design);
  // Adds several at once (one write); each name must be free.
  bool Add(std::vector<TDesign> designs);
  // False when the old name is missing or the new one taken.
  bool Rename(const QString& from, const QString& to);
  bool Remove(const QStringList& names);
  // The name itself when free, else the name with the first free number appended.
  QString FreeName(const QString& name);
  // Whether the file was read (the library is in use).
  bool WasRead() const { return read_; }
  // How many changes were made so far: a view that remembers it can tell it is behind.
  int Changes() const { return changes_; }
  // A file of a newer version: shown as far as it can be read, never changed.
  bool ReadOnly() const { return readOnly_; }
  // Designs of this run are only in memory: the last change could not be written.
  bool HasUnsaved() const { return unsaved_; }

  // Tells the player something once (where a damaged file went, that nothing can be
  // written); without a handler of its own it is the program's (SetDesignsNotice), else
  // the catalogues' warning.
  using TNotice = std::function<void(const QString&)>;
  void SetNotice(TNotice notice) { notice_ = std::move(notice); }
  // For tests: runs between writing the new file and putting it in place.
  void SetBeforeCommit(std::function<void()> hook) { beforeCommit_ = std::move(hook); }
  // For tests: how a damaged file is renamed aside (QFile::rename).
  using TRename = std::function<bool(const QString& from, const QString& to)>;
  void SetRename(TRename rename) { rename_ = std::move(rename); }

 private:
  void Read();
  bool Refused();
  void Write();
  bool Store();
  bool Merge();
  void Notify(const QString& text);
  // Tells the player of a fault that keeps the file from being written, once per kind
  // until a write works again.
  void Fault(int kind, const QString& why);
  QString UnreadableText() const;
  QString SetAside();
  void Index();

  // The store's own kinds of faults: the file on disk cannot be read, or is damaged and
  // cannot be set aside.
  enum { kUnreadable, kDamaged };

  QString fileName_;
  bool read_ = false;
  bool readOnly_ = false;   // a newer version's file: every change refused
  bool unsaved_ = false;    // the last change is only in memory
  bool toldMerge_ = false;  // the player was told that the file was merged
  int changes_ = 0;
  std::vector<TDesign> designs_;
  QHash<QString, std::size_t> byName_;
  // The file as last read or written, and its designs: what a change on disk is told
  // from, and what the merge compares both sides with.
  TKeptCopy disk_;
  std::vector<TDesign> diskDesigns_;
  TNotice notice_;
  std::function<void()> beforeCommit_;
  TRename rename_;
};

// The designs file's text for these designs.
QByteArray DesignsJson(const std::vector<TDesign>& designs);

// What a designs file gives: every design that can be read, the file whole or not.
struct TDesignsFile {
  std::vector<TDesign> designs;  // in file order; a repeated name is given a free one
  int version = 0;               // 0 when it cannot be read
  QStringList problems;          // what is wrong with the file, one line each
  QStringList lost;              // one line for each design that could not be read
  bool Newer() const { return version > kDesignsVersion; }
  bool Whole() const { return problems.isEmpty() && lost.isEmpty(); }
};
// Reads a designs file, as much of it as can be read: a file cut short gives the designs
// before the cut, a damaged design is passed over. Of a newer version, the designs this
// version reads are given.
TDesignsFile ReadDesignsFile(const QByteArray& json);
// Whether bytes are a designs file rather than a text export: JSON, an object.
bool IsDesignsFile(const QByteArray& bytes);

// How every library without a handler of its own tells the player (the shell's notice box);
// empty: the catalogues' warning.
void SetDesignsNotice(TDesignStore::TNotice notice);
// Tells the player through that handler, else through the catalogues' warning.
void NotifyProgram(const QString& text);

// The program's library, in the user's data directory; created on first use.
TDesignStore& DesignStore();
// Replaces the program's library with one kept in fileName (tests); empty restores the
// user's data directory on next use.
void UseDesignStore(const QString& fileName);
