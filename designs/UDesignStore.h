#pragma once
// TDesignStore: the player's saved designs, kept in one JSON file (designs.json) with a
// format version. The file is read on first use and written whole and atomically after
// every change. A file that cannot be read is never overwritten: it is put aside under a
// dated name and the library starts empty; where nothing can be written, the designs of
// this run stay in memory. The player is told of either once, through the notice handler.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "UDesign.h"

inline constexpr int kDesignsVersion = 1;

class TDesignStore {
 public:
  explicit TDesignStore(QString fileName);

  const QString& FileName() const { return fileName_; }
  // Every design, in the order saved; reads the file on first use.
  const std::vector<TDesign>& Designs();
  const TDesign* Find(const QString& name);
  // Adds the design, or replaces the one of its name (which keeps its creation date).
  void Save(TDesign design);
  // Adds several at once (one write); each name must be free.
  void Add(std::vector<TDesign> designs);
  // False when the old name is missing or the new one taken.
  bool Rename(const QString& from, const QString& to);
  void Remove(const QStringList& names);
  // The name itself when free, else the name with the first free number appended.
  QString FreeName(const QString& name);
  // Whether the file was read (the library is in use).
  bool WasRead() const { return read_; }
  // How many changes were made so far: a view that remembers it can tell it is behind.
  int Changes() const { return changes_; }

  // Tells the player something once (where a damaged file went, that nothing can be
  // written); without a handler it is the catalogues' warning (a warning box).
  using TNotice = std::function<void(const QString&)>;
  void SetNotice(TNotice notice) { notice_ = std::move(notice); }
  // For tests: runs between writing the new file and putting it in place.
  void SetBeforeCommit(std::function<void()> hook) { beforeCommit_ = std::move(hook); }

 private:
  void Read();
  void Write();
  void Notify(const QString& text);
  void SetAside(const QString& why);
  void Index();

  QString fileName_;
  bool read_ = false;
  bool writable_ = true;    // false once the file on disk must not be replaced
  bool toldWrite_ = false;  // the player was told that nothing can be written
  int changes_ = 0;
  std::vector<TDesign> designs_;
  QHash<QString, std::size_t> byName_;
  TNotice notice_;
  std::function<void()> beforeCommit_;
};

// The designs file's text for these designs, and the designs read back from one: false
// with the reason when the text is damaged, cut short or of a newer version.
QByteArray DesignsJson(const std::vector<TDesign>& designs);
bool ReadDesignsJson(const QByteArray& json, std::vector<TDesign>& designs, QString& why);

// The program's library, in the user's data directory; created on first use.
TDesignStore& DesignStore();
// Replaces the program's library with one kept in fileName (tests); empty restores the
// user's data directory on next use.
void UseDesignStore(const QString& fileName);
