#pragma once
// TComponentSpecs: what the engine, beam and torpedo catalogues share. They differ only
// in a TComponentLayout: file, record size, how many records are read and where each
// field code lies in a record.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "UFieldCodes.h"
#include "USpec.h"

struct TComponentLayout {
  const char* fileName;
  int recordSize;
  // Records read at fixed offsets; incomplete ones are zero-filled. 0 means every
  // complete record up to the end of the file (a trailing partial record is dropped).
  int fixedCount;
  // Byte offset of each field code's 16-bit value in a record, -1 where it has none.
  TFieldOffsets fieldOffset;
};

// The name field that starts every component record.
inline constexpr int kComponentNameWidth = 20;

class TComponentSpecs : public TSpecs {
 public:
  TComponentSpecs(std::string directory, const TComponentLayout& layout);

  bool Open() override;
  int Count() const override;

  // The current record's field for code, or -1 for a code this catalogue lacks (or
  // when the catalogue holds no record).
  std::int16_t GetField(int code) const;
  // The current record's 20 name bytes as stored (Windows-1252), or the error text.
  std::string GetName() const;
  // The same for any record by its place in the file, without moving the cursor.
  std::int16_t FieldAt(int index, int code) const;
  std::string NameAt(int index) const;

 protected:
  // The record at index, its bytes as the file holds them (zeros past a short file's end),
  // or null outside the records.
  const std::uint8_t* RecordAt(int index) const;

 private:
  const TComponentLayout& layout_;
  std::vector<std::uint8_t> records_;  // Count() records of layout_.recordSize bytes
};
