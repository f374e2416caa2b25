#pragma once
// Finding the game's files inside a directory, and opening them for reading. Files copied
// from other systems are often renamed to lower case, so a name is looked up exactly
// first and then without regard to ASCII case.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// dir + "/" + name, unchanged otherwise (a trailing separator on dir is kept, doubling it).
std::string JoinPath(const std::string& dir, const std::string& name);

// The path of the directory entry called name inside dir (of any kind, directories
// included), or nothing when there is none under either spelling.
std::optional<std::string> FindEntry(const std::string& dir, const std::string& name);

// The path to open for name inside dir: the entry FindEntry finds, else the exact path.
std::string EntryPath(const std::string& dir, const std::string& name);

// Opens path for reading when it is a regular file (after following links) and returns
// the descriptor, or -1. Anything else (a directory, a device, a pipe) fails at once,
// without blocking, as if the file were missing. size, when given, receives the file's size.
int OpenRegularFile(const std::string& path, std::uint64_t* size = nullptr);
// Reads into out from offset until it is full, the file ends or a read fails; returns the
// number of bytes read.
std::size_t ReadFully(int fd, std::uint64_t offset, std::span<std::uint8_t> out);

// A regular file opened for reading with OpenRegularFile, for reading it whole or its start
// in as few system calls as that takes; closed with the object.
class TRegularFile {
 public:
  TRegularFile() = default;
  TRegularFile(const TRegularFile&) = delete;
  TRegularFile& operator=(const TRegularFile&) = delete;
  ~TRegularFile();

  bool Open(const std::string& path);
  // The file's size when it was opened.
  std::uint64_t Size() const { return size_; }
  // Fills out from the file's start; returns how many bytes were read, fewer where the
  // file ends or a read fails.
  std::size_t ReadStart(std::span<std::uint8_t> out) { return ReadFully(fd_, 0, out); }
  // Up to limit bytes from the start, no more than the file held when it was opened.
  std::string Read(std::uint64_t limit);

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};
