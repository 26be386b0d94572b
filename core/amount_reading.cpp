#include "core/amount_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fast_float/fast_float.h>

#include "core/overflow_error.h"

namespace tovrin {
namespace {

// Length in bytes of the blank that starts at text[i], or 0 if none starts
// there. Blanks beyond ASCII are matched as whole UTF-8 sequences.
std::size_t BlankLength(std::string_view text, std::size_t i) {
  switch (text[i]) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
      return 1;
    case '\xC2':  // U+00A0 NO-BREAK SPACE
      return text.substr(i, 2) == "\xC2\xA0" ? 2 : 0;
    case '\xE2': {
      const std::string_view three = text.substr(i, 3);
      return three == "\xE2\x80\xAF"             // U+202F NARROW NO-BREAK SPACE
                     || three == "\xE2\x80\x8B"  // U+200B ZERO WIDTH SPACE
                     || three == "\xE2\x80\x8E"  // U+200E LEFT-TO-RIGHT MARK
                     || three == "\xE2\x80\x8F"  // U+200F RIGHT-TO-LEFT MARK
                     || three == "\xE2\x81\xA0"  // U+2060 WORD JOINER
                     // U+202A to U+202E: bidirectional embeddings and overrides
                     || (three >= "\xE2\x80\xAA" && three <= "\xE2\x80\xAE")
                     // U+2066 to U+2069: bidirectional isolates
                     || (three >= "\xE2\x81\xA6" && three <= "\xE2\x81\xA9")
                 ? 3
                 : 0;
    }
    case '\xEF':  // U+FEFF ZERO WIDTH NO-BREAK SPACE (byte order mark)
      return text.substr(i, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    default:
      return 0;
  }
}

// The first code point of every run of ten decimal digits, in order. Unicode
// promises that the digits of a script come as such a run, 0 to 9.
constexpr char32_t kDigitZeros[] = {
#include "core/decimal_digits.inc"
};

// A decimal digit in any script, as found at a place in the text: its value
// (-1 if no digit starts there), the script's zero, which tells scripts
// apart, and the length of its UTF-8 bytes.
struct Digit {
  int value = -1;
  char32_t zero = 0;
  std::size_t bytes = 1;
};

// The code point whose UTF-8 starts at text[i], and its length in bytes;
// length 0 unless it is well-formed: shortest form, no surrogate, nothing
// beyond U+10FFFF.
struct CodePoint {
  char32_t code = 0;
  std::size_t bytes = 0;
};

CodePoint CodePointAt(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return {lead, 1};
  std::size_t bytes;
  char32_t code;
  if (lead >= 0xC2 && lead <= 0xDF) {
    bytes = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    bytes = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    bytes = 4;
    code = lead & 0x07u;
  } else {
    return {};
  }
  if (text.size() - i < bytes) return {};
  for (std::size_t k = 1; k < bytes; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0u) != 0x80u) return {};
    code = (code << 6) | (next & 0x3Fu);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[bytes] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return {};
  return {code, bytes};
}

// The digit that starts at text[i], matched only as well-formed UTF-8 in its
// shortest form, so that no odd byte sequence reads as a number.
Digit DigitAt(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead >= '0' && lead <= '9') return {lead - '0', U'0', 1};
  const CodePoint c = CodePointAt(text, i);
  if (c.bytes < 2) return {};
  const char32_t* after =
      std::upper_bound(std::begin(kDigitZeros), std::end(kDigitZeros), c.code);
  const char32_t zero = *(after - 1);  // kDigitZeros starts at '0', below any code here
  if (c.code - zero >= 10) return {};
  return {static_cast<int>(c.code - zero), zero, c.bytes};
}

