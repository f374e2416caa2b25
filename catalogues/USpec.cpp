#include "USpec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>

#include "UFileLookup.h"

namespace {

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
    std::cerr << text << '\n';
  }
}

TSpecs::TSpecs(std::string directory) : directory_(std::move(directory)) {}

TSpecs::~TSpecs() {
  if (file_ >= 0) ::close(file_);
}

bool TSpecs::Open() {
  fileName_ = EntryPath(directory_, fileName_);
  // Non-blocking, so that a pipe in the file's place cannot hold the open; anything but
  // a regular file (a directory, a device, a pipe) counts as missing.
  const int fd = ::open(fileName_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  struct stat info {};
  if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    file_ = fd;
    return true;
  }
  if (fd >= 0) ::close(fd);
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
  cursor_ = (cursor_ + 1 >= Count()) ? 0 : cursor_ + 1;
}

void TSpecs::Previous() {
  if (Count() == 0) return;
  cursor_ = (cursor_ - 1 < 0 || cursor_ - 1 >= Count()) ? Count() - 1 : cursor_ - 1;
}

std::size_t TSpecs::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) {
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  std::size_t got = 0;
  while (file_ >= 0 && got < out.size()) {
    const ssize_t n =
        ::pread(file_, out.data() + got, out.size() - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

std::uint64_t TSpecs::FileSize() {
  struct stat info {};
  if (file_ < 0 || ::fstat(file_, &info) != 0 || info.st_size < 0) return 0;
  return static_cast<std::uint64_t>(info.st_size);
}
