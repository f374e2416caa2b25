#pragma once
// What the test suites share: small data sets built in code (a temporary directory and
// record builders that lay out the game's binary records byte by byte) and string helpers.

#include <QString>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

inline TBytes Bytes(const std::string& text) {
  return TBytes(text.begin(), text.end());
}
inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// A fresh directory under the system's temporary directory, removed on destruction.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const TBytes& bytes) const;
  TBytes Read(const std::string& name) const;

 private:
  std::string path_;
};

// A name field of width bytes: text, then blanks.
void AppendName(TBytes& out, const std::string& text, std::size_t width);
void AppendInt16(TBytes& out, int value);
void AppendInt32(TBytes& out, std::int32_t value);

// One record of size bytes: a name of nameWidth bytes, 16-bit values, zeros.
TBytes Record(const std::string& name, std::size_t nameWidth, std::initializer_list<int> values,
              std::size_t size);

// Records of the five files, fields in file order.
// Beam: cost, tri, dur, mol, mass, tech, kill, explosive.
TBytes BeamRecord(const std::string& name, std::initializer_list<int> values);
// Torpedo: torpedo cost, launcher cost, tri, dur, mol, mass, tech, kill, explosive.
TBytes TorpRecord(const std::string& name, std::initializer_list<int> values);
// Engine: cost, tri, dur, mol, tech, then nine 32-bit figures (here 1..9).
TBytes EngineRecord(const std::string& name, std::initializer_list<int> values);
// Hull: picture, unused, tri, dur, mol, fuel, crew, engines, mass, tech, cargo, bays,
// launchers, beams, cost.
TBytes HullRecord(const std::string& name, std::initializer_list<int> values);

// The hulls the sheet suites fit, with the figures their tests work out by hand: a beam
// ship (4 beams), a torpedo ship (3 launchers, 2 beams) and a carrier (6 fighter bays).
TBytes BeamShipHull();
TBytes TorpedoShipHull(int cost = 120);
TBytes CarrierHull(const std::string& name = "Hive Mother", int cost = 300);

// A hull that carries a carrier's fighter bays and launchers besides (5 bays, 2 launchers,
// no beams), and a hull with no weapons at all.
TBytes CarrierWithLaunchersHull();
TBytes UnarmedHull();

// The kinds of hull a fit can have, each with the rows and boxes it shows. WriteHullKinds
// gives race 0 one hull of each, hull numbers 1 to 5 in this order, in slots 1 to 5.
enum class THullKind { BeamShip = 1, TorpedoShip, Carrier, CarrierWithLaunchers, Unarmed };
struct THullKindRow {
  THullKind kind;
  const char* what;  // for test traces
  bool beams;        // the beam row
  bool launchers;    // launchers counted, with their arrows, tech box and name
  bool bays;         // the fourth row shows a carrier's bays
};
inline constexpr THullKindRow kHullKinds[] = {
    {THullKind::BeamShip, "beam ship", true, false, false},
    {THullKind::TorpedoShip, "torpedo ship", true, true, false},
    {THullKind::Carrier, "carrier", false, false, true},
    {THullKind::CarrierWithLaunchers, "carrier with launchers", false, false, true},
    {THullKind::Unarmed, "unarmed", false, false, false},
};
inline int HullNumber(THullKind kind) {
  return static_cast<int>(kind);
}
// The five hulls of the kinds, in kind order.
std::vector<TBytes> HullKindRecords();
// The small data set with race 0 holding the hulls of every kind, plus the hulls given
// after them (numbers 6 on, slots 6 on).
void WriteHullKinds(const TTempDir& dir, const std::vector<TBytes>& more = {});

// TRUEHULL.DAT from rows of slots; missing races and slots are 0.
TBytes TrueHull(const std::vector<std::vector<int>>& rows);

TBytes Concat(const std::vector<TBytes>& parts);

// A complete small data set: 3 hulls per race for races 0..2 (hulls 1..6 overlapping),
// 9 engines, 10 beams, 10 torpedo systems, each field distinct per record.
void WriteSmallDataSet(const TTempDir& dir);
// The small data set with race 0 holding one hull of each kind: hull 1 has beams only,
// hull 2 launchers only, hull 3 fighter bays only.
void WriteOneOfEachKind(const TTempDir& dir);
