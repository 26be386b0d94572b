#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include <random>

#include "core/amount_reading.h"
#include "core/overflow_error.h"
#include "support/amount_reference.h"

namespace tovrin {
namespace {

struct ReadCase {
  const char* text;
  double expected;
};

// Compares bit for bit, so -0 and +0 are told apart.
void ExpectReads(std::initializer_list<ReadCase> cases) {
  for (const ReadCase& c : cases) {
    const double got = ReadAmount(c.text);
    EXPECT_TRUE(got == c.expected && std::signbit(got) == std::signbit(c.expected))
        << "ReadAmount(\"" << c.text << "\") = " << got << ", expected " << c.expected;
  }
}

void ExpectOverflow(std::initializer_list<const char*> texts) {
  for (const char* text : texts) {
    EXPECT_THROW(ReadAmount(text), OverflowError) << "ReadAmount(\"" << text << "\")";
  }
}

TEST(ReadAmount, PlainNumbers) {
  ExpectReads({
      {"12.50", 12.5},
      {"+3", 3},
      {"-7.5", -7.5},
      {".5", 0.5},
      {"12.", 12},
      {"-.5", -0.5},
      {"007", 7},
      {"-0", -0.0},
      {"0.1", 0.1},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
  });
}

TEST(ReadAmount, NoNumberReadsAsZero) {
  ExpectReads({
      {"", 0},
      {"abc", 0},
      {"$12", 0},
      {"-", 0},
      {"+", 0},
      {".", 0},
      {"+.", 0},
      {"..5", 0},
      {"e5", 0},
      {"inf", 0},
      {"nan", 0},
      {"\xE2\x88\x92" "5", 0},      // U+2212 MINUS SIGN is not a sign here
      {"\xE0\x99\xA3", 0},          // U+0663 spelled too long is not a digit
      {"\xD9", 0},                  // the first byte of U+0663 alone
      {"\xC2" "5", 0},              // a broken UTF-8 sequence, not a blank
      {"\xE2\x80" "5", 0},          // a cut-off three-byte sequence
      {"\xE2\x80\x8C" "5", 0},      // U+200C ZERO WIDTH NON-JOINER is not dropped
      {"-..5", 0},                   // no number, so no sign: +0, not -0
      {"+..5", 0},
      {"   ", 0},
  });
}

// The number row of an Arabic, Persian, Hindi or Japanese keyboard types
// the digits of its own script.
TEST(ReadAmount, DigitsOfEveryScript) {
  ExpectReads({
      {"\xD9\xA3\xD9\xA0", 30},                  // Arabic-Indic
      {"\xDB\xB3\xDB\xB0", 30},                  // Eastern Arabic-Indic (Persian)
      {"\xE0\xA5\xA9\xE0\xA5\xA6", 30},          // Devanagari
      {"\xEF\xBC\x93\xEF\xBC\x90", 30},          // full-width
      {"\xE0\xB9\x93\xE0\xB9\x90", 30},          // Thai
      {"\xF0\x9D\x9F\x91\xF0\x9D\x9F\x8E", 30},  // mathematical bold, four bytes each
      {"\xD9\xA9\xD9\xA9", 99},
      {"\xD9\xA0", 0},
      {"-\xD9\xA3.\xD9\xA5", -3.5},               // sign and period as in any number
      {"\xD9\xA3\xD9\xA0 \xD9\xA0\xD9\xA0\xD9\xA0", 30000},  // blanks dropped
      {"\xD9\xA3" "e\xD9\xA2", 300},                 // an exponent in the same script
      {"\xD9\xA3\xD9\xA0 \xD8\xB1\xD9\x8A\xD8\xA7\xD9\x84", 30},  // "30 riyals"
  });
}

// One number, one script: a digit of another script ends it, as any other
// character does.
TEST(ReadAmount, ScriptsDoNotMix) {
  ExpectReads({
      {"3\xD9\xA0", 3},
      {"\xD9\xA3" "0", 3},
      {"\xEF\xBC\x93" "0", 3},
      {"\xD9\xA3\xDB\xB0", 3},  // Arabic-Indic, then Eastern Arabic-Indic
      {"3e\xD9\xA2", 3},
      {"\xD9\xA3" "e2", 3},
      {"1\xEF\xBC\x8E" "5", 1},  // a full-width period ends a number of ASCII digits
      {"&H\xD9\xA1", 0},  // &H and &O take ASCII digits only
  });
}

// Every code point alone, against the database's list of every decimal
// digit: the reading's runs of ten miss none and add none.
TEST(ReadAmount, EveryCodePointAloneReadsAsItsDigitValue) {
  std::map<char32_t, int> listed;
  for (const reference::ListedDigit& digit : reference::AllDigits()) listed[digit.code] = digit.value;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // surrogates have no UTF-8
    const std::string text = reference::Utf8Of(c);
    const auto found = listed.find(c);
    const double expected = found == listed.end() ? 0 : found->second;
    ASSERT_EQ(ReadAmount(text), expected) << "U+" << std::hex << static_cast<unsigned>(c);
    if (found != listed.end()) {
      ASSERT_EQ(ReadAmountWithLength(text).used, text.size())
          << "U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

// The character right after a script's nine is no digit worth ten: after a
// number it counts for nothing, so the mark covers it. Each such character
// is tried after that script's 7, and after an ASCII 7.
TEST(ReadAmountWithLength, TheCharacterAfterEveryNineIsNoDigit) {
  for (const reference::ListedDigit& nine : reference::AllDigits()) {
    if (nine.value != 9) continue;
    const std::string after = reference::Utf8Of(nine.code + 1);
    const std::string seven = reference::Utf8Of(nine.code - 2);
    ASSERT_EQ(ReadAmountWithLength(seven + after).used, seven.size())
        << "U+" << std::hex << static_cast<unsigned>(nine.code + 1);
    ASSERT_EQ(ReadAmountWithLength("7" + after).used, 1u)
        << "U+" << std::hex << static_cast<unsigned>(nine.code + 1);
  }
}

TEST(ReadAmount, TrailingTextIsIgnored) {
  ExpectReads({
      {"12$", 12},
      {"12abc", 12},
      {"1,200", 1},
      {"12,50", 12},
      {"1.2.3", 1.2},
      {"0x10", 0},
      {"1_000", 1},
      {"-5-3", -5},
      {"7+1", 7},
  });
}

TEST(ReadAmount, Exponents) {
  ExpectReads({
      {"2.5E2", 250},
      {"2.5e2", 250},
      {"2.5D2", 250},
      {"2.5d2", 250},
      {"1E-2", 0.01},
      {"1d-3", 0.001},
      {"1e+3", 1000},
      {".5e1", 5},
      {"1e5e5", 1e5},
      // An exponent letter without a digit behind it ends the number.
      {"1e", 1},
      {"1e+", 1},
      {"1e-", 1},
      {"1e+x5", 1},
      {"30 dollars", 30},
      {"2.5Dinner", 2.5},
  });
}

// The decimal marks: the period, the form's separator beside it, the
// full-width period among full-width digits; one a number. Each row is read
// with its separator, and says how much of the text counted (a box is
// marked "Counted as" when that is not all of it).
TEST(ReadAmountWithLength, DecimalMarks) {
  struct Case {
    const char* separator;
    const char* text;
    double expected;
    std::size_t used;
  };
  for (const Case& c : std::initializer_list<Case>{
           // Where the separator is the period, nothing else is a mark.
           {".", "12.50", 12.5, 5},
           {".", "1,200", 1, 1},
           {".", "12,50", 12, 2},
           {".", "\xD9\xA2\xD9\xA5\xD9\xAB\xD9\xA5", 25, 4},  // Arabic-Indic 25, U+066B, 5
           // Where it is a comma, the comma and the period are marks.
           {",", "150,50", 150.5, 6},
           {",", "12.5", 12.5, 4},
           {",", ",5", 0.5, 2},
           {",", "-1,5e2", -150, 6},
           {",", "12,50 \xE2\x82\xAC", 12.5, 6},  // "12,50 €"
           {",", "1\xE2\x80\xAF" "234,5", 1234.5, 9},  // U+202F groups, French style
           {",", "\xD9\xA2\xD9\xA5,\xD9\xA5", 25.5, 7},
           // One mark a number: the second ends it.
           {",", "1.000,50", 1, 5},
           {",", "1,2,3", 1.2, 3},
           {",", "1,2.3", 1.2, 3},
           {".", "1.2.3", 1.2, 3},
           // Other separators' marks end the number.
           {",", "1\xD9\xAB" "5", 1, 1},
           {",", "\xEF\xBC\x92\xEF\xBC\x95\xEF\xBC\x8C\xEF\xBC\x95", 25, 6},  // U+FF0C comma
           // U+066B ARABIC DECIMAL SEPARATOR, two bytes, in Arabic-Indic,
           // Eastern Arabic-Indic and ASCII digits.
           {"\xD9\xAB", "\xD9\xA2\xD9\xA5\xD9\xAB\xD9\xA5", 25.5, 8},
           {"\xD9\xAB", "\xDB\xB1\xDB\xB7\xDB\xB5\xD9\xAB\xDB\xB5", 175.5, 10},
           {"\xD9\xAB", "25\xD9\xAB" "5", 25.5, 5},
           {"\xD9\xAB", "\xD9\xA2\xD9\xA5.\xD9\xA5", 25.5, 7},
           {"\xD9\xAB", "\xD9\xAB\xD9\xA5", 0.5, 4},
           {"\xD9\xAB", "\xD9\xA2\xD9\xA5,\xD9\xA5", 25, 4},
           {"\xD9\xAB", "\xD9\xA2\xD9\xAB\xD9\xA5\xD9\xAB\xD9\xA5", 2.5, 6},
           {"\xD9\xAB", "\xD9\xAB", 0, 0},
           // A separator's own blanks do not count; no separator, no mark
           // but the period.
           {"\xE2\x80\xAF,", "1,5", 1.5, 3},
           {"", "1,5", 1, 1},
           // Nor is a separator that means something else already, or is
           // no well-formed text.
           {"e", "1e5", 1e5, 3},
           {"-", "1-5", 1, 1},
           {"5", "1.55", 1.55, 4},
           {"\xD9", "1\xD9\xA0", 1, 1},
           // The full-width period among full-width digits only.
           {".", "\xEF\xBC\x92\xEF\xBC\x95\xEF\xBC\x8E\xEF\xBC\x95", 25.5, 12},
           {".", "\xEF\xBC\x8E\xEF\xBC\x95", 0.5, 6},
           {",", "\xEF\xBC\x92\xEF\xBC\x95\xEF\xBC\x8E\xEF\xBC\x95", 25.5, 12},
           {".", "25\xEF\xBC\x8E" "5", 25, 2},
           {".", "\xEF\xBC\x8E" "5", 0, 0},
           {".", "\xD9\xA2\xD9\xA5\xEF\xBC\x8E\xD9\xA5", 25, 4},
           {".", "\xEF\xBC\x92.\xEF\xBC\x8E", 2, 4},
       }) {
    const AmountReading got = ReadAmountWithLength(c.text, c.separator);
    EXPECT_EQ(got.amount, c.expected) << '"' << c.text << "\" with \"" << c.separator << '"';
    EXPECT_EQ(got.used, c.used) << '"' << c.text << "\" with \"" << c.separator << '"';
    EXPECT_EQ(ReadAmount(c.text, c.separator), got.amount) << '"' << c.text << '"';
  }
}

TEST(ReadAmount, BlanksAreDroppedWhereverTheyStand) {
  ExpectReads({
      {"1 200", 1200},
      {"- 5", -5},
      {"  42  ", 42},
      {"4\t2\n", 42},
      {"1\r2", 12},
      {"1 e 3", 1000},
      {"2 . 5", 2.5},
      {"1 e - 2", 0.01},
      {"1\xC2\xA0" "234", 1234},            // U+00A0 NO-BREAK SPACE
      {"1\xE2\x80\xAF" "234,5", 1234},      // U+202F NARROW NO-BREAK SPACE, French style
      {"& H 1F", 31},
      // Invisible format characters from copied web and chat text.
      {"\xE2\x80\x8E" "45", 45},          // U+200E LEFT-TO-RIGHT MARK
      {"\xE2\x80\x8F" "-4\xE2\x80\x8F" "5", -45},  // U+200F RIGHT-TO-LEFT MARK
      {"1\xE2\x80\x8B" "2", 12},          // U+200B ZERO WIDTH SPACE
      {"1\xE2\x81\xA0" ".5", 1.5},        // U+2060 WORD JOINER
      {"\xEF\xBB\xBF" "30 dollars", 30},  // U+FEFF BYTE ORDER MARK
      {"&\xE2\x80\x8E" "H1F", 31},
      // Bidirectional embeddings, overrides and isolates, U+202A to U+202E
      // and U+2066 to U+2069, as a right-to-left text pasted carries them.
      {"\xE2\x80\xAE" "45", 45},
      {"\xE2\x80\xAA" "4\xE2\x80\xAC" "5", 45},
      {"\xE2\x80\xAB\xE2\x80\xAD" "1.5", 1.5},
      {"\xE2\x81\xA6" "12\xE2\x81\xA9", 12},
      {"\xE2\x81\xA7" "-\xE2\x81\xA8" "3", -3},
      {"\xE2\x80\xA9" "5", 0},  // U+2029 PARAGRAPH SEPARATOR, just below, is no blank
      {"\xE2\x81\xAA" "5", 0},  // U+206A, just above, neither
  });
}

TEST(ReadAmount, HexAndOctal) {
  ExpectReads({
      {"&H1F", 31},
      {"&h1f", 31},
      {"&O17", 15},
      {"&o17", 15},
      {"&H7FFF", 32767},
      {"&HFFFF", -1},
      {"&H8000", -32768},
      {"&H0000FFFF", -1},  // leading zeros do not widen it
      {"&H10000", 65536},
      {"&H7FFFFFFF", 2147483647},
      {"&H80000000", -2147483648.0},
      {"&HFFFFFFFF", -1},
      {"&O177777", -1},
      {"&O77777", 32767},
      {"&O200000", 65536},
      {"&O37777777777", -1},
      {"&H1FG", 31},
      {"&O19", 1},
      {"&H1F.9", 31},
  });
}

TEST(ReadAmount, HexAndOctalWithoutDigitsReadAsZero) {
  ExpectReads({
      {"&H", 0},
      {"&O", 0},
      {"&Hxyz", 0},
      {"&O8", 0},
      {"&", 0},
      {"&X5", 0},
      {"-&H10", 0},
      {"&&H10", 0},
  });
}

TEST(ReadAmount, Overflow) {
  ExpectOverflow({
      "1e400",
      "1e309",
      "-1e309",
      "1.8e308",
      "1e999999999999",
      "1e99999999999999999999999999",
      "0.0001e313",
      "&H100000000",
      "&HFFFFFFFFFF",
      "&O40000000000",
      // Far beyond 64 bits: must not wrap around to a small value.
      "&H10000000000000000",
      "&H10000000000000001",
      "&O2000000000000000000000",
      "&O2000000000000000000001",
  });
  EXPECT_THROW(ReadAmount("1" + std::string(400, '0')), OverflowError);
}

TEST(ReadAmount, TooSmallBecomesZeroOrSubnormal) {
  ExpectReads({
      {"0e999999999999", 0},
      {"1e-999999999999", 0},
      {"-1e-999999999999", -0.0},
      {"1e-400", 0},
      {"2e-324", 0},
      {"100000e-330", 0},
      {"0.0000000001e-320", 0},
      {"0.001e311", 1e308},
      {"4.9e-324", std::numeric_limits<double>::denorm_min()},
      {"1e-320", 1e-320},
  });
  EXPECT_EQ(ReadAmount("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(ReadAmount, LongInputIsReadWhole) {
  // A pasted column of digits and spaces is one number.
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "1 ";
  EXPECT_EQ(ReadAmount(text + "e-99990"), 1111111111.1111111);
  EXPECT_THROW(ReadAmount(text), OverflowError);
  EXPECT_EQ(ReadAmount("0." + std::string(100000, '0') + "1e100010"), 1e9);
}

// How much of each text counted: the number with the blanks before, among
// and after it; what follows did not. A box is marked when used < size.
TEST(ReadAmountWithLength, CountedLength) {
  struct Case {
    const char* text;
    std::size_t used;
  };
  for (const Case& c : std::initializer_list<Case>{
           // Read whole.
           {"", 0},
           {"12.50", 5},
           {" 45 ", 4},
           {"   ", 3},
           {"1 200", 5},
           {"- 5", 3},
           {"12.", 3},
           {".5", 2},
           // Signs and no number.
           {"-", 0},
           {"+", 0},
           {" -", 1},
           {"+.", 0},
           {"abc", 0},
           {"$5", 0},
           {" $5", 1},
           // Text after the number.
           {"30 dollars", 3},
           {"12,50", 2},
           {"1,200", 1},
           {"12$", 2},
           {"1.2.3", 3},
           {"7\xD7\xA9", 1},  // Hebrew after the number
           // Digits of other scripts, two bytes each.
           {"\xD9\xA3\xD9\xA0", 4},
           {"\xD9\xA3 \xD9\xA0 ", 6},
           {"3\xD9\xA0", 1},
           {"\xD9\xA3" "e2", 2},
           {"\xD9\xA3\xD9", 2},
           {"\xD9\xA3\xD9\xA0\xD9\xAA", 4},              // U+066A ARABIC PERCENT SIGN
           {"\xEF\xBC\x93\xEF\xBC\x90\xEF\xBC\x9A", 6},  // U+FF1A FULLWIDTH COLON
           {"30:", 2},
           // Exponents: only with a digit behind the letter.
           {"2.5e2", 5},
           {"2.5D2", 5},
           {"1 e 5", 5},
           {"1e", 1},
           {"1e+", 1},
           {"1e+x", 1},
           {"1e5x", 3},
           {"30 d", 3},
           // &H and &O.
           {"&H1F", 4},
           {"&h1f ", 5},
           {"&O17", 4},
           {"&H1FZ", 4},
           {"&O19", 3},
           {"&H", 0},
           {" &O", 1},
           {"&", 0},
           {"&x", 0},
           // Invisible marks count as blanks.
           {"\xE2\x80\x8E"
            "45",
            5},
           {"45\xE2\x80\x8B", 5},
           {"1\xC2\xA0"
            "234,5",
            6},
           {"\xEF\xBB\xBF"
            "x",
            3},
       }) {
    EXPECT_EQ(ReadAmountWithLength(c.text).used, c.used) << '"' << c.text << '"';
    EXPECT_EQ(ReadAmountWithLength(c.text).amount, ReadAmount(c.text)) << '"' << c.text << '"';
  }
}

TEST(ReadAmountWithLength, OverflowThrowsLikeReadAmount) {
  for (const char* text : {"1e400", "-1e400 left", "&H100000000"}) {
    EXPECT_THROW(ReadAmountWithLength(text), OverflowError) << text;
  }
}

// Random texts of the characters that mean something, blanks and some that
// do not: the amount and the length that counted agree with the plain
// reference, and reading just the part that counted gives the same amount.
TEST(ReadAmountWithLength, AgreesWithTheReference) {
  static constexpr std::string_view kPieces[] = {
      "0", "1", "5", "9", "a", "F", "e", "E", "d", "D", "h", "H", "o", "O", "&", "+", "-",
      ".", ",", "$", "x", " ", "\t", "\xC2\xA0", "\xE2\x80\x8B", "\xD7\xA9", "\xE2\x80",
      // Digits of other scripts (Arabic-Indic 0 and 9, full-width 3, a
      // four-byte 0), and two ways of getting one wrong: too long, cut off.
      "\xD9\xA0", "\xD9\xA9", "\xEF\xBC\x93", "\xF0\x9D\x9F\x8E", "\xE0\x99\xA3", "\xD9",
      // Marks: U+066B, the full-width period; a bidirectional override.
      "\xD9\xAB", "\xEF\xBC\x8E", "\xE2\x80\xAE"};
  // Each text is read with one of the separators in turn.
  static constexpr std::string_view kSeparators[] = {
      ".", ",", "\xD9\xAB", "\xE2\x80\xAF,", "x5", "\xD9", "5", "e", ""};
  std::mt19937 random(2026);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> length(0, 12);
  for (int n = 0; n < 200'000; ++n) {
    std::string text;
    for (int k = length(random); k > 0; --k) text += kPieces[piece(random)];
    const std::string_view separator = kSeparators[static_cast<std::size_t>(n) % std::size(kSeparators)];
    const auto where = [&] { return '"' + text + "\" with \"" + std::string(separator) + '"'; };
    const std::optional<reference::Reading> expected = reference::ReadWithLength(text, separator);
    if (!expected) {
      ASSERT_THROW(ReadAmountWithLength(text, separator), OverflowError) << where();
      continue;
    }
    const AmountReading got = ReadAmountWithLength(text, separator);
    ASSERT_EQ(got.used, expected->used) << where();
    ASSERT_EQ(got.amount, expected->amount) << where();
    ASSERT_EQ(ReadAmount(text.substr(0, got.used), separator), got.amount) << where();
  }
}

TEST(NarrowToSingle, RoundsToNearestEven) {
  struct Case {
    double value;
    float expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0.1, 0x1.99999ap-4f},
           {16777217.0, 16777216.0f},
           {16777219.0, 16777220.0f},
           {-16777217.0, -16777216.0f},
           {static_cast<double>(FLT_MAX), FLT_MAX},
           {0x1.fffffefffffffp+127, FLT_MAX},  // just below the first overflow
           {-0x1.fffffefffffffp+127, -FLT_MAX},
           {1e-46, 0.0f},
           {0x1p-150, 0.0f},  // half the smallest subnormal ties to even zero
           {0x1.8p-150, 0x1p-149f},
           {-0.0, -0.0f},
       }) {
    const float got = NarrowToSingle(c.value);
    EXPECT_TRUE(got == c.expected && std::signbit(got) == std::signbit(c.expected))
        << std::hexfloat << c.value << " gave " << got;
  }
}

TEST(NarrowToSingle, Overflow) {
  for (const double value : {0x1.ffffffp+127, -0x1.ffffffp+127, 3.5e38, 1e300,
                             std::numeric_limits<double>::max()}) {
    EXPECT_THROW(NarrowToSingle(value), OverflowError) << value;
  }
}

}  // namespace
}  // namespace tovrin
