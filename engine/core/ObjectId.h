#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// Identity of a live engine object (scene object or component): a slot in the
// object registry plus the generation the slot had when the object took it.
// A destroyed object's slot moves to the next generation, so every copy of
// its id reads as dead from that moment on. The null id is {0, 0}.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  explicit operator bool() const { return slot != 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
  friend auto operator<=>(ObjectId, ObjectId) = default;
};

// The registry maps ids to live objects. Main thread only.
class ObjectRegistry {
 public:
  static ObjectId Register(void* object);
  // Marks the object dead: its id resolves to nothing from now on.
  static void Release(ObjectId id);
  static void* Resolve(ObjectId id);
  static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
  static std::size_t LiveCount();
};

inline bool IsAlive(ObjectId id) { return ObjectRegistry::IsAlive(id); }

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  std::size_t operator()(engine::ObjectId id) const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t{id.generation} << 32) | id.slot);
  }
};
