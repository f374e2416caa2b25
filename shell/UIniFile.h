#pragma once
// brennic.ini: INI text read and written verbatim (a backslash is an ordinary
// character). Each read looks at the file as it is now; each write changes one value,
// keeps every other section, key and comment, and replaces the file atomically.

#include <QString>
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
  QString fileName_;
};
