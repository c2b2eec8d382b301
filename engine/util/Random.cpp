/*
 * Serves process-wide random numbers from one replaceable source guarded by one mutex. Each draw
 * takes 64-bit words from the source under the lock and shapes them into an integer, a float, a
 * point or identifier bytes. All callers share one sequence, so a seed repeats a run only if the
 * draws come in the same order.
 */
#include "engine/util/Random.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <numbers>
#include <random>

namespace engine {
namespace {

// Advances x in place, so repeated calls on one seed give successive words.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// k must be 1 to 63; at 0 the right shift would be by 64 bits, which is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t SystemSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) ^ device();
}

struct State {
  std::mutex mutex;
  std::shared_ptr<RandomSource> source = std::make_shared<SeededRandomSource>(SystemSeed());
};

State& Global() {
  static State state;
  return state;
}

// Uniform in [0, bound) without modulo bias; bound > 0. The caller holds the lock.
std::uint64_t Below(RandomSource& source, std::uint64_t bound) {
  // Words at or above the limit are drawn again. For bound 10 that rejects the top six of the 2^64
  // values, leaving a whole number of tens, so each remainder is equally likely.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
  for (;;) {
    const std::uint64_t bits = source.NextBits();
    if (bits < limit) return bits % bound;
  }
}

// 24 random bits map exactly onto the floats of [0, 1] with both ends reachable.
float UnitFloat(RandomSource& source) {
  constexpr std::uint64_t kSteps = (1u << 24) - 1;
  return static_cast<float>(static_cast<double>(Below(source, kSteps + 1)) / static_cast<double>(kSteps));
}

}  // namespace

SeededRandomSource::SeededRandomSource(std::uint64_t seed) {
  // The four words come from different counter values and so differ from each other. The state
  // can't start as all zeros, from which the generator would never leave.
  for (auto& word : state_) word = SplitMix(seed);
}

std::uint64_t SeededRandomSource::NextBits() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  auto& g = Global();
  std::lock_guard lock(g.mutex);
  // Widened before subtracting: from -2000000000 to 2000000000 the span is 4000000000, which
  // overflows an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  return static_cast<int>(lo + static_cast<std::int64_t>(Below(*g.source, span)));
}

float Random::Range(float a, float b) {
  // Value takes the lock itself; holding it here as well would deadlock, as std::mutex isn't
  // recursive.
  const float t = Value();
  return a + (b - a) * t;
}

float Random::Value() {
  auto& g = Global();
  std::lock_guard lock(g.mutex);
  return UnitFloat(*g.source);
}

Vector2 Random::InsideUnitCircle() {
  auto& g = Global();
  std::lock_guard lock(g.mutex);
  // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, and the disc
  // within that radius holds a quarter of the area. Radius is drawn before angle, which a seeded
  // sequence depends on.
  const double radius = std::sqrt(static_cast<double>(UnitFloat(*g.source)));
  const double angle = 2.0 * std::numbers::pi * static_cast<double>(UnitFloat(*g.source));
  return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

std::array<std::uint8_t, 16> Random::GuidBytes() {
  std::array<std::uint8_t, 16> bytes{};
  {
    auto& g = Global();
    std::lock_guard lock(g.mutex);
    for (int half = 0; half < 2; ++half) {
      std::uint64_t bits = g.source->NextBits();
      // Takes the lowest byte first by shifting, so the order doesn't depend on the machine's byte
      // order.
      for (int i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
  }
  // Only the marked bits change: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in byte 8.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return bytes;
}

std::uint64_t Random::NextBits() {
  auto& g = Global();
  std::lock_guard lock(g.mutex);
  return g.source->NextBits();
}

void Random::UseForGuids() {
  Guid::SetRandomSource([](Guid::Bytes& bytes) { bytes = GuidBytes(); });
}

void Random::Seed(std::uint64_t seed) { SetSource(std::make_shared<SeededRandomSource>(seed)); }

void Random::SetSource(std::shared_ptr<RandomSource> source) {
  auto& g = Global();
  std::lock_guard lock(g.mutex);
  // Swapped under the lock, so no draw is using the old source when it is released, and the stored
  // source is never null.
  g.source = source ? std::move(source) : std::make_shared<SeededRandomSource>(SystemSeed());
}

}  // namespace engine
