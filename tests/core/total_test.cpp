#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <atomic>
#include <random>
#include <thread>
#include <vector>
#include <string>

#include "core/overflow_error.h"
#include "core/total.h"
#include "support/exact_decimal.h"

namespace tovrin {
namespace {

using Amounts = std::array<float, kCostItemCount>;

TEST(TotalOf, AddsInDoubleAndRoundsOnce) {
  struct Case {
    const char* why;
    Amounts amounts;
    float expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"all zero", {0, 0, 0, 0, 0}, 0.0f},
           {"typical evening", {25, 150.5f, 80, 45.25f, 60}, 360.75f},
           {"0.1 + 0.2", {0.1f, 0.2f, 0, 0, 0}, 0x1.333334p-2f},
           {"intermediate sums stay double", {8388608, 0.5f, 0.5f, 0, 0}, 8388609.0f},
           {"final tie rounds to even", {9999999, 0.5f, 0, 0, 0}, 10000000.0f},
           {"intermediate may leave float range", {3e38f, 3e38f, -3e38f, 0, 0}, 3e38f},
           {"added in order, not sorted", {1e30f, 1, -1e30f, 0, 0}, 0.0f},
           {"negative lowers", {100, -20, 0, 0, 0}, 80.0f},
           {"largest float stays", {FLT_MAX, 0, 0, 0, 0}, FLT_MAX},
       }) {
    EXPECT_EQ(TotalOf(c.amounts), c.expected) << c.why;
  }
}

TEST(TotalOf, OverflowOnlyWhenTheRoundedTotalIsInfinite) {
  EXPECT_THROW(TotalOf({3e38f, 3e38f, 0, 0, 0}), OverflowError);
  EXPECT_THROW(TotalOf({-FLT_MAX, -FLT_MAX, 0, 0, 0}), OverflowError);
  // FLT_MAX plus less than half an ulp still rounds to FLT_MAX.
  EXPECT_EQ(TotalOf({FLT_MAX, 1e31f, 0, 0, 0}), FLT_MAX);
}

struct TextCase {
  float value;
  const char* text;
};

void ExpectTexts(std::initializer_list<TextCase> cases) {
  for (const TextCase& c : cases) {
    EXPECT_EQ(SingleToText(c.value, "."), c.text) << std::hexfloat << c.value;
  }
}

TEST(SingleToText, Zero) { ExpectTexts({{0.0f, "0"}, {-0.0f, "0"}}); }

// No total is ever infinite or NaN, but the text must not depend on what
// happens to lie in a buffer.
TEST(SingleToText, NotFinite) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  ExpectTexts({
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::bit_cast<float>(0x7F800001u), "NaN"},  // signalling, smallest payload
      {std::bit_cast<float>(0xFFFFFFFFu), "NaN"},
  });
}

