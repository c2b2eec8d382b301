#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Vector.h"
#include "engine/types/Guid.h"

namespace engine {

// The source of random bits behind Random. Tests install a seeded or a
// scripted one; the default is a generator seeded by the system at start-up.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::uint64_t NextBits() = 0;
};

// A small, fast generator with a 64-bit seed (xoshiro256** seeded through
// splitmix64); the same seed always gives the same sequence.
class SeededRandomSource final : public RandomSource {
 public:
  explicit SeededRandomSource(std::uint64_t seed);
  std::uint64_t NextBits() override;

 private:
  std::array<std::uint64_t, 4> state_{};
};

// The process-wide random numbers. Any thread may draw; a draw is serialised
// with the others so a seeded run gives the same sequence every time.
class Random {
 public:
  // Uniform integer in [lo, hi); an empty range (hi <= lo) gives lo.
  static int Range(int lo, int hi);
  // Uniform float in [a, b], both ends included.
  static float Range(float a, float b);
  // Uniform in [0, 1], both ends included.
  static float Value();
  // Uniform point inside the circle of radius 1 around the origin.
  static Vector2 InsideUnitCircle();
  // Sixteen random bytes marked as a version 4, variant 1 identifier, in text
  // order (the layout engine::Guid keeps).
  static std::array<std::uint8_t, 16> GuidBytes();
  // A random identifier drawn from this source.
  static Guid NewGuid() { return Guid(GuidBytes()); }
  // Makes Guid::NewGuid draw from this source, so a seeded run also repeats
  // its identifiers.
  static void UseForGuids();
  static std::uint64_t NextBits();

  // Replaces the generator by a seeded one.
  static void Seed(std::uint64_t seed);
  // Installs a source; null restores a system-seeded generator.
  static void SetSource(std::shared_ptr<RandomSource> source);
};

}  // namespace engine
