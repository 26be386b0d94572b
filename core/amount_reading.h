// Reading an amount out of the text of an entry box.
//
// ReadAmount(text, decimal_separator) accepts any text and never fails on its
// content: it reads the longest leading part that forms a number and ignores
// the rest. The separator is "." when none is given.
//
//   1. Blanks are dropped wherever they stand: space, tab, line feed, carriage
//      return, no-break space (U+00A0) and narrow no-break space (U+202F),
//      and the invisible format characters that text copied from web pages
//      and chats carries: zero-width space (U+200B), left-to-right and
//      right-to-left marks (U+200E, U+200F), the bidirectional embeddings,
//      overrides and isolates (U+202A to U+202E, U+2066 to U+2069), word
//      joiner (U+2060) and the byte order mark (U+FEFF). They neither count
//      nor end the number: "1 200" is 1200, "- 5" is -5, a figure pasted
//      from a spreadsheet or typed the French way ("1 234,5" with U+202F)
//      keeps its digits together, and "\u200E45" and "\u202E45" are 45.
//      Every other character keeps its meaning: a Unicode minus sign, for
//      one, ends the number.
//   2. "&H" or "&O" (either case) at the start reads a whole number in
//      hexadecimal or octal from the ASCII digits that follow; no digit
//      reads as 0.
//      The value of the digits (leading zeros do not count) sizes it:
//        - up to 0xFFFF it is a 16-bit two's-complement value
//          ("&HFFFF" is -1, "&H7FFF" is 32767, "&O177777" is -1);
//        - up to 0xFFFFFFFF it is a 32-bit two's-complement value
//          ("&H10000" is 65536, "&HFFFFFFFF" is -1);
//        - anything larger is an overflow.
//   3. Otherwise: an optional sign, decimal digits with at most one decimal
//      mark (step 4) and at least one digit ("12", "12.5", ".5", "12."),
//      then optionally an exponent: E or D in either case, an optional sign
//      and digits. An exponent letter with no digit behind it adds nothing
//      ("1e+" is 1, "30 dollars" is 30).
//      A digit is any Unicode decimal digit (general category Nd), read as
//      its value: the Arabic-Indic "\u0663\u0660" is 30, the full-width
//      "\uFF13\uFF10" is 30, Devanagari and the rest alike, so that the
//      number row of an Arabic, Persian or Hindi keyboard layout counts.
//      One number is written in one script: its first digit sets it, and a
//      digit of another script ends the number like any other character
//      ("3\u0660" is 3, and so is "3e\u0662").
//   4. A decimal mark is the period, or `decimal_separator`: the separator
//      the total is written with (its blanks aside), so that numbers read as
//      the user writes them and the total pasted back reads as it was
//      written. Where it is a comma "150,50" is 150.5; where it is U+066B
//      "\u0662\u0665\u066B\u0665" is 25.5; where it is the period a comma
//      ends the number like a currency sign or any other character ("1,200"
//      is 1). A number has one mark at most, and a second one ends it:
//      "1.000,50" is 1 where the separator is a comma. The full-width period
//      U+FF0E is a period in a number of full-width digits
//      ("\uFF12\uFF15\uFF0E\uFF15" is 25.5) and ends any other
//      ("25\uFF0E5" is 25). A separator that is not well-formed UTF-8, or
//      whose first character already means something here (a digit, a
//      sign, the period, the ampersand, a Latin letter), adds no mark.
//   5. Text with no number at its start, the empty text included, reads as 0.
//   6. The decimal number is rounded once to the nearest double, ties to
//      even, however many digits and however large an exponent it has. A
//      result too small for a double is 0 or subnormal; one too large throws
//      OverflowError.
//
// ReadAmountWithLength(text) reads the same amount and also says how much of
// the text made it: `used` is the length in bytes of the leading part that
// counted, the number with the blanks before, among and after it. What
// follows did not count. So:
//   - text read whole has used == text.size(): "12.5", " 45 ", "1 200",
//     "2.5e2", "&H1F", and a blank-only or empty text;
//   - "30 dollars" uses 3 ("30 "), "1e+" uses 1, and "12,50" uses 2 where
//     the separator is a period;
//   - text with no number at its start uses only its leading blanks: "$5"
//     uses 0, " -" uses 1; so does "&H" or "&O" with no digit after it,
//     since the prefix alone made nothing.
// It throws OverflowError exactly where ReadAmount does. Neither throws
// anything else for any text; std::logic_error would be a fault of the
// reading itself (the converter not taking the number it was handed whole).
//
// NarrowToSingle(value) rounds a double to the nearest float, ties to even.
// Too small gives 0 or a subnormal; a magnitude that rounds beyond the
// largest finite float (about 3.4028235e38) throws OverflowError.
//
// Both run in time linear in the length of their input and read no locale:
// the separator is the caller's (a command takes its form's), the period
// when none is given.
#pragma once

#include <cstddef>
#include <string_view>

namespace tovrin {

double ReadAmount(std::string_view text, std::string_view decimal_separator = ".");

struct AmountReading {
  double amount;
  std::size_t used;
};
AmountReading ReadAmountWithLength(std::string_view text,
                                   std::string_view decimal_separator = ".");

float NarrowToSingle(double value);

}  // namespace tovrin
