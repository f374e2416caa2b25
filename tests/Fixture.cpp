/*
 * Builds the binary catalogue files the tests load, in a fresh directory per test. Each record is
 * a name padded with spaces, then little-endian 16-bit words, filled with zeros or cut to its
 * record size, and Concat lays records end to end into a file. TTempDir makes its directory with
 * mkdtemp and removes the whole tree when the object goes. WriteSmallDataSet writes all five
 * files; WriteHullKinds and WriteOneOfEachKind call it first and then overwrite HULLSPEC.DAT and
 * TRUEHULL.DAT, so their own writes must come after it.
 */
#include "Fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "catalogues/UFieldCodes.h"
#include "catalogues/UHulSpec.h"

TTempDir::TTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brennic-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the created path; a failure throws
  // rather than leave the object without a directory.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TTempDir::~TTempDir() {
  // The error_code overloads keep the destructor from throwing; if removal fails, the tree is left
  // behind.
  std::error_code error;
  // Restore write access a test may have taken away, so the tree can be removed.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(path_, error);
}

void TTempDir::Write(const std::string& name, const TBytes& bytes) const {
  // trunc makes a second Write of the same name, as WriteHullKinds does, replace the whole file
  // rather than write over its start.
  std::ofstream file(File(name), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

TBytes TTempDir::Read(const std::string& name) const {
  std::ifstream file(File(name), std::ios::binary);
  return TBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void AppendName(TBytes& out, const std::string& text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    // Text longer than width is cut; shorter text is padded, so "Beam 1" in 20 becomes its 6
    // characters and 14 spaces.
    out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '});
  }
}

void AppendInt16(TBytes& out, int value) {
  // Negative values wrap to two's complement and go low byte first: -5 gives 0xFFFB, written FB
  // FF; -32768 gives 00 80.
  const auto bits = static_cast<std::uint16_t>(value);
  out.push_back(static_cast<std::uint8_t>(bits & 0xFF));
  out.push_back(static_cast<std::uint8_t>(bits >> 8));
}

void AppendInt32(TBytes& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // Four bytes, low first: 1 is written 01 00 00 00.
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

TBytes Record(const std::string& name, std::size_t nameWidth, std::initializer_list<int> values,
              std::size_t size) {
  TBytes out;
  AppendName(out, name, nameWidth);
  for (int value : values) AppendInt16(out, value);
  // Pads a short record with zeros and cuts one whose words run past size; a beam's name of 20
  // bytes and 8 words fill exactly 36.
  out.resize(size, 0);
  return out;
}

TBytes BeamRecord(const std::string& name, std::initializer_list<int> values) {
  return Record(name, 20, values, 36);
}

TBytes TorpRecord(const std::string& name, std::initializer_list<int> values) {
  return Record(name, 20, values, 38);
}

TBytes EngineRecord(const std::string& name, std::initializer_list<int> values) {
  TBytes out = Record(name, 20, values, 30);
  // The 30 bytes hold the name and five words; nine 32-bit fuel figures 1 to 9 follow, so every
  // engine carries the same figures in 66 bytes.
  for (int i = 1; i <= 9; ++i) AppendInt32(out, i);
  return out;
}

TBytes HullRecord(const std::string& name, std::initializer_list<int> values) {
  // The picture number, a word the catalogue does not read, then the fields in file order,
  // each placed where the catalogue reads it.
  const int fields[] = {kTritanium,     kDuranium,   kMolybdenum, kFuel,  kCrew,
                        kEngines,       kMass,       kTechLevel,  kCargo, kFighterBays,
                        kTorpLaunchers, kBeamMounts, kCost};
  TBytes out = Record(name, kHullNameWidth, {}, kHullRecordSize);
  auto put = [&out](int offset, int value) {
    TBytes word;
    AppendInt16(word, value);
    std::copy(word.begin(), word.end(), out.begin() + offset);
  };
  // The values are read in order: the picture, the unread word, then one per field; a shorter list
  // leaves the remaining fields 0, and values past the 13 fields are ignored.
  const int* value = values.begin();
  if (value != values.end()) put(kHullPictureOffset, *value++);
  if (value != values.end()) put(kHullPictureOffset + 2, *value++);
  for (int code : fields) {
    if (value == values.end()) break;
    put(kHullFieldOffsets[static_cast<std::size_t>(code)], *value++);
  }
  return out;
}

TBytes BeamShipHull() {
  return HullRecord("Lancet", {1, 0, 10, 20, 30, 200, 50, 2, 100, 1, 60, 0, 0, 4, 80});
}

TBytes TorpedoShipHull(int cost) {
  return HullRecord("Warden", {2, 0, 11, 21, 31, 300, 90, 3, 150, 3, 100, 0, 3, 2, cost});
}

TBytes CarrierHull(const std::string& name, int cost) {
  return HullRecord(name, {3, 0, 12, 22, 32, 400, 200, 4, 300, 5, 120, 6, 0, 0, cost});
}

TBytes CarrierWithLaunchersHull() {
  // Hull 100 MC, 1 kt of each mineral, mass 10, tank 10, hold 50, level 6.
  return HullRecord("Hybrid", {4, 0, 1, 1, 1, 10, 1, 1, 10, 6, 50, 5, 2, 0, 100});
}

TBytes UnarmedHull() {
  return HullRecord("Drudge", {5, 0, 5, 6, 7, 80, 10, 1, 40, 7, 200, 0, 0, 0, 30});
}

std::vector<TBytes> HullKindRecords() {
  return {BeamShipHull(), TorpedoShipHull(), CarrierHull(), CarrierWithLaunchersHull(),
          UnarmedHull()};
}

void WriteHullKinds(const TTempDir& dir, const std::vector<TBytes>& more) {
  WriteSmallDataSet(dir);
  std::vector<TBytes> hulls = HullKindRecords();
  hulls.insert(hulls.end(), more.begin(), more.end());
  std::vector<int> raceHulls;
  // Race 0 lists every hull by its 1-based number in file order, so the five kinds take numbers 1
  // to 5 and extra hulls follow; the other races get none.
  for (std::size_t n = 1; n <= hulls.size(); ++n) raceHulls.push_back(static_cast<int>(n));
  dir.Write("HULLSPEC.DAT", Concat(hulls));
  dir.Write("TRUEHULL.DAT", TrueHull({raceHulls}));
}

TBytes TrueHull(const std::vector<std::vector<int>>& rows) {
  TBytes out;
  // 11 races of 20 slots, each a 16-bit hull number, make 440 bytes; a missing row or slot is 0,
  // and slots past 20 in a row are dropped.
  for (std::size_t race = 0; race < 11; ++race) {
    for (std::size_t slot = 0; slot < 20; ++slot) {
      const bool present = race < rows.size() && slot < rows[race].size();
      AppendInt16(out, present ? rows[race][slot] : 0);
    }
  }
  return out;
}

TBytes Concat(const std::vector<TBytes>& parts) {
  TBytes out;
  for (const TBytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

void WriteSmallDataSet(const TTempDir& dir) {
  std::vector<TBytes> hulls, beams, torps, engines;
  for (int n = 1; n <= 6; ++n) {
    // Hull n scales with n: hull 2 has fuel 200, mass 100, 2 launchers, 2 beams, no bays and costs
    // 200.
    hulls.push_back(HullRecord(
        "Hull " + std::to_string(n),
        {n, 0, 10 * n, 20 * n, 30 * n, 100 * n, 5 * n, n, 50 * n, n, 40 * n, 0, n, n, 100 * n}));
  }
  for (int n = 1; n <= 10; ++n) {
    beams.push_back(BeamRecord("Beam " + std::to_string(n),
                               {n, n + 1, n + 2, n + 3, n + 4, n, 10 * n, 20 * n}));
    torps.push_back(TorpRecord("Torp " + std::to_string(n),
                               {n, 2 * n, n + 1, n + 2, n + 3, n + 4, n, 10 * n, 20 * n}));
  }
  for (int n = 1; n <= 9; ++n) {
    engines.push_back(EngineRecord("Engine " + std::to_string(n), {10 * n, n, n + 1, n + 2, n}));
  }
  dir.Write("HULLSPEC.DAT", Concat(hulls));
  // Three races get three hulls each; race 2 starts with hull 6.
  dir.Write("TRUEHULL.DAT", TrueHull({{1, 2, 3}, {3, 4, 5}, {6, 1, 2}}));
  dir.Write("BEAMSPEC.DAT", Concat(beams));
  dir.Write("TORPSPEC.DAT", Concat(torps));
  dir.Write("ENGSPEC.DAT", Concat(engines));
}

void WriteOneOfEachKind(const TTempDir& dir) {
  WriteSmallDataSet(dir);
  // Lancet has 2 beams only, Warden 2 launchers only and Hive 4 bays only.
  dir.Write("HULLSPEC.DAT",
            Concat({HullRecord("Lancet", {1, 0, 1, 1, 1, 200, 5, 1, 10, 1, 50, 0, 0, 2, 9}),
                    HullRecord("Warden", {2, 0, 1, 1, 1, 300, 5, 1, 10, 2, 50, 0, 2, 0, 9}),
                    HullRecord("Hive", {3, 0, 1, 1, 1, 300, 5, 1, 10, 3, 50, 4, 0, 0, 9})}));
  dir.Write("TRUEHULL.DAT", TrueHull({{1, 2, 3}}));
}
