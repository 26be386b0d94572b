// A slow, obviously right reference for the total's text: the exact decimal
// expansion of a float by schoolbook big-integer arithmetic, rounded to
// seven digits by looking at the eighth, and written out by the rules.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tovrin::reference {

// |x| = digits[0].digits[1..] x 10^exponent, every digit exact.
struct ExactDecimal {
  std::string digits;
  int exponent;
};

// Multiplies a little-endian base-10^9 number by a small factor.
inline void MultiplyBy(std::vector<std::uint32_t>& limbs, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product % 1'000'000'000);
    carry = product / 1'000'000'000;
  }
  while (carry != 0) {
    limbs.push_back(static_cast<std::uint32_t>(carry % 1'000'000'000));
    carry /= 1'000'000'000;
  }
}

inline ExactDecimal ExpandExactly(float x) {
  int binary_exponent = 0;
  const float fraction = std::frexp(std::fabs(x), &binary_exponent);
  // |x| = significand * 2^power, significand an integer below 2^24.
  const auto significand = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
  int power = binary_exponent - 24;

  std::vector<std::uint32_t> limbs{significand};
  int decimal_shift = 0;  // |x| = limbs * 10^-decimal_shift
  for (; power > 0; power -= std::min(power, 29)) {
    MultiplyBy(limbs, std::uint32_t{1} << std::min(power, 29));
  }
  // m * 2^-k = m * 5^k / 10^k
  for (; power < 0; ++power, ++decimal_shift) MultiplyBy(limbs, 5);

  std::string digits = std::to_string(limbs.back());
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    const std::string part = std::to_string(*limb);
    digits += std::string(9 - part.size(), '0') + part;
  }
  return {digits, static_cast<int>(digits.size()) - 1 - decimal_shift};
}

inline std::string TotalText(float x, const std::string& separator) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return std::signbit(x) ? "-Infinity" : "Infinity";
  if (x == 0.0f) return "0";
  ExactDecimal exact = ExpandExactly(x);
  std::string digits = exact.digits;
  int exponent = exact.exponent;
  // Round half away from zero: the eighth digit alone decides.
  const bool up = digits.size() > 7 && digits[7] >= '5';
  digits.resize(7, '0');
  if (up) {
    int i = 6;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      digits = "1000000";
      ++exponent;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string body;
  if (exponent < -4 || exponent >= 7) {
    body = digits.substr(0, 1);
    if (digits.size() > 1) body += separator + digits.substr(1);
    const std::string size = std::to_string(std::abs(exponent));
    body += std::string("E") + (exponent < 0 ? "-" : "+") + (size.size() < 2 ? "0" : "") + size;
  } else if (exponent >= 0) {
    const auto integer_digits = static_cast<std::size_t>(exponent + 1);
    std::string padded = digits;
    if (padded.size() < integer_digits) padded.resize(integer_digits, '0');
    body = padded.substr(0, integer_digits);
    if (padded.size() > integer_digits) body += separator + padded.substr(integer_digits);
  } else {
    body = "0" + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return (std::signbit(x) ? "-" : "") + body;
}

}  // namespace tovrin::reference
