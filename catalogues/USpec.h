#pragma once
// TSpecs: the common base of the four catalogues. It owns the data directory, the file
// name, the open data file and the cursor over the loaded records, and steps the cursor
// with wrap-around. Each descendant reads its own records in Open.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

// How a catalogue tells the user about a file it cannot use. The shell installs a
// handler that shows a warning box; without one the text goes to standard error.
using TWarningHandler = std::function<void(const std::string& text)>;
void SetWarningHandler(TWarningHandler handler);
void ShowWarning(const std::string& text);

// A little-endian signed 16-bit value at p.
inline std::int16_t ReadInt16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

class TSpecs {
 public:
  explicit TSpecs(std::string directory);
  virtual ~TSpecs();  // closes the data file; a failed close is ignored
  TSpecs(const TSpecs&) = delete;
  TSpecs& operator=(const TSpecs&) = delete;

  // Opens the file for reading; descendants then load their records. False after the
  // not-found warning when the file is missing or is not a regular file. Runs once per
  // catalogue object: a later call changes nothing and returns false.
  virtual bool Open();
  // Creates (or empties) the file for writing. False after its own warning.
  bool NewFile();
  // Steps the cursor one record on or back, wrapping at either end. No-op when empty.
  void Next();
  void Previous();
  // Puts the cursor on a record; an index outside the records leaves it.
  void Select(int index);

  virtual int Count() const = 0;
  int Cursor() const { return cursor_; }
  const std::string& Directory() const { return directory_; }
  // The bare file name until Open or NewFile, the full path afterwards.
  const std::string& FileName() const { return fileName_; }

 protected:
  // Fills out from the file at offset; bytes past the end of the file are zero.
  // Returns the number of bytes actually read.
  std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> out);
  // The data file's size when it was opened.
  std::uint64_t FileSize() const { return fileSize_; }
  void SetFileName(std::string name) { fileName_ = std::move(name); }
  void SetCursor(int cursor) { cursor_ = cursor; }

 private:
  std::string directory_;
  std::string fileName_;
  int cursor_ = 0;
  int file_ = -1;  // descriptor of the open data file
  bool openCalled_ = false;
  std::uint64_t fileSize_ = 0;
};
