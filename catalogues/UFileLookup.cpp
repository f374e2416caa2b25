/*
 * Resolves game file names inside a directory, trying the exact spelling first and then any entry
 * equal to it ignoring ASCII case, and opens and reads regular files. TRegularFile owns one
 * descriptor from OpenRegularFile and reads from offset 0 through ReadFully.
 */
#include "UFileLookup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  // Only A-Z are folded; bytes of 128 and up must match exactly, and the four-iterator std::equal
  // requires equal lengths.
  auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](unsigned char x, unsigned char y) { return lower(x) == lower(y); });
}

bool Exists(const std::string& path) {
  struct stat info {};
  // lstat counts a dangling link as existing, so the exact path is returned and only opening it
  // fails.
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::string JoinPath(const std::string& dir, const std::string& name) {
  return dir + "/" + name;
}

std::optional<std::string> FindEntry(const std::string& dir, const std::string& name) {
  std::string exact = JoinPath(dir, name);
  if (Exists(exact)) return exact;
  std::error_code error;
  // An empty dir lists "/", matching the "/name" that JoinPath builds from it.
  std::filesystem::directory_iterator entries(dir.empty() ? "/" : dir, error);
  if (error) return std::nullopt;
  for (const auto& entry : entries) {
    std::string entryName = entry.path().filename().string();
    // When several entries differ only in case, the first in directory order wins.
    if (EqualsIgnoringCase(entryName, name)) return JoinPath(dir, entryName);
  }
  return std::nullopt;
}

std::string EntryPath(const std::string& dir, const std::string& name) {
  return FindEntry(dir, name).value_or(JoinPath(dir, name));
}

int OpenRegularFile(const std::string& path, std::uint64_t* size) {
  // O_NONBLOCK keeps opening a pipe from hanging before the regular-file check rejects it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  struct stat info {};
  if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    if (size != nullptr) *size = static_cast<std::uint64_t>(info.st_size);
    return fd;
  }
  if (fd >= 0) ::close(fd);
  return -1;
}

std::size_t ReadFully(int fd, std::uint64_t offset, std::span<std::uint8_t> out) {
  std::size_t got = 0;
  while (fd >= 0 && got < out.size()) {
    const ssize_t n =
        ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(offset + got));
    // An interrupted read is retried; 0 means the file ended.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

TRegularFile::~TRegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool TRegularFile::Open(const std::string& path) {
  // Reopening closes the previous descriptor, and size is reset so a failed Open reports 0.
  if (fd_ >= 0) ::close(fd_);
  size_ = 0;
  fd_ = OpenRegularFile(path, &size_);
  return fd_ >= 0;
}

std::string TRegularFile::Read(std::uint64_t limit) {
  // Read(1000) on a 400-byte file allocates 400; the resize then shrinks to what was actually read
  // if the file has since shrunk.
  std::string bytes(static_cast<std::size_t>(std::min(limit, size_)), '\0');
  bytes.resize(ReadStart({reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()}));
  return bytes;
}