TEST(SingleToText, PlainForm) {
  ExpectTexts({
      {360.75f, "360.75"},
      {25.0f, "25"},
      {0.5f, "0.5"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {1000000.0f, "1000000"},
      {-12.5f, "-12.5"},
      {0.0001f, "0.0001"},
      {0.1f, "0.1"},
      {0x1.333334p-2f, "0.3"},
      {0.000123456789f, "0.0001234568"},
      {-0.000123456789f, "-0.0001234568"},
      {1234567.4f, "1234567"},
  });
}

TEST(SingleToText, ExponentForm) {
  ExpectTexts({
      {12345678.0f, "1.234568E+07"},
      {-12345678.0f, "-1.234568E+07"},
      {10000000.0f, "1E+07"},
      {0.00001f, "1E-05"},
      {0.00009999999f, "9.999999E-05"},
      {1e38f, "1E+38"},
      {3e38f, "3E+38"},
      {FLT_MAX, "3.402823E+38"},
      {FLT_MIN, "1.175494E-38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {-std::numeric_limits<float>::denorm_min(), "-1.401298E-45"},
  });
}

TEST(SingleToText, Ties) {
  // Exact ties at the eighth digit go away from zero, also where the even
  // neighbour is below.
  ExpectTexts({
      {100000.25f, "100000.3"},
      {-100000.25f, "-100000.3"},
      {1234567.5f, "1234568"},
      {1234568.5f, "1234569"},
      {0.03125f, "0.03125"},
      {2.4414062e-4f, "0.0002441406"},  // 2^-12 = 0.000244140625 exactly
  });
}

TEST(SingleToText, RoundingCarriesIntoTheNextPower) {
  ExpectTexts({
      {0.01f, "0.01"},             // 0.00999999977...
      {1e11f, "1E+11"},            // 99999997952
      {-1e11f, "-1E+11"},
      {0.000099999997f, "0.0001"}, // 9.99999974...E-05, up across the form boundary
  });
}

TEST(SingleToText, Separator) {
  EXPECT_EQ(SingleToText(12.5f, ","), "12,5");
  EXPECT_EQ(SingleToText(12345678.0f, ","), "1,234568E+07");
  EXPECT_EQ(SingleToText(0.0001f, ","), "0,0001");
  EXPECT_EQ(SingleToText(25.0f, ","), "25");
  // U+066B ARABIC DECIMAL SEPARATOR is two bytes in UTF-8 and is used whole.
  EXPECT_EQ(SingleToText(12.5f, "\xD9\xAB"), "12\xD9\xAB" "5");
  EXPECT_EQ(SingleToText(-0.25f, " dec "), "-0 dec 25");
}

// Every float that is exactly halfway at the seventh significant digit:
// M * 10^-k with M an eight-digit number ending in 5 and 0 <= k <= 11 (no
// other float is such a tie). All of them, checked against the reference.
TEST(SingleToText, EveryExactTie) {
  int ties = 0;
  double power = 1;
  for (int k = 0; k <= 11; ++k, power *= 10) {
    for (std::uint32_t m = 10'000'005; m < 100'000'000; m += 10) {
      const auto x = static_cast<float>(m / power);
      if (static_cast<double>(x) * power != m) continue;
      ++ties;
      ASSERT_EQ(SingleToText(x, "."), reference::TotalText(x, ".")) << std::hexfloat << x;
      ASSERT_EQ(SingleToText(-x, "."), reference::TotalText(-x, ".")) << std::hexfloat << x;
    }
  }
  EXPECT_GT(ties, 1000);
}

// A million floats spread over the whole range, against the reference.
TEST(SingleToText, SweepAgainstReference) {
  constexpr std::uint32_t kLargestFinite = 0x7F7F'FFFF;
  constexpr std::uint32_t kStride = 2137;  // odd and prime: walks every significand pattern
  std::mt19937 random(20261212);
  for (std::uint32_t bits = 1; bits <= kLargestFinite - kStride; bits += kStride) {
    const auto x = std::bit_cast<float>(bits ^ static_cast<std::uint32_t>(random() & 1u) << 31);
    ASSERT_EQ(SingleToText(x, "."), reference::TotalText(x, ".")) << std::hexfloat << x;
  }
}

// Where the digits are most easily wrong: next to every power of ten (the
// decimal exponent changes there, and rounding may carry into it) and every
// power of two (the first guess of that exponent changes there), 64
// neighbouring floats on each side, against the reference.
TEST(SingleToText, AroundEveryPowerOfTenAndOfTwo) {
  std::vector<float> centres;
  for (int k = -45; k <= 38; ++k) {
    const auto power = std::stod("1e" + std::to_string(k));
    centres.push_back(static_cast<float>(power));
    // The halfway point below the power, where seven nines round up into it.
    centres.push_back(static_cast<float>(power * (1 - 5e-8)));
  }
  for (int p = -149; p <= 127; ++p) centres.push_back(std::ldexp(1.0f, p));
  for (const float centre : centres) {
    const auto bits = std::bit_cast<std::uint32_t>(centre);
    for (std::uint32_t b = std::max(bits, 65u) - 64; b <= std::min(bits + 64, 0x7F7F'FFFFu);
         ++b) {
      const auto x = std::bit_cast<float>(b);
      ASSERT_EQ(SingleToText(x, "."), reference::TotalText(x, ".")) << std::hexfloat << x;
    }
  }
}

// Every finite positive float (a negative one only adds its "-"); about half
// an hour on two cores. Registered with CTest by -DTOVRIN_LONG_TESTS=ON.
TEST(SingleToText, DISABLED_ExhaustiveAgainstReference) {
  constexpr std::uint32_t kLargestFinite = 0x7F7F'FFFF;
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  std::atomic<std::uint64_t> mismatches{0};
  std::atomic<std::uint32_t> first_mismatch{0};
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      for (std::uint32_t bits = 1 + w; bits <= kLargestFinite; bits += workers) {
        const auto x = std::bit_cast<float>(bits);
        if (SingleToText(x, ".") != reference::TotalText(x, ".")) {
          if (mismatches++ == 0) first_mismatch = bits;
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(mismatches.load(), 0u)
      << "first at " << std::hexfloat << std::bit_cast<float>(first_mismatch.load());
}

}  // namespace
}  // namespace tovrin
