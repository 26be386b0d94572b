#include "core/calculator.h"

#include <new>

#include "core/commands.h"
#include "core/overflow_error.h"

namespace tovrin {
namespace {

// Runs the steps of one command; what stops them, as its kind.
template <class Steps>
Failure Guarded(Steps steps) noexcept {
  try {
    steps();
    return Failure::None;
  } catch (const OverflowError&) {
    return Failure::Overflow;
  } catch (const std::bad_alloc&) {
    return Failure::OutOfMemory;
  } catch (...) {
    return Failure::Other;
  }
}

}  // namespace

Failure Calculator::Calculate() noexcept {
  return Guarded([this] {
    undo_.Calculated();
    tovrin::Calculate(form_);
  });
}

Failure Calculator::Reset() noexcept {
  return Guarded([this] {
    undo_.BeforeReset(form_);
    tovrin::Reset(form_);
  });
}

Failure Calculator::Exit() noexcept {
  return Guarded([this] { tovrin::Exit(form_); });
}

Failure Calculator::TakeBack() noexcept {
  return Guarded([this] { undo_.TakeBack(form_); });
}

}  // namespace tovrin
