// Builds the binary sample data files from the tab-separated tables in this folder.
//
// Usage: make_sample_data <table-dir> <out-dir>
//
// Every table row becomes one fixed-size little-endian record: an optional blank-padded name
// (converted from UTF-8 to Windows-1252), a run of int16 fields and a run of int32 fields.
// Lines starting with '#' and empty lines are ignored. Any problem is reported with file and
// line, and the program exits with status 1.

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Column layout of one table and the binary file it produces.
struct TableLayout {
  const char* table;   // input file name
  const char* output;  // output file name
  int rows;            // exact number of data rows required
  bool numbered;       // first column is the 1-based row number (checked, not written)
  int nameWidth;       // width of the leading name field, 0 if none
  int int16Columns;    // int16 fields following the name
  int int32Columns;    // int32 fields following the int16 fields
};

constexpr TableLayout kLayouts[] = {
    {"hulls.tsv", "HULLSPEC.DAT", 105, true, 30, 15, 0},
    {"truehull.tsv", "TRUEHULL.DAT", 11, false, 0, 20, 0},
    {"engines.tsv", "ENGSPEC.DAT", 9, false, 20, 5, 9},
    {"beams.tsv", "BEAMSPEC.DAT", 10, false, 20, 8, 0},
    {"torpedoes.tsv", "TORPSPEC.DAT", 10, false, 20, 9, 0},
};

[[noreturn]] void fail(const std::string& where, const std::string& message) {
  std::cerr << "make_sample_data: " << where << ": " << message << '\n';
  std::exit(1);
}

// Converts UTF-8 text to Windows-1252. Only printable ASCII and the Latin-1 letters and signs
// (U+00A0..U+00FF) are accepted, since those map to the same byte values.
std::string toWindows1252(std::string_view text, const std::string& where) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    unsigned code = lead;
    size_t length = 1;
    if (lead >= 0x80) {
      if ((lead & 0xE0) != 0xC0 || i + 1 >= text.size() ||
          (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) {
        fail(where, "name is not UTF-8 or uses a character outside Latin-1");
      }
      code = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
      length = 2;
    }
    if (code < 0x20 || (code >= 0x7F && code < 0xA0) || code > 0xFF) {
      fail(where, "name contains a character that cannot be stored");
    }
    out.push_back(static_cast<char>(code));
    i += length;
  }
  return out;
}

long long parseNumber(std::string_view field, long long low, long long high,
                      const std::string& where) {
  long long value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) {
    fail(where, "'" + std::string(field) + "' is not an integer");
  }
  if (value < low || value > high) {
    fail(where, std::string(field) + " does not fit in the field");
  }
  return value;
}

void putLittleEndian(std::string& record, long long value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    record.push_back(static_cast<char>((static_cast<unsigned long long>(value) >> (8 * i)) & 0xFF));
  }
}

std::vector<std::string_view> splitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// Reads one table and returns the concatenated binary records.
std::string convertTable(const TableLayout& layout, const std::filesystem::path& tableDir) {
  const std::filesystem::path path = tableDir / layout.table;
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path.string(), "cannot open");

  const int columns = (layout.numbered ? 1 : 0) + (layout.nameWidth > 0 ? 1 : 0) +
                      layout.int16Columns + layout.int32Columns;
  std::string data;
  int row = 0;
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const std::string where = path.string() + ":" + std::to_string(lineNumber);
    if (++row > layout.rows) fail(where, "more than " + std::to_string(layout.rows) + " rows");

    const std::vector<std::string_view> fields = splitTabs(line);
    if (static_cast<int>(fields.size()) != columns) {
      fail(where, "expected " + std::to_string(columns) + " columns, found " +
                      std::to_string(fields.size()));
    }
    size_t next = 0;
    if (layout.numbered && parseNumber(fields[next++], 0, 32767, where) != row) {
      fail(where, "row number must be " + std::to_string(row));
    }
    std::string record;
    if (layout.nameWidth > 0) {
      std::string name = toWindows1252(fields[next++], where);
      if (name.empty() || static_cast<int>(name.size()) > layout.nameWidth) {
        fail(where, "name must be 1 to " + std::to_string(layout.nameWidth) + " characters");
      }
      name.resize(layout.nameWidth, ' ');
      record += name;
    }
    for (int i = 0; i < layout.int16Columns; ++i) {
      putLittleEndian(record, parseNumber(fields[next++], INT16_MIN, INT16_MAX, where), 2);
    }
    for (int i = 0; i < layout.int32Columns; ++i) {
      putLittleEndian(record, parseNumber(fields[next++], INT32_MIN, INT32_MAX, where), 4);
    }
    data += record;
  }
  if (row != layout.rows) {
    fail(path.string(),
         "expected " + std::to_string(layout.rows) + " rows, found " + std::to_string(row));
  }
  return data;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_sample_data <table-dir> <out-dir>\n";
    return 1;
  }
  const std::filesystem::path tableDir = argv[1];
  const std::filesystem::path outDir = argv[2];

  // Convert everything first so that a bad table leaves no partial output behind.
  std::vector<std::string> outputs;
  for (const TableLayout& layout : kLayouts) outputs.push_back(convertTable(layout, tableDir));

  for (size_t i = 0; i < outputs.size(); ++i) {
    const std::filesystem::path path = outDir / kLayouts[i].output;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(outputs[i].data(), static_cast<std::streamsize>(outputs[i].size()));
    out.close();
    if (!out) fail(path.string(), "cannot write");
  }
  return 0;
}
