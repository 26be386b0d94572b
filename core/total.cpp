#include "core/total.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/amount_reading.h"

namespace tovrin {
namespace {

constexpr std::uint32_t kPowersOfTen[] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// A whole number of up to 256 bits, in 32-bit limbs, least significant
// first, with only what the rounding below needs: multiplying and dividing
// by a number that fits 32 bits. Plain 64-bit arithmetic, so it gives the
// same digits with every compiler and standard library.
class WideNumber {
 public:
  explicit WideNumber(std::uint32_t value) : limbs_{value} {}

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
  }

  // Drops the remainder.
  void DivideBy(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
      const std::uint64_t part = remainder << 32 | *limb;
      *limb = static_cast<std::uint32_t>(part / divisor);
      remainder = part % divisor;
    }
  }

  // The number, which the caller knows to be below 2^64.
  std::uint64_t Low() const { return std::uint64_t{limbs_[1]} << 32 | limbs_[0]; }

 private:
  std::array<std::uint32_t, 8> limbs_{};
};

// floor(2 * m * 2^binary * 10^decimal), exactly, for m below 2^24.
// Every multiplication comes before any division, and
// floor(floor(a / b) / c) == floor(a / (b * c)), so dropping each division's
// remainder loses nothing. The largest product, for the smallest subnormal,
// is below 2^200.
std::uint64_t TwiceScaled(std::uint32_t m, int binary, int decimal) {
  WideNumber n(m);
  n.MultiplyBy(2);
  for (int up = binary; up > 0; up -= 31)
    n.MultiplyBy(std::uint32_t{1} << std::min(up, 31));
  for (int up = decimal; up > 0; up -= 9) n.MultiplyBy(kPowersOfTen[std::min(up, 9)]);
  for (int down = -binary; down > 0; down -= 31)
    n.DivideBy(std::uint32_t{1} << std::min(down, 31));
  for (int down = -decimal; down > 0; down -= 9)
    n.DivideBy(kPowersOfTen[std::min(down, 9)]);
  return n.Low();
}

// A nonzero magnitude rounded to seven significant digits:
// digits * 10^(exponent - 6), with 1000000 <= digits <= 9999999.
struct SevenDigits {
  std::uint32_t digits;
  int exponent;
};

// Step 2 of SingleToText, for a finite nonzero x (its sign is ignored).
SevenDigits RoundToSevenDigits(float x) {
  // 1. |x| = m * 2^q exactly, m a whole number below 2^24.
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(x) & 0x7FFF'FFFFu;
  const auto biased = static_cast<int>(bits >> 23);
  std::uint32_t m = bits & 0x7F'FFFFu;
  int q = -149;  // subnormal: no hidden bit
  if (biased != 0) {
    m |= 0x80'0000u;
    q = biased - 150;
  }

  // 2. With p = floor(log2 |x|), the place of m's leading bit, the decimal
  //    exponent floor(log10 |x|) is floor(p * log10 2) or one more. 78913 /
  //    2^18 is log10 2 closely enough for every p a float has.
  const int p = static_cast<int>(std::bit_width(m)) - 1 + q;
  int e = (p * 78913) >> 18;  // floor, also for negative p

  // 3. The seven digits are |x| / 10^(e - 6) rounded, an exact half up:
  //    floor(v + 1/2) == floor((floor(2v) + 1) / 2). With e one too small,
  //    the whole part already has eight digits: take the next e.
  for (;; ++e) {
    const std::uint64_t twice = TwiceScaled(m, q, 6 - e);
    if (twice / 2 >= 10'000'000) continue;
    const auto digits = static_cast<std::uint32_t>((twice + 1) / 2);
    // 4. Rounding up may carry into an eighth digit: 9999999.5 is 1E+07.
    if (digits == 10'000'000) return {1'000'000, e + 1};
    return {digits, e};
  }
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
