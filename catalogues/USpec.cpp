/*
 * Routes the catalogues' warnings and handles TSpecs' data file and cursor. ShowWarning passes
 * text to the handler set through SetWarningHandler, or to standard error when none is set. Open
 * runs once per object: it turns the bare file name into a path and opens it for reading,
 * recording the file's size. NewFile creates or empties the file for writing. The cursor wraps at
 * both ends, and ReadAt zero-fills its buffer before reading.
 */
#include "USpec.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "UFileLookup.h"

namespace {

// A function-local static is built on first use, so a handler set during another file's static
// initialisation still finds it constructed.
TWarningHandler& WarningHandler() {
  static TWarningHandler handler;
  return handler;
}

}  // namespace

void SetWarningHandler(TWarningHandler handler) {
  WarningHandler() = std::move(handler);
}

void ShowWarning(const std::string& text) {
  if (WarningHandler()) {
    WarningHandler()(text);
  } else {
    // stdio, not <iostream>: its static initialiser sets up the C++ streams and their
    // locales at every start.
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

TSpecs::TSpecs(std::string directory) : directory_(std::move(directory)) {}

TSpecs::~TSpecs() {
  if (file_ >= 0) ::close(file_);
}

bool TSpecs::Open() {
  // A second open would read the records in again beside the first ones.
  if (std::exchange(openCalled_, true)) return false;
  fileName_ = EntryPath(directory_, fileName_);
  file_ = OpenRegularFile(fileName_, &fileSize_);
  if (file_ >= 0) return true;
  ShowWarning(fileName_ + " not Found\r\nChange to another directory");
  return false;
}

bool TSpecs::NewFile() {
  fileName_ = EntryPath(directory_, fileName_);
  file_ = ::open(fileName_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file_ < 0) {
    ShowWarning("Can not create " + fileName_);
    return false;
  }
  return true;
}

void TSpecs::Next() {
  if (Count() == 0) return;
  // Worked: with 10 records, cursor 9 steps on to 0.
  cursor_ = (cursor_ + 1 >= Count()) ? 0 : cursor_ + 1;
}

void TSpecs::Select(int index) {
  if (index >= 0 && index < Count()) cursor_ = index;
}

void TSpecs::Previous() {
  if (Count() == 0) return;
  // A cursor left at or past Count by SetCursor also goes to the last record. Worked: with 10
  // records, cursor 0 steps back to 9.
  cursor_ = (cursor_ - 1 < 0 || cursor_ - 1 >= Count()) ? Count() - 1 : cursor_ - 1;
}

std::size_t TSpecs::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  // Zeroing first means a short read leaves the bytes past the end of the file at 0.
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  return ReadFully(file_, offset, out);
}
