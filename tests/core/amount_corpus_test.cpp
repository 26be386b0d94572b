// ReadAmount against about 21,000 decimal strings with their correctly rounded
// doubles, gathered from the test suites of well-known float parsers.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <string>

#include "core/amount_reading.h"
#include "core/overflow_error.h"

namespace tovrin {
namespace {

constexpr std::uint64_t kInfinityBits = 0x7FF0000000000000;

class AmountCorpus : public testing::TestWithParam<const char*> {};

TEST_P(AmountCorpus, MatchesCorrectlyRoundedDouble) {
  const std::string path = std::string(TOVRIN_TEST_DATA_DIR) + "/parse-number-fxx/" + GetParam();
  std::ifstream in(path);
  ASSERT_TRUE(in) << "cannot open " << path;
  int lines = 0;
  int failures = 0;
  for (std::string line; std::getline(in, line);) {
    // Each line is read at fixed columns: characters 14 to 29 hold the expected double's 64 bits
    // in hex, and the decimal text starts at column 64. A line of 64 characters or fewer has no
    // text, and the failed assertion stops the whole file.
    ASSERT_GT(line.size(), 64u) << path << ": malformed line " << line;
    ++lines;
    const std::uint64_t expected = std::stoull(line.substr(14, 16), nullptr, 16);
    const std::string text = line.substr(64);
    if ((expected & ~(std::uint64_t{1} << 63)) == kInfinityBits) {
      EXPECT_THROW(ReadAmount(text), OverflowError) << text;
      continue;
    }
    double got = 0;
    EXPECT_NO_THROW(got = ReadAmount(text)) << text;
    if (std::bit_cast<std::uint64_t>(got) != expected && ++failures <= 20) {
      ADD_FAILURE() << text << ": got " << std::hexfloat << got << ", expected "
                    << std::bit_cast<double>(expected);
    }
  }
  EXPECT_EQ(failures, 0);
  // Guards against an empty file passing with nothing checked.
  EXPECT_GT(lines, 0);
}

INSTANTIATE_TEST_SUITE_P(ParseNumberFxx, AmountCorpus,
                         testing::Values("freetype-2-7.txt", "google-wuffs.txt",
                                         "lemire-fast-float.txt", "more-test-cases.txt",
                                         "tencent-rapidjson.txt"),
                         [](const testing::TestParamInfo<const char*>& param_info) {
                           // Turns a file name such as "lemire-fast-float.txt" into
                           // "lemire_fast_float", because GoogleTest parameter names may hold only
                           // letters, digits and underscores.
                           std::string name = param_info.param;
                           name = name.substr(0, name.find('.'));
                           for (char& c : name) c = (c == '-') ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace tovrin
