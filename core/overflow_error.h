// The calculator's one error: a number, an amount or the total left the range
// of the floating-point type that has to hold it. It carries nothing but its
// kind; the window decides how to tell the user.
#pragma once

#include <exception>

namespace tovrin {

class OverflowError : public std::exception {
 public:
  const char* what() const noexcept override { return "Overflow"; }
};

}  // namespace tovrin
