#pragma once

#include <cstdint>
#include <tuple>

// The packed face code of the light player, trainer and president records:
// from bit 0 upward colour (3 bits), nose (5), eyes (5), beard (4, stored + 1),
// hair (5, stored + 1), lips (5) and oval (4); bit 31 is not read. Each part is
// an unsigned bit field, so the sign of the whole code never leaks into a part.
namespace FaceCode {

constexpr int Bits(std::int32_t pack, int first, int width) {
  return static_cast<int>((static_cast<std::uint32_t>(pack) >> first) & ((1u << width) - 1u));
}

constexpr int Color(std::int32_t pack) { return Bits(pack, 0, 3); }
constexpr int Nose(std::int32_t pack) { return Bits(pack, 3, 5); }
constexpr int Eyes(std::int32_t pack) { return Bits(pack, 8, 5); }
// -1 means no beard.
constexpr int Beard(std::int32_t pack) { return Bits(pack, 13, 4) - 1; }
// -1 means no hair.
constexpr int Hair(std::int32_t pack) { return Bits(pack, 17, 5) - 1; }
constexpr int Lips(std::int32_t pack) { return Bits(pack, 22, 5); }
// The record form reads bits 27 to 30; the tuple form only bits 27 and 28.
constexpr int Oval(std::int32_t pack) { return Bits(pack, 27, 4); }
constexpr int ShortOval(std::int32_t pack) { return Bits(pack, 27, 2); }

}  // namespace FaceCode

// (oval, lips, hair, beard, eyes, nose, colour).
using FaceTuple = std::tuple<int, int, int, int, int, int, int>;
