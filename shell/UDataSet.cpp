#include "UDataSet.h"

#include <filesystem>
#include <system_error>

#include "catalogues/UCatalogues.h"
#include "catalogues/UFileLookup.h"

std::string_view FirstMissingDataFile(const std::string& dir) {
  for (std::string_view name : kDataFiles) {
    if (!FindEntry(dir, std::string(name))) return name;
  }
  return {};
}

bool CheckDataFiles(const std::string& dir) {
  return FirstMissingDataFile(dir).empty();
}

void ReleaseDataSet() {
  EngSpecs.reset();
  TorpSpecs.reset();
  BeamSpecs.reset();
  HullSpecs.reset();
}

namespace {

// Creates one catalogue into its global and opens it; on failure releases everything.
template <typename T>
bool CreateAndOpen(std::unique_ptr<T>& global, const std::string& dir) {
  global = std::make_unique<T>(dir);
  if (global->Open()) return true;
  ReleaseDataSet();
  return false;
}

}  // namespace

std::string DataDirOrWorkingDir(const std::string& dir) {
  if (!dir.empty()) return dir;
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

bool LoadDataSet(const std::string& dir) {
  const std::string where = DataDirOrWorkingDir(dir);
  if (!CheckDataFiles(where)) return false;
  return CreateAndOpen(HullSpecs, where) && CreateAndOpen(BeamSpecs, where) &&
         CreateAndOpen(TorpSpecs, where) && CreateAndOpen(EngSpecs, where);
}
