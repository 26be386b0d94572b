// A slow, plain reading of an amount, to check ReadAmount against: the text
// is cut into characters first (a blank, the separator, the full-width
// period, a decimal digit of any script found by trying every one Unicode
// lists, each other byte alone), the blanks are set aside, the number is found by a straightforward scan, and the C library's
// strtod in the "C" locale (correctly rounded in glibc) converts it. How
// much of the text counted is found by walking the original text until as
// many characters that are not blanks have gone by as the number took, then
// over the blanks behind it.
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin::reference {

// Length in bytes of the blank at text[i], or 0.
inline std::size_t BlankAt(std::string_view text, std::size_t i) {
  // Each blank as its UTF-8 bytes.
  static constexpr std::string_view kBlanks[] = {
      " ", "\t", "\n", "\r",
      "\xC2\xA0",      // U+00A0
      "\xE2\x80\xAF",  // U+202F
      "\xE2\x80\x8B",  // U+200B
      "\xE2\x80\x8E",  // U+200E
      "\xE2\x80\x8F",  // U+200F
      "\xE2\x81\xA0",  // U+2060
      "\xEF\xBB\xBF",  // U+FEFF
      // U+202A to U+202E, U+2066 to U+2069: bidirectional controls
      "\xE2\x80\xAA", "\xE2\x80\xAB", "\xE2\x80\xAC", "\xE2\x80\xAD", "\xE2\x80\xAE",
      "\xE2\x81\xA6", "\xE2\x81\xA7", "\xE2\x81\xA8", "\xE2\x81\xA9",
  };
  for (const std::string_view blank : kBlanks) {
    if (text.substr(i, blank.size()) == blank) return blank.size();
  }
  return 0;
}

// Every decimal digit there is, with its value, in its UTF-8 bytes.
// The UTF-8 bytes of a code point that is not a surrogate.
inline std::string Utf8Of(char32_t c) {
  std::string bytes;
  if (c < 0x80) {
    bytes += static_cast<char>(c);
  } else if (c < 0x800) {
    bytes += static_cast<char>(0xC0 | (c >> 6));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    bytes += static_cast<char>(0xE0 | (c >> 12));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (c >> 18));
    bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  }
  return bytes;
}

// Every decimal digit there is: its code point, its value and its UTF-8.
struct ListedDigit {
  char32_t code;
  int value;
  std::string bytes;
};
inline const std::vector<ListedDigit>& AllDigits() {
  static const std::vector<ListedDigit> digits = [] {
    struct Entry {
      char32_t code;
      int value;
    };
    static constexpr Entry kList[] = {
#include "support/decimal_digits_list.inc"
    };
    std::vector<ListedDigit> out;
    for (const Entry& e : kList) out.push_back({e.code, e.value, Utf8Of(e.code)});
    return out;
  }();
  return digits;
}

// One character of the text as the reading sees it: a digit as its ASCII
// value with the code point of its script's zero, the separator and the
// full-width period as what they are, any other byte as itself.
struct Unit {
  char ascii;
  char32_t zero;  // 0 when not a digit
  std::size_t bytes;
  bool blank;
  bool separator = false;
  bool full_width_period = false;
};

constexpr char32_t kFullWidthZero = 0xFF10;

