// The number rules beside the standard library's own conversions, for scale.
//   build/bench/core_bench --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/amount_reading.h"
#include "core/total.h"

namespace {

// Ten short amounts, built once and cycled through by the benchmarks below so that each iteration
// reads a different string.
const std::vector<std::string>& ShortAmounts() {
  static const std::vector<std::string> amounts = {
      "25", "150.50", "80", "45.25", "60", "19.99", "5.01", "1234.5", "0.1", "99.95"};
  return amounts;
}

void BM_ReadAmount_Short(benchmark::State& state) {
  const auto& amounts = ShortAmounts();
  std::size_t i = 0;
  for (auto _ : state) {
    // i++ modulo 10 walks the list in turn; DoNotOptimize keeps the reading from being dropped as
    // unused.
    benchmark::DoNotOptimize(tovrin::ReadAmount(amounts[i++ % amounts.size()]));
  }
}
BENCHMARK(BM_ReadAmount_Short);

void BM_FromChars_Short(benchmark::State& state) {
  const auto& amounts = ShortAmounts();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& s = amounts[i++ % amounts.size()];
    double value = 0;
    // The same strings read by the standard library; the result is kept only so that the work
    // counts.
    std::from_chars(s.data(), s.data() + s.size(), value);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_FromChars_Short);

// A 10 MB paste of digits and spaces: one long number with blanks in it.
std::string PastedText() {
  std::string text;
  // Each piece appended is 8 bytes and 10,000,000 is a multiple of 8, so the text ends at exactly
  // 10,000,000 bytes without growing past the reserve.
  text.reserve(10'000'000);
  while (text.size() < 10'000'000) text += "1234567 ";
  return text;
}

void BM_ReadAmount_10MB(benchmark::State& state) {
  // The "0." prefix makes the 8,750,000 digits a fraction below 1; read as a whole number they
  // would overflow to infinity, and ReadAmount would throw.
  const std::string text = "0." + PastedText();
  for (auto _ : state) benchmark::DoNotOptimize(tovrin::ReadAmount(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadAmount_10MB)->Unit(benchmark::kMillisecond);

void BM_FromChars_10MB(benchmark::State& state) {
  std::string digits = "0." + PastedText();
  // from_chars stops at the first space, so the spaces are removed, leaving 8,750,002 bytes.
  std::erase(digits, ' ');
  for (auto _ : state) {
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(digits.size()));
}
BENCHMARK(BM_FromChars_10MB)->Unit(benchmark::kMillisecond);

std::vector<float> RandomSingles() {
  // A fixed seed, so every run times the same values.
  std::mt19937 random(42);
  std::vector<float> values;
  while (values.size() < 4096) {
    // Any 32-bit pattern becomes a float of any exponent; NaN and infinity are dropped.
    const auto x = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(x)) values.push_back(x);
  }
  return values;
}

void BM_SingleToText_Random(benchmark::State& state) {
  const auto values = RandomSingles();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tovrin::SingleToText(values[i++ % values.size()], "."));
  }
}
BENCHMARK(BM_SingleToText_Random);

void BM_ToChars_Random(benchmark::State& state) {
  const auto values = RandomSingles();
  std::size_t i = 0;
  char buffer[32];
  for (auto _ : state) {
    // Seven significant digits in general format; 32 bytes is enough for any float written that
    // way.
    auto r = std::to_chars(buffer, buffer + sizeof buffer, values[i++ % values.size()],
                           std::chars_format::general, 7);
    benchmark::DoNotOptimize(r.ptr);
  }
}
BENCHMARK(BM_ToChars_Random);

}  // namespace

BENCHMARK_MAIN();