// Walks the text as if its blanks had been removed, without copying it.
// A copy of a cursor is a bookmark, which the exponent look-ahead uses.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) { SkipBlanks(); }

  // The current byte; '\0' past the end, which continues no number.
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  // The digit at the cursor, in any script; value -1 if there is none.
  Digit PeekDigit() const { return pos_ < text_.size() ? DigitAt(text_, pos_) : Digit{}; }

  // Past the current character: a digit whole, anything else a byte at a
  // time (nothing else that long ever continues a number).
  void Advance() {
    pos_ += pos_ < text_.size() ? DigitAt(text_, pos_).bytes : 1;
    SkipBlanks();
  }

  // True when the text at the cursor begins with `bytes`.
  bool At(std::string_view bytes) const { return text_.substr(pos_).starts_with(bytes); }

  // Past the next `bytes` bytes, which must be there.
  void Skip(std::size_t bytes) {
    pos_ += bytes;
    SkipBlanks();
  }

  // Bytes of the text behind the cursor: what has been read, with the
  // blanks among it and after it.
  std::size_t Offset() const { return pos_; }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size()) {
      const std::size_t blank = BlankLength(text_, pos_);
      if (blank == 0) return;
      pos_ += blank;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// True when the cursor stands on a digit of the script whose zero is `zero`.
bool DigitOfScript(const Cursor& cursor, char32_t zero) {
  const Digit digit = cursor.PeekDigit();
  return digit.value >= 0 && digit.zero == zero;
}

char ToUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr std::string_view kFullWidthPeriod = "\xEF\xBC\x8E";  // U+FF0E
constexpr char32_t kFullWidthZero = U'\uFF10';

// The separator as the reading matches it: without its blanks, which the
// text's own are dropped like (a separator may carry a no-break space).
// Empty, so no mark beside the period, where it is not well-formed UTF-8 or
// its first character means something of its own here: a digit, a sign, the
// period (which is a mark anyway), the ampersand or a Latin letter. No
// locale has such a separator; a form made with one reads as if with the
// period, and no text reads two ways.
std::string MarkOf(std::string_view separator) {
  std::string mark;
  for (std::size_t i = 0; i < separator.size();) {
    const std::size_t blank = BlankLength(separator, i);
    if (blank == 0) mark += separator[i];
    i += blank == 0 ? 1 : blank;
  }
  for (std::size_t i = 0; i < mark.size();) {
    const std::size_t bytes = CodePointAt(mark, i).bytes;
    if (bytes == 0) return {};
    i += bytes;
  }
  if (mark.empty()) return {};
  const char first = ToUpper(mark.front());
  if (DigitAt(mark, 0).value >= 0 || first == '+' || first == '-' || first == '.' ||
      first == '&' || (first >= 'A' && first <= 'Z')) {
    return {};
  }
  return mark;
}

// Length in bytes of the decimal mark at the cursor, 0 if none is there.
// `zero` is the script of the digits read so far (0 before the first).
std::size_t DecimalMarkAt(const Cursor& cursor, std::string_view separator,
                          char32_t zero) {
  if (cursor.Peek() == '.') return 1;
  if (!separator.empty() && cursor.At(separator)) return separator.size();
  if (cursor.At(kFullWidthPeriod)) {
    if (zero == kFullWidthZero) return kFullWidthPeriod.size();
    if (zero == 0) {  // before the first digit: counts if that one is full-width
      Cursor next = cursor;
      next.Skip(kFullWidthPeriod.size());
      if (DigitOfScript(next, kFullWidthZero)) return kFullWidthPeriod.size();
    }
  }
  return 0;
}

// Value of c as a digit in the radix (8 or 16), or -1.
int DigitValue(char c, unsigned radix) {
  if (c >= '0' && c <= '7') return c - '0';
  if (radix == 16) {
    if (c == '8' || c == '9') return c - '0';
    const char upper = ToUpper(c);
    if (upper >= 'A' && upper <= 'F') return upper - 'A' + 10;
  }
  return -1;
}

// The whole number after "&H" or "&O", sized by its value: 16-bit two's
// complement up to 0xFFFF, 32-bit up to 0xFFFFFFFF, an overflow beyond.
// `digits` is at the first character after the prefix; without a digit
// there, nothing counted, not even the prefix (`prefix` is where it began).
AmountReading ReadRadixWhole(Cursor digits, unsigned radix, std::size_t prefix) {
  std::uint64_t value = 0;
  bool has_digit = false;
  for (int digit; (digit = DigitValue(digits.Peek(), radix)) >= 0; digits.Advance()) {
    has_digit = true;
    value = value * radix + static_cast<unsigned>(digit);
    if (value > 0xFFFF'FFFFu) throw OverflowError();
  }
  if (!has_digit) return {0.0, prefix};
  double amount;
  if (value <= 0xFFFFu) {
    amount = value >= 0x8000u ? static_cast<double>(value) - 0x1p16
                              : static_cast<double>(value);
  } else {
    amount = value >= 0x8000'0000u ? static_cast<double>(value) - 0x1p32
                                   : static_cast<double>(value);
  }
  return {amount, digits.Offset()};
}

// Steps 3 to 6 of the rule: sign, mantissa, exponent, one rounding.
// `separator` is MarkOf the form's.
AmountReading ReadDecimal(Cursor cursor, std::string_view separator) {
  const std::size_t start = cursor.Offset();
  bool negative = false;
  if (cursor.Peek() == '+' || cursor.Peek() == '-') {
    negative = cursor.Peek() == '-';
    cursor.Advance();
  }

  // 1. Collect the number without its blanks, spelled the way fast_float
  //    reads it (ASCII digits, exponent letter 'e', no '+' in front). The
  //    first digit sets the script; a digit of another script ends the
  //    number, as any other character does, and so does a second mark.
  std::string number;
  char32_t zero = 0;
  bool has_point = false;
  for (;;) {
    const Digit digit = cursor.PeekDigit();
    if (digit.value >= 0 && (zero == 0 || digit.zero == zero)) {
      zero = digit.zero;
      number += static_cast<char>('0' + digit.value);
      cursor.Advance();
      continue;
    }
    const std::size_t mark = has_point ? 0 : DecimalMarkAt(cursor, separator, zero);
    if (mark == 0) break;
    has_point = true;
    number += '.';
    cursor.Skip(mark);
  }
  if (zero == 0) return {0.0, start};
  std::size_t used = cursor.Offset();

  // 2. An exponent counts only with at least one digit of the number's own
  //    script behind its letter and optional sign; otherwise the letter
  //    simply ends the number.
  const char letter = ToUpper(cursor.Peek());
  if (letter == 'E' || letter == 'D') {
    Cursor look = cursor;
    look.Advance();
    std::string exponent = "e";
    if (look.Peek() == '+' || look.Peek() == '-') {
      exponent += look.Peek();
      look.Advance();
    }
    if (DigitOfScript(look, zero)) {
      for (; DigitOfScript(look, zero); look.Advance()) {
        exponent += static_cast<char>('0' + look.PeekDigit().value);
      }
      number += exponent;
      used = look.Offset();
    }
  }

  // 3. Round once to the nearest double. fast_float is correctly rounded
  //    for any number of digits and ignores the locale (the algorithm
  //    libstdc++'s from_chars uses, on every standard library). Too large
  //    gives infinity, too small 0 or a subnormal.
  //    The text handed to it is a number by construction, so anything but
  //    a reading of all of it is a fault here, not in the user's text.
  //    fast_float says result_out_of_range for a value too large (giving
  //    infinity) and for one too small (giving 0 or a subnormal).
  double value = 0.0;
  const char* const end = number.data() + number.size();
  const fast_float::from_chars_result result =
      fast_float::from_chars(number.data(), end, value);
  if (result.ptr != end ||
      (result.ec != std::errc() && result.ec != std::errc::result_out_of_range))
    throw std::logic_error("amount reading: fast_float did not read \"" + number + '"');
  if (std::isinf(value)) throw OverflowError();
  return {negative ? -value : value, used};
}

}  // namespace

AmountReading ReadAmountWithLength(std::string_view text,
                                   std::string_view decimal_separator) {
  Cursor cursor(text);
  if (cursor.Peek() == '&') {
    Cursor after = cursor;
    after.Advance();
    const char kind = ToUpper(after.Peek());
    if (kind == 'H' || kind == 'O') {
      after.Advance();
      return ReadRadixWhole(after, kind == 'H' ? 16u : 8u, cursor.Offset());
    }
    return {0.0, cursor.Offset()};  // A lone '&' starts no number.
  }
  return ReadDecimal(cursor, MarkOf(decimal_separator));
}

double ReadAmount(std::string_view text, std::string_view decimal_separator) {
  return ReadAmountWithLength(text, decimal_separator).amount;
}

float NarrowToSingle(double value) {
  // Halfway between the largest float and 2^128: from here on the nearest
  // float, ties to even, is infinity. Exact in double.
  constexpr double kFirstOverflow = 0x1.ffffffp+127;
  if (std::fabs(value) >= kFirstOverflow) throw OverflowError();
  return static_cast<float>(value);
}

}  // namespace tovrin
