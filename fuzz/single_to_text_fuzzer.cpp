// SingleToText on arbitrary floats and separators, against the text made
// from the float's exact decimal expansion. The first four bytes are the
// float's bits; the rest, if any, is the decimal separator.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/total.h"
#include "support/exact_decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::uint32_t bits;
  std::memcpy(&bits, data, 4);
  float x;
  std::memcpy(&x, &bits, 4);
  const std::string separator =
      size > 4 ? std::string(reinterpret_cast<const char*>(data) + 4, size - 4) : ".";
  const std::string got = tovrin::SingleToText(x, separator);
  const std::string expected = tovrin::reference::TotalText(x, separator);
  if (got != expected) {
    std::fprintf(stderr, "bits %08x: got \"%s\", expected \"%s\"\n", bits, got.c_str(),
                 expected.c_str());
    std::abort();
  }
  return 0;
}
