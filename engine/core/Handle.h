#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectId.h"

namespace engine {

// Generational weak reference to a scene object or component (or to an
// interface such an object implements). It reads null the moment its object is
// destroyed; it never keeps the object alive. This is the only way for an
// object's field to refer to another scene object or component.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}                 // NOLINT: reads like a null pointer
  Handle(T* object) : id_(IdOf(object)) {}  // NOLINT: stored straight from GetComponent
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}  // NOLINT

  T* Get() const {
    auto* object = static_cast<Object*>(ObjectRegistry::Resolve(id_));  // registered as Object*
    if (object == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(object);
    } else {
      return dynamic_cast<T*>(object);
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  static ObjectId IdOf(T* object) {
    if (object == nullptr) return {};
    if constexpr (std::is_base_of_v<Object, T>) {
      return object->IsDestroyed() ? ObjectId{} : static_cast<const Object*>(object)->Id();
    } else {
      auto* base = dynamic_cast<const Object*>(object);
      return base == nullptr || base->IsDestroyed() ? ObjectId{} : base->Id();
    }
  }

  ObjectId id_;
};

}  // namespace engine
