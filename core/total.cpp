#include "core/total.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/amount_reading.h"

namespace tovrin {
namespace {

// Exact powers of ten in double, 10^0 .. 10^11.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4,  1e5,
                                   1e6, 1e7, 1e8, 1e9, 1e10, 1e11};

// Whether magnitude is exactly (digits + 1/2) * 10^(exponent - 6), the tie
// that to_chars rounds down to the even `digits`.
//
// Write the tie as M * 10^s with M = 10 * digits + 5 (odd, eight digits) and
// s = exponent - 7. A float is m * 2^j with an odd m below 2^24.
//   1. s > 0: the odd part of the tie, M * 5^s, exceeds 2^24, so no float
//      equals it.
//   2. s < 0: equality needs m * 5^-s == M, so 5^-s <= M < 10^8 and -s <= 11.
//      Then magnitude * 10^-s has at most 24 + 26 significant bits and is
//      computed exactly in double, so comparing it with M is exact.
bool IsTieRoundedDown(double magnitude, std::uint32_t digits, int exponent) {
  const double tie = static_cast<double>(digits) * 10.0 + 5.0;
  const int scale = exponent - 7;
  if (scale > 0 || scale < -11) return false;
  return magnitude * kPowersOfTen[-scale] == tie;
}

// A nonzero magnitude rounded to seven significant digits:
// digits * 10^(exponent - 6), with 1000000 <= digits <= 9999999.
struct SevenDigits {
  std::uint32_t digits;
  int exponent;
};

// Step 2 of SingleToText, for a finite nonzero x (its sign is ignored).
SevenDigits RoundToSevenDigits(float x) {
  // 1. Seven significant digits from the exact value, exact ties to even:
  //    "d.dddddde+XX". The float widens to double exactly.
  const double magnitude = std::fabs(static_cast<double>(x));
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                     std::chars_format::scientific, 6);
  SevenDigits rounded{static_cast<std::uint32_t>(buffer[0] - '0'), 0};
  for (int i = 2; i < 8; ++i) {
    rounded.digits = rounded.digits * 10 + static_cast<std::uint32_t>(buffer[i] - '0');
  }
  // The exponent follows "e" at index 8; from_chars takes a '-' but no '+'.
  std::from_chars(buffer + 9 + (buffer[9] == '+'), written.ptr, rounded.exponent);

  // 2. Exact ties go away from zero instead.
  if (IsTieRoundedDown(magnitude, rounded.digits, rounded.exponent)) {
    if (++rounded.digits == 10'000'000) {
      rounded.digits = 1'000'000;
      ++rounded.exponent;
    }
  }
  return rounded;
}

}  // namespace

float TotalOf(const std::array<float, kCostItemCount>& amounts) {
  double sum = amounts[0];
  for (std::size_t i = 1; i < amounts.size(); ++i) sum += amounts[i];
  return NarrowToSingle(sum);
}

std::string SingleToText(float x, std::string_view separator) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  if (x == 0.0f) return "0";
  const SevenDigits rounded = RoundToSevenDigits(x);

  char digits[7];
  for (int i = 6, rest = static_cast<int>(rounded.digits); i >= 0; --i, rest /= 10) {
    digits[i] = static_cast<char>('0' + rest % 10);
  }
  // Index of the last digit that is not a trailing zero.
  int last = 6;
  while (last > 0 && digits[last] == '0') --last;

  std::string text;
  if (std::signbit(x)) text += '-';
  const int e = rounded.exponent;
  if (e < -4 || e >= 7) {
    text += digits[0];
    if (last > 0) {
      text += separator;
      text.append(digits + 1, static_cast<std::size_t>(last));
    }
    text += 'E';
    text += e < 0 ? '-' : '+';
    const int size = std::abs(e);
    if (size < 10) text += '0';
    text += std::to_string(size);
  } else if (e >= 0) {
    text.append(digits, static_cast<std::size_t>(e + 1));
    if (last > e) {
      text += separator;
      text.append(digits + e + 1, static_cast<std::size_t>(last - e));
    }
  } else {
    text += '0';
    text += separator;
    text.append(static_cast<std::size_t>(-e - 1), '0');
    text.append(digits, static_cast<std::size_t>(last + 1));
  }
  return text;
}

}  // namespace tovrin
