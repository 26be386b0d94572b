// The total of the five amounts, and the text in which it is shown.
//
// TotalOf(amounts) adds the amounts in CostItem order into a double (each
// float widens exactly, each partial sum is rounded to double only) and
// rounds the final sum once to float, ties to even. Only that final rounding
// is checked against the float range: it throws OverflowError when it would
// be infinite, even if every amount is finite ("3e38 + 3e38 - 3e38" is fine).
//
// SingleToText(x, separator) writes a float with at most seven significant
// digits:
//   1. Either zero gives "0".
//   2. |x| is rounded to seven significant digits from its exact binary
//      value; an exact tie rounds away from zero (100000.25 gives 100000.3).
//   3. With e the decimal exponent of the rounded value (d.dddddd x 10^e):
//      e < -4 or e >= 7 gives the exponent form, "1.234568E+07", "1E-05";
//      otherwise the plain form without grouping, "1234567", "0.0001".
//      Trailing fractional zeros are dropped, and the separator with them.
//   4. A negative x gets a leading "-"; a positive one nothing.
//   5. The decimal separator is `separator`, used whole, also when it is
//      several bytes. The core never looks it up: the caller passes the one
//      of the user's regional settings (the window knows them).
//   6. TotalOf never gives a value that is not finite, but every float has
//      a defined text all the same: "Infinity", "-Infinity", and "NaN" for
//      a NaN of either sign and any payload.
// It cannot fail.
//
// Both are pure: no state, no locale, no environment.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/cost_item.h"

namespace tovrin {

float TotalOf(const std::array<float, kCostItemCount>& amounts);

std::string SingleToText(float x, std::string_view separator);

}  // namespace tovrin
