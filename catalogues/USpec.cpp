#include "USpec.h"

#include <algorithm>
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

TSpecs::~TSpecs() = default;  // std::fstream closes the file; a failed close is ignored.

bool TSpecs::Open() {
  fileName_ = EntryPath(directory_, fileName_);
  if (IsRegularFile(fileName_)) file_.open(fileName_, std::ios::in | std::ios::binary);
  if (!file_.is_open()) {
    ShowWarning(fileName_ + " not Found\r\nChange to another directory");
    return false;
  }
  return true;
}

bool TSpecs::NewFile() {
  fileName_ = EntryPath(directory_, fileName_);
  file_.open(fileName_, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!file_.is_open()) {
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
  if (!file_.is_open()) return 0;
  file_.clear();
  file_.seekg(static_cast<std::streamoff>(offset));
  if (!file_) {
    file_.clear();
    return 0;
  }
  file_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  auto got = static_cast<std::size_t>(std::max<std::streamsize>(file_.gcount(), 0));
  file_.clear();
  return got;
}

std::uint64_t TSpecs::FileSize() {
  if (!file_.is_open()) return 0;
  file_.clear();
  file_.seekg(0, std::ios::end);
  std::streamoff end = file_.tellg();
  file_.clear();
  return end > 0 ? static_cast<std::uint64_t>(end) : 0;
}
