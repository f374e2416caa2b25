#pragma once
// TJsonCursor: a strict, fast reader of JSON text, one value at a time, for files the
// program writes itself. Anything beyond the plain form they use (a number with a fraction
// or an exponent, invalid UTF-8, a lone surrogate) makes it fail, and the caller falls back
// to a reader that takes any JSON. Qt Core only.

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <functional>

class TJsonCursor {
 public:
  explicit TJsonCursor(QByteArrayView text) : text_(text) {}

  // { "key": value, ... }: member runs for each key, with the cursor on its value, and must
  // read or skip that value. False at the first fault, or when member returns false.
  bool Object(const std::function<bool(QByteArrayView key)>& member);
  // [ value, ... ]: element runs for each value, which it must read or skip.
  bool Array(const std::function<bool()>& element);
  bool String(QString& out);
  // A string of ASCII characters without escapes, as its bytes; false, the cursor where it
  // was, for any other value (which String or Skip then reads).
  bool AsciiString(QByteArrayView& out);
  // An integer written without a fraction or an exponent, within [-1e9, 1e9].
  bool Integer(std::int64_t& out);
  // Any value, passed over.
  bool Skip();
  // True when nothing but blanks is left.
  bool AtEnd();

 private:
  void Blanks();
  bool Take(char wanted);
  // The raw bytes of a string, without its quotes; escapes tells whether it holds any.
  bool RawString(QByteArrayView& raw, bool& escapes);
  bool Literal(QByteArrayView word);

  QByteArrayView text_;
  qsizetype at_ = 0;
};
