#pragma once

#include <type_traits>

// Declares an enumeration a bit set: the bit operators, HasFlag, and the mark
// the JSON layer reads ("A, B" names). HasFlag(value, flag) is true when every
// bit of flag is set in value, so a composite member needs all of its bits.
#define HOCKEY_FLAG_SET(E)                                                        \
  constexpr bool EnumIsFlagSet(E) { return true; }                                \
  constexpr E operator|(E a, E b) {                                               \
    using U = std::underlying_type_t<E>;                                          \
    return static_cast<E>(static_cast<U>(static_cast<U>(a) | static_cast<U>(b))); \
  }                                                                               \
  constexpr E operator&(E a, E b) {                                               \
    using U = std::underlying_type_t<E>;                                          \
    return static_cast<E>(static_cast<U>(static_cast<U>(a) & static_cast<U>(b))); \
  }                                                                               \
  constexpr E operator^(E a, E b) {                                               \
    using U = std::underlying_type_t<E>;                                          \
    return static_cast<E>(static_cast<U>(static_cast<U>(a) ^ static_cast<U>(b))); \
  }                                                                               \
  constexpr E operator~(E a) {                                                    \
    using U = std::underlying_type_t<E>;                                          \
    return static_cast<E>(static_cast<U>(~static_cast<U>(a)));                    \
  }                                                                               \
  constexpr E& operator|=(E& a, E b) { return a = a | b; }                        \
  constexpr E& operator&=(E& a, E b) { return a = a & b; }                        \
  constexpr bool HasFlag(E value, E flag) { return (value & flag) == flag; }
