#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier. Its canonical text is 36 lower-case characters in the
// 8-4-4-4-12 hyphenated layout. The bytes are kept in the order their digits
// appear in that text, so comparing the bytes orders identifiers exactly as
// comparing their canonical texts would.
class Guid {
 public:
  using Bytes = std::array<std::uint8_t, 16>;
  // Fills the 16 bytes of a new identifier. Tests install a deterministic one.
  using RandomSource = std::function<void(Bytes&)>;

  static constexpr std::size_t kTextLength = 36;

  constexpr Guid() = default;
  explicit constexpr Guid(const Bytes& bytes) : bytes_(bytes) {}

  // The all-zero identifier.
  static constexpr Guid Empty() { return Guid(); }

  // Accepts the hyphenated form, optionally wrapped in braces, in any letter case.
  static std::optional<Guid> TryParse(std::string_view text);
  // As TryParse, but throws std::invalid_argument naming the bad text.
  static Guid Parse(std::string_view text);

  // A random (version 4) identifier drawn from the installed source.
  static Guid NewGuid();
  // Replaces the source of NewGuid; an empty function restores the default,
  // which draws from a per-thread generator seeded by the system.
  static void SetRandomSource(RandomSource source);

  bool IsEmpty() const { return *this == Guid(); }
  const Bytes& ToBytes() const { return bytes_; }
  std::string ToString() const;
  // Writes the canonical text into out, which must hold kTextLength characters.
  void WriteTo(char* out) const;

  friend constexpr bool operator==(const Guid&, const Guid&) = default;
  friend constexpr std::strong_ordering operator<=>(const Guid&, const Guid&) = default;

 private:
  Bytes bytes_{};
};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
  std::size_t operator()(const engine::Guid& guid) const noexcept;
};
