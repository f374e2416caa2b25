#include "UFileLookup.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](unsigned char x, unsigned char y) { return lower(x) == lower(y); });
}

bool Exists(const std::string& path) {
  struct stat info {};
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
  std::filesystem::directory_iterator entries(dir.empty() ? "/" : dir, error);
  if (error) return std::nullopt;
  for (const auto& entry : entries) {
    std::string entryName = entry.path().filename().string();
    if (EqualsIgnoringCase(entryName, name)) return JoinPath(dir, entryName);
  }
  return std::nullopt;
}

std::string EntryPath(const std::string& dir, const std::string& name) {
  return FindEntry(dir, name).value_or(JoinPath(dir, name));
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
