// std::bit_cast for the core and its tests under emscripten 3.1.6 (Debian's),
// whose libc++ predates it. Force-included into everything the web build
// compiles; any newer libc++ has its own, and this then adds nothing.
#pragma once

#include <bit>
#include <type_traits>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
           is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
