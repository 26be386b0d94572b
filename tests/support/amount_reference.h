// A slow, plain reading of an amount, to check ReadAmount against: the
// blanks are removed first into a new string, the number is found by a
// straightforward scan, and the C library's strtod in the "C" locale
// (correctly rounded in glibc) converts it. How much of the text counted is
// found by walking the original text until as many characters that are not
// blanks have gone by as the number took, then over the blanks behind it.
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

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
  };
  for (const std::string_view blank : kBlanks) {
    if (text.substr(i, blank.size()) == blank) return blank.size();
  }
  return 0;
}

inline std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t blank = BlankAt(text, i)) {
      i += blank;
    } else {
      out += text[i++];
    }
  }
  return out;
}

inline bool Digit(char c) { return c >= '0' && c <= '9'; }

// Bytes of `text` up to and including its first `kept` bytes that are not
// blanks, with every blank before and after them.
inline std::size_t UsedLength(std::string_view text, std::size_t kept) {
  std::size_t used = 0;
  std::size_t taken = 0;
  while (used < text.size()) {
    if (const std::size_t blank = BlankAt(text, used)) {
      used += blank;
    } else if (taken < kept) {
      ++taken;
      ++used;
    } else {
      break;
    }
  }
  return used;
}

struct Reading {
  double amount;
  std::size_t used;
};

// The amount and the length of text that counted, or nothing for an
// overflow.
inline std::optional<Reading> ReadWithLength(std::string_view text) {
  const std::string s = WithoutBlanks(text);
  const auto counted = [&](double amount, std::size_t kept) {
    return std::optional<Reading>(Reading{amount, UsedLength(text, kept)});
  };
  if (s.size() >= 2 && s[0] == '&' &&
      (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    const bool hex = s[1] == 'H' || s[1] == 'h';
    unsigned long long value = 0;
    std::size_t i = 2;
    for (; i < s.size(); ++i) {
      const char c = s[i];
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

  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digit = false;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (Digit(s[i])) digit = true;
    else if (s[i] == '.' && !point) point = true;
    else break;
  }
  if (!digit) return counted(0.0, 0);
  std::string number = s.substr(0, i);
  std::size_t kept = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && Digit(s[j])) {
      while (j < s.size() && Digit(s[j])) ++j;
      number += 'e' + s.substr(i + 1, j - i - 1);
      kept = j;
    }
  }
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  errno = 0;
  const double value = strtod_l(number.c_str(), nullptr, c_locale);
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return counted(value, kept);
}

// The amount, or nothing for an overflow.
inline std::optional<double> ReadAmount(std::string_view text) {
  const std::optional<Reading> reading = ReadWithLength(text);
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
