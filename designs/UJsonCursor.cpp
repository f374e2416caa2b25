/*
 * Reads JSON by moving a single index, at_, over a byte view that is never copied. Take and Blanks
 * pass over the four JSON blanks before each token. Object and Array call back for each member or
 * element, and each scalar reader either moves past a whole value or fails. RawString only finds
 * where a string ends; String then checks the string's UTF-8 and decodes its escapes, which lets
 * AsciiString hand back plain bytes directly. A false return means the text lies outside this
 * strict form, so the caller can turn to a fuller reader.
 */
#include "UJsonCursor.h"

#include <QChar>
#include <algorithm>

namespace {

// Bound on an integer's magnitude. It is checked after every digit, so the value never goes beyond
// ten times this plus nine and cannot overflow int64.
constexpr std::int64_t kLargest = 1'000'000'000;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whether bytes are well-formed UTF-8 (no overlong forms, surrogates or code points
// beyond U+10FFFF), as a strict JSON reader demands.
bool ValidUtf8(QByteArrayView bytes) {
  // The lead byte fixes the length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx three and
  // 11110xxx four. A continuation byte, or one of 0xF8 or above, in the lead place fails.
  for (qsizetype at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
      ++at;
      continue;
    }
    int length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (at + length > bytes.size()) return false;
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(bytes[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // The smallest code point each length may carry. For example, C0 80 decodes to 0, which is
    // below 0x80, so it is refused as overlong.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    at += length;
  }
  return true;
}

}  // namespace

void TJsonCursor::Blanks() {
  while (at_ < text_.size() &&
         (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
    ++at_;
  }
}

bool TJsonCursor::Take(char wanted) {
  Blanks();
  if (at_ >= text_.size() || text_[at_] != wanted) return false;
  ++at_;
  return true;
}

bool TJsonCursor::AtEnd() {
  Blanks();
  return at_ == text_.size();
}

bool TJsonCursor::Object(const std::function<bool(QByteArrayView key)>& member) {
  if (!Take('{')) return false;
  if (Take('}')) return true;
  do {
    QByteArrayView key;
    bool escapes = false;
    // A key with escapes is refused rather than decoded, so member always receives the key's raw
    // bytes.
    if (!RawString(key, escapes) || escapes || !Take(':') || !member(key)) return false;
  } while (Take(','));
  return Take('}');
}

bool TJsonCursor::Array(const std::function<bool()>& element) {
  if (!Take('[')) return false;
  if (Take(']')) return true;
  do {
    if (!element()) return false;
  } while (Take(','));
  return Take(']');
}

bool TJsonCursor::RawString(QByteArrayView& raw, bool& escapes) {
  if (!Take('"')) return false;
  const qsizetype start = at_;
  escapes = false;
  for (; at_ < text_.size(); ++at_) {
    const char c = text_[at_];
    if (c == '"') {
      raw = text_.sliced(start, at_ - start);
      ++at_;
      return true;
    }
    // Control bytes below 0x20 may not stand unescaped inside a JSON string.
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (c == '\\') {
      escapes = true;
      ++at_;  // the escaped character is checked when the string is decoded
    }
  }
  return false;
}

bool TJsonCursor::AsciiString(QByteArrayView& out) {
  const qsizetype from = at_;
  QByteArrayView raw;
  bool escapes = false;
  if (RawString(raw, escapes) && !escapes && std::all_of(raw.begin(), raw.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
      })) {
    out = raw;
    return true;
  }
  // On failure the cursor returns to where it stood before the string, blanks included, so String
  // or Skip can read the same value again.
  at_ = from;
  return false;
}

bool TJsonCursor::String(QString& out) {
  QByteArrayView raw;
  bool escapes = false;
  // UTF-8 is checked on the raw bytes before the escapes are undone. The escapes themselves are
  // ASCII, so this check covers every byte the text itself holds.
  if (!RawString(raw, escapes) || !ValidUtf8(raw)) return false;
  if (!escapes) {
    out = QString::fromUtf8(raw);
    return true;
  }
  QByteArray plain;
  plain.reserve(raw.size());
  for (qsizetype at = 0; at < raw.size(); ++at) {
    if (raw[at] != '\\') {
      plain += raw[at];
      continue;
    }
    // Guards the index before reading the escaped character.
    if (++at >= raw.size()) return false;
    switch (raw[at]) {
      case '"':
        plain += '"';
        break;
      case '\\':
        plain += '\\';
        break;
      case '/':
        plain += '/';
        break;
      case 'b':
        plain += '\b';
        break;
      case 'f':
        plain += '\f';
        break;
      case 'n':
        plain += '\n';
        break;
      case 'r':
        plain += '\r';
        break;
      case 't':
        plain += '\t';
        break;
      case 'u': {
        // Four hex digits must follow the 'u'. For example, with 'u' at index 1 in a raw of size
        // 6, indices 2 to 5 hold them: 1 + 4 >= 6 is false, so reading goes on.
        if (at + 4 >= raw.size()) return false;
        char16_t unit = 0;
        for (int i = 1; i <= 4; ++i) {
          const int digit = HexDigit(raw[at + i]);
          if (digit < 0) return false;
          unit = static_cast<char16_t>(unit * 16 + digit);
        }
        at += 4;
        // Surrogates are left to the reader that takes any JSON.
        if (QChar::isSurrogate(unit)) return false;
        // The code unit is re-encoded as UTF-8, so the whole string is decoded by a single
        // fromUtf8 at the end.
        plain += QString(QChar(unit)).toUtf8();
        break;
      }
      default:
        return false;
    }
  }
  out = QString::fromUtf8(plain);
  return true;
}

bool TJsonCursor::Integer(std::int64_t& out) {
  Blanks();
  qsizetype at = at_;
  const bool negative = at < text_.size() && text_[at] == '-';
  if (negative) ++at;
  const qsizetype digits = at;
  std::int64_t value = 0;
  for (; at < text_.size() && text_[at] >= '0' && text_[at] <= '9'; ++at) {
    value = value * 10 + (text_[at] - '0');
    if (value > kLargest) return false;
  }
  const qsizetype count = at - digits;
  // Refuses a lone "-" with no digits and leading zeros such as "012", as JSON does; "0" and "-0"
  // pass.
  if (count == 0 || (count > 1 && text_[digits] == '0')) return false;
  // A fraction or an exponent is left to the reader that takes any JSON.
  if (at < text_.size() && (text_[at] == '.' || text_[at] == 'e' || text_[at] == 'E')) {
    return false;
  }
  out = negative ? -value : value;
  at_ = at;
  return true;
}

bool TJsonCursor::Literal(QByteArrayView word) {
  Blanks();
  // Only the word's own bytes are compared, so "truex" reads as true and leaves "x" for the next
  // read.
  if (!text_.sliced(at_).startsWith(word)) return false;
  at_ += word.size();
  return true;
}

// Chooses by the first byte. Anything that is not a bracket, a quote or a literal's first letter
// is tried as an integer, so a number with a fraction makes Skip fail as well.
bool TJsonCursor::Skip() {
  Blanks();
  if (at_ >= text_.size()) return false;
  switch (text_[at_]) {
    case '{':
      return Object([this](QByteArrayView) { return Skip(); });
    case '[':
      return Array([this] { return Skip(); });
    case '"': {
      QString ignored;
      return String(ignored);
    }
    case 't':
      return Literal("true");
    case 'f':
      return Literal("false");
    case 'n':
      return Literal("null");
    default: {
      std::int64_t ignored = 0;
      return Integer(ignored);
    }
  }
}
