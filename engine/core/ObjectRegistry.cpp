#include <vector>

#include "engine/core/ObjectId.h"

namespace engine {
namespace {

struct Slot {
  void* object = nullptr;
  std::uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is the null id
  std::vector<std::uint32_t> free;
  std::size_t live = 0;
};

// Never destroyed: objects held by other function-local statics (the world and
// its scenes among them) release their ids during static destruction, which
// may run after this function's own statics would have been torn down.
Registry& Instance() {
  static Registry* const registry = new Registry;
  return *registry;
}

}  // namespace

ObjectId ObjectRegistry::Register(void* object) {
  auto& r = Instance();
  std::uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  r.slots[index].object = object;
  ++r.live;
  return ObjectId{index, r.slots[index].generation};
}

void ObjectRegistry::Release(ObjectId id) {
  auto& r = Instance();
  if (!id || id.slot >= r.slots.size()) return;
  Slot& slot = r.slots[id.slot];
  if (slot.generation != id.generation || slot.object == nullptr) return;
  slot.object = nullptr;
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  r.free.push_back(id.slot);
  --r.live;
}

void* ObjectRegistry::Resolve(ObjectId id) {
  auto& r = Instance();
  if (!id || id.slot >= r.slots.size()) return nullptr;
  const Slot& slot = r.slots[id.slot];
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() { return Instance().live; }

}  // namespace engine
