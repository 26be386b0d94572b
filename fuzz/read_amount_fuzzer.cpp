// ReadAmount and NarrowToSingle on arbitrary bytes, against the plain
// reference reading. Any difference, bit for bit, or a crash, is a finding.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "support/amount_reference.h"
#include "core/amount_reading.h"
#include "core/overflow_error.h"

namespace {

template <typename T>
std::optional<T> Guarded(T (*read)()) {
  try {
    return read();
  } catch (const tovrin::OverflowError&) {
    return std::nullopt;
  }
}

std::string_view input;

[[noreturn]] void Report(const char* what) {
  std::fprintf(stderr, "%s differs for \"%.*s\"\n", what, static_cast<int>(input.size()),
               input.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  input = std::string_view(reinterpret_cast<const char*>(data), size);
  // With the period alone, then with a comma and U+066B beside it: the
  // amount, how much of the text counted, and whether it overflows.
  for (const std::string_view separator : {".", ",", "\xD9\xAB"}) {
    std::optional<tovrin::AmountReading> reading;
    try {
      reading = tovrin::ReadAmountWithLength(input, separator);
    } catch (const tovrin::OverflowError&) {
    }
    const auto expected = tovrin::reference::ReadWithLength(input, separator);
    if (reading.has_value() != expected.has_value()) Report("overflow");
    if (!reading) continue;
    if (std::bit_cast<std::uint64_t>(reading->amount) !=
        std::bit_cast<std::uint64_t>(expected->amount)) {
      Report("ReadAmountWithLength's amount");
    }
    if (reading->used != expected->used) Report("the length that counted");
  }
  const auto got = Guarded<double>([] { return tovrin::ReadAmount(input); });
  const auto expected = tovrin::reference::ReadAmount(input);
  if (got.has_value() != expected.has_value()) Report("overflow");
  if (!got) return 0;
  if (std::bit_cast<std::uint64_t>(*got) != std::bit_cast<std::uint64_t>(*expected)) {
    Report("ReadAmount");
  }

  static double value;
  value = *got;
  const auto narrowed = Guarded<float>([] { return tovrin::NarrowToSingle(value); });
  const auto expected_narrowed = tovrin::reference::Narrow(value);
  if (narrowed.has_value() != expected_narrowed.has_value()) Report("narrowing overflow");
  if (narrowed && std::bit_cast<std::uint32_t>(*narrowed) !=
                      std::bit_cast<std::uint32_t>(*expected_narrowed)) {
    Report("NarrowToSingle");
  }
  return 0;
}
