/*
 * Loads a whole component file into one byte buffer when opened and answers field and name queries
 * through the layout's offsets into it. The cursor queries simply pass Cursor() to the index
 * queries.
 */
#include "UComponentSpecs.h"

#include <new>

#include "UGameText.h"

TComponentSpecs::TComponentSpecs(std::string directory, const TComponentLayout& layout)
    : TSpecs(std::move(directory)), layout_(layout) {
  SetFileName(layout_.fileName);
}

bool TComponentSpecs::Open() {
  if (!TSpecs::Open()) return false;
  const auto size = static_cast<std::uint64_t>(layout_.recordSize);
  // BEAMSPEC.DAT (count 0) of 1000 bytes gives 1000 / 36 = 27 records, dropping the last 28 bytes;
  // ENGSPEC.DAT (count 9) always gives 594 bytes, whatever the file's size.
  const std::uint64_t count =
      layout_.fixedCount > 0 ? static_cast<std::uint64_t>(layout_.fixedCount) : FileSize() / size;
  try {
    // A size the buffer cannot hold makes Open fail instead of throwing; resize zero-fills, so
    // bytes the read below does not reach stay 0.
    records_.resize(count * size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  ReadAt(0, records_);
  return true;
}

int TComponentSpecs::Count() const {
  // The buffer is always a whole number of records, so the division is exact.
  return static_cast<int>(records_.size() / static_cast<std::size_t>(layout_.recordSize));
}

const std::uint8_t* TComponentSpecs::RecordAt(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return records_.data() + static_cast<std::size_t>(index) * layout_.recordSize;
}

std::int16_t TComponentSpecs::GetField(int code) const {
  return FieldAt(Cursor(), code);
}

std::string TComponentSpecs::GetName() const {
  return NameAt(Cursor());
}

std::int16_t TComponentSpecs::FieldAt(int index, int code) const {
  const std::uint8_t* record = RecordAt(index);
  // Both a missing record and an out-of-range code give -1.
  if (record == nullptr || code < 0 || code > kLastFieldCode) return -1;
  int offset = layout_.fieldOffset[static_cast<std::size_t>(code)];
  return offset < 0 ? std::int16_t{-1} : ReadInt16(record + offset);
}

std::string TComponentSpecs::NameAt(int index) const {
  const std::uint8_t* record = RecordAt(index);
  if (record == nullptr) return std::string(kErrorText);
  // Always exactly 20 bytes, any padding included, with no trimming.
  return std::string(reinterpret_cast<const char*>(record), kComponentNameWidth);
}
