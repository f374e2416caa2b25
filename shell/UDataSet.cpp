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

std::string DataDirOrWorkingDir(const std::string& dir) {
  if (!dir.empty()) return dir;
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

bool LoadDataSet(const std::string& dir) {
  const std::string where = DataDirOrWorkingDir(dir);
  if (!CheckDataFiles(where)) return false;
  // Opened into locals and published together, so that no window sees a data set while a
  // later file's warning box is on screen; on a failure those made go in reverse order.
  auto hulls = std::make_unique<THullSpecs>(where);
  if (!hulls->Open()) return false;
  auto beams = std::make_unique<TBeamSpecs>(where);
  if (!beams->Open()) return false;
  auto torps = std::make_unique<TTorpSpecs>(where);
  if (!torps->Open()) return false;
  auto engines = std::make_unique<TEngSpecs>(where);
  if (!engines->Open()) return false;
  HullSpecs = std::move(hulls);
  BeamSpecs = std::move(beams);
  TorpSpecs = std::move(torps);
  EngSpecs = std::move(engines);
  return true;
}