// Whether `text` is well-formed UTF-8, by the table of well-formed byte
// sequences in the Unicode Standard (chapter 3, table 3-7).
inline bool WellFormed(std::string_view text) {
  const auto in = [](unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
  for (std::size_t i = 0; i < text.size();) {
    const auto b = [&](std::size_t k) {
      return i + k < text.size() ? unsigned{static_cast<unsigned char>(text[i + k])} : 0u;
    };
    std::size_t n = 0;
    if (b(0) <= 0x7F) n = 1;
    else if (in(b(0), 0xC2, 0xDF) && in(b(1), 0x80, 0xBF)) n = 2;
    else if (b(0) == 0xE0 && in(b(1), 0xA0, 0xBF) && in(b(2), 0x80, 0xBF)) n = 3;
    else if ((in(b(0), 0xE1, 0xEC) || in(b(0), 0xEE, 0xEF)) && in(b(1), 0x80, 0xBF) &&
             in(b(2), 0x80, 0xBF)) n = 3;
    else if (b(0) == 0xED && in(b(1), 0x80, 0x9F) && in(b(2), 0x80, 0xBF)) n = 3;
    else if (b(0) == 0xF0 && in(b(1), 0x90, 0xBF) && in(b(2), 0x80, 0xBF) && in(b(3), 0x80, 0xBF)) n = 4;
    else if (in(b(0), 0xF1, 0xF3) && in(b(1), 0x80, 0xBF) && in(b(2), 0x80, 0xBF) &&
             in(b(3), 0x80, 0xBF)) n = 4;
    else if (b(0) == 0xF4 && in(b(1), 0x80, 0x8F) && in(b(2), 0x80, 0xBF) && in(b(3), 0x80, 0xBF)) n = 4;
    if (n == 0 || i + n > text.size()) return false;
    i += n;
  }
  return true;
}

// The separator as a mark beside the period: without its blanks; none if
// it is not well-formed or starts with what means something of its own (a
// digit of any script, a sign, the period, '&', a Latin letter).
inline std::string MarkOf(std::string_view separator) {
  std::string mark;
  for (std::size_t i = 0; i < separator.size();) {
    const std::size_t blank = BlankAt(separator, i);
    if (blank == 0) mark += separator[i];
    i += blank == 0 ? 1 : blank;
  }
  if (mark.empty() || !WellFormed(mark)) return {};
  if (std::string_view("+-.&").find(mark[0]) != std::string_view::npos) return {};
  if ((mark[0] >= 'a' && mark[0] <= 'z') || (mark[0] >= 'A' && mark[0] <= 'Z')) return {};
  for (const ListedDigit& digit : AllDigits()) {
    if (mark.starts_with(digit.bytes)) return {};
  }
  return mark;
}

// `separator` is the form's decimal separator.
inline std::vector<Unit> Units(std::string_view text, std::string_view separator) {
  const std::string mark = MarkOf(separator);
  std::vector<Unit> units;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t blank = BlankAt(text, i)) {
      units.push_back({' ', 0, blank, true});
      i += blank;
      continue;
    }
    if (!mark.empty() && text.substr(i).starts_with(mark)) {
      units.push_back({'.', 0, mark.size(), false, true});
      i += mark.size();
      continue;
    }
    if (text.substr(i).starts_with("\xEF\xBC\x8E")) {  // U+FF0E
      units.push_back({'\x80', 0, 3, false, false, true});
      i += 3;
      continue;
    }
    Unit unit{text[i], 0, 1, false};
    for (const ListedDigit& digit : AllDigits()) {
      if (text.substr(i, digit.bytes.size()) == digit.bytes) {
        // The zero of a run of ten is the digit's own code point less its
        // value, which holds for every run Unicode has.
        unit = {static_cast<char>('0' + digit.value),
                digit.code - static_cast<char32_t>(digit.value), digit.bytes.size(), false};
        break;
      }
    }
    units.push_back(unit);
    i += unit.bytes;
  }
  return units;
}

inline bool Digit(char c) { return c >= '0' && c <= '9'; }

// Bytes of `text` up to and including its first `kept` units that are not
// blanks, with every blank before and after them.
inline std::size_t UsedLength(const std::vector<Unit>& units, std::size_t kept) {
  std::size_t used = 0;
  std::size_t taken = 0;
  for (const Unit& unit : units) {
    if (!unit.blank) {
      if (taken == kept) break;
      ++taken;
    }
    used += unit.bytes;
  }
  return used;
}

struct Reading {
  double amount;
  std::size_t used;
};

