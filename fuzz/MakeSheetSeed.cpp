// Writes a seed for the sheet fuzzer: the five files of a data set with their lengths,
// then a short script of actions that touches every kind once.
// Usage: make_sheet_seed <data directory> <seed file>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: make_sheet_seed <data directory> <seed file>\n";
    return 2;
  }
  const char* names[] = {"HULLSPEC.DAT", "TRUEHULL.DAT", "ENGSPEC.DAT", "BEAMSPEC.DAT",
                         "TORPSPEC.DAT"};
  std::vector<std::vector<char>> files;
  std::vector<char> seed;
  for (const char* name : names) {
    std::ifstream file(std::string(argv[1]) + "/" + name, std::ios::binary);
    files.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const auto length = static_cast<std::uint16_t>(files.back().size());
    seed.push_back(static_cast<char>(length & 0xFF));
    seed.push_back(static_cast<char>(length >> 8));
  }
  for (const auto& file : files) seed.insert(seed.end(), file.begin(), file.end());
  // Race 0; next hull, each tech box up and down, counts, fuel, cargo, ordnance,
  // activation, info windows, a pin, Nueva Lista, typed fuel, a copy, a hull from the table.
  const unsigned char actions[] = {0, 0, 1, 2, 0,  2,  1,  2,  2, 2, 3,  3,  0, 3,  1,  3, 2,
                                   3, 2, 3, 3, 4,  2,  4,  10, 5, 1, 6,  50, 0, 7,  20, 0, 8,
                                   5, 0, 9, 3, 10, 11, 12, 13, 1, 0, 14, 15, 7, 16, 17, 2};
  seed.insert(seed.end(), std::begin(actions), std::end(actions));
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(seed.data(), static_cast<std::streamsize>(seed.size()));
  return out ? 0 : 1;
}
