#pragma once
// brennic.ini: INI text read and written verbatim (a backslash is an ordinary
// character). Each read looks at the file as it is now; each write changes one value,
// keeps every other section, key and comment, and replaces the file atomically.

#include <QString>
#include <memory>
#include <stdexcept>

// A write that did not reach the file; its message is "Unable to write to <path>".
class EIniWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TIniFile {
 public:
  explicit TIniFile(QString fileName) : fileName_(std::move(fileName)) {}

  QString ReadString(const QString& section, const QString& key, const QString& def) const;
  // Throws EIniWriteError when the file cannot be written.
  void WriteString(const QString& section, const QString& key, const QString& value);
  const QString& FileName() const { return fileName_; }

 private:
  struct TContents;
  // The file as last read, kept while the file is the same one, unchanged: the start
  // reads several values in a row, and asking the file system whether the file changed
  // costs one call where reading it again costs four and a parse.
  std::shared_ptr<const TContents> Contents() const;

  QString fileName_;
};