// The amount and the length of text that counted, or nothing for an
// overflow.
inline std::optional<Reading> ReadWithLength(std::string_view text,
                                             std::string_view separator = ".") {
  const std::vector<Unit> units = Units(text, separator);
  std::vector<Unit> s;
  for (const Unit& unit : units) {
    if (!unit.blank) s.push_back(unit);
  }
  const auto counted = [&](double amount, std::size_t kept) {
    return std::optional<Reading>(Reading{amount, UsedLength(units, kept)});
  };
  // The characters of the radix prefix and digits are ASCII and nothing else.
  const auto ascii = [&](std::size_t i) { return s[i].bytes == 1 ? s[i].ascii : '\x80'; };
  if (s.size() >= 2 && ascii(0) == '&' &&
      (ascii(1) == 'H' || ascii(1) == 'h' || ascii(1) == 'O' || ascii(1) == 'o')) {
    const bool hex = ascii(1) == 'H' || ascii(1) == 'h';
    unsigned long long value = 0;
    std::size_t i = 2;
    for (; i < s.size(); ++i) {
      const char c = ascii(i);
      int d = -1;
      if (c >= '0' && c <= '7') d = c - '0';
      else if (hex && (c == '8' || c == '9')) d = c - '0';
      else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
      if (d < 0) break;
      value = value * (hex ? 16 : 8) + static_cast<unsigned>(d);
      if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    if (i == 2) return counted(0.0, 0);  // the prefix alone makes nothing
    if (value <= 0xFFFF) return counted(value >= 0x8000 ? double(value) - 65536.0 : double(value), i);
    return counted(value >= 0x80000000ull ? double(value) - 4294967296.0 : double(value), i);
  }

  // The number's script is that of the text's first digit (before it, a
  // number holds no more than a sign and a decimal mark); any other ends it.
  char32_t zero = 0;
  for (const Unit& unit : s) {
    if (unit.zero != 0) {
      zero = unit.zero;
      break;
    }
  }
  const auto digit = [&](std::size_t i) { return i < s.size() && s[i].zero == zero && zero != 0; };
  std::string number;
  std::size_t i = 0;
  if (i < s.size() && (ascii(i) == '+' || ascii(i) == '-')) number += ascii(i++);
  // A decimal mark: the period, the separator, or the full-width period in
  // a number of full-width digits; one at most.
  const auto decimal_mark = [&](std::size_t k) {
    return ascii(k) == '.' || s[k].separator || (s[k].full_width_period && zero == kFullWidthZero);
  };
  bool any = false;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (digit(i)) {
      any = true;
      number += s[i].ascii;
    } else if (!point && decimal_mark(i)) {
      point = true;
      number += '.';
    } else {
      break;
    }
  }
  if (!any) return counted(0.0, 0);
  std::size_t kept = i;
  if (i < s.size() && (ascii(i) == 'e' || ascii(i) == 'E' || ascii(i) == 'd' || ascii(i) == 'D')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (ascii(j) == '+' || ascii(j) == '-')) exponent += ascii(j++);
    if (digit(j)) {
      while (digit(j)) exponent += s[j++].ascii;
      number += exponent;
      kept = j;
    }
  }
#ifdef _WIN32
  // Windows spells the same locale object and strtod_l its own way.
  static const _locale_t c_locale = _create_locale(LC_ALL, "C");
  errno = 0;
  const double value = _strtod_l(number.c_str(), nullptr, c_locale);
#else
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  errno = 0;
  const double value = strtod_l(number.c_str(), nullptr, c_locale);
#endif
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return counted(value, kept);
}

// The amount, or nothing for an overflow.
inline std::optional<double> ReadAmount(std::string_view text, std::string_view separator = ".") {
  const std::optional<Reading> reading = ReadWithLength(text, separator);
  if (!reading) return std::nullopt;
  return reading->amount;
}

// The nearest float, or nothing for an overflow.
inline std::optional<float> Narrow(double value) {
  const auto narrowed = static_cast<float>(value);
  if (std::isinf(narrowed)) return std::nullopt;
  return narrowed;
}

}  // namespace tovrin::reference
