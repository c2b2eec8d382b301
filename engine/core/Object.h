#pragma once

#include "engine/core/ObjectId.h"

namespace engine {

// Common base of scene objects and components: the identity that weak handles
// refer to. The id is released the moment the object is destroyed (Destroy or
// DestroyImmediate), so every Handle to it reads null from then on, while the
// memory itself stays valid until the end of the frame. See docs/engine.md.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The id this object was created with; it stays readable after destruction
  // (so a receiver can still be compared) but no longer resolves.
  ObjectId Id() const { return id_; }
  // 32-bit identity, stable for the object's life and distinct among live objects.
  int GetInstanceID() const { return static_cast<int>(id_.slot ^ (id_.generation << 20)); }
  bool IsDestroyed() const { return destroyed_; }

 protected:
  // Releases the id: handles read null from here on. Idempotent.
  void MarkDestroyed();

 private:
  ObjectId id_;
  bool destroyed_ = false;
};

// Whether the object behind the pointer is still alive (not destroyed).
inline bool IsAlive(const Object* object) { return object != nullptr && !object->IsDestroyed(); }

}  // namespace engine
