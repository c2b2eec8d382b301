#include "engine/core/Object.h"

namespace engine {

Object::Object() : id_(ObjectRegistry::Register(this)) {}

// An object freed without having been destroyed (a child added to an object
// that was already being torn down, for example) still releases its id here,
// so no handle can reach freed memory.
Object::~Object() { ObjectRegistry::Release(id_); }

void Object::MarkDestroyed() {
  if (destroyed_) return;
  destroyed_ = true;
  ObjectRegistry::Release(id_);
}

}  // namespace engine
