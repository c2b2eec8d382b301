#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class Scene;

// A node of the scene tree: name, tag, activity, ordered children, components
// and a transform (this class is also `Transform`: the two are one-to-one).
// It owns its children and components. Life cycle, ownership and the rules for
// changing the tree from inside hooks are in docs/engine.md.
class GameObject final : public Object {
 public:
  // Creates an empty active object, as a child of `parent` (local placement
  // zero, unit scale) or as a root of the active scene when `parent` is null.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  ~GameObject() override;

  GameObject& gameObject() { return *this; }
  Transform& transform() { return *this; }

  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }
  const std::string& tag() const { return tag_; }
  void tag(std::string value) { tag_ = std::move(value); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Synchronous: returns after the subtree's wake/enable (or disable) hooks.
  // Setting the current value runs nothing.
  void SetActive(bool value);

  Scene* scene() const;

  // Hierarchy. Destroyed children stay listed until the end of the frame; the
  // setters of a destroyed object change nothing (and warn).
  GameObject* parent() const { return parent_; }
  GameObject* root();
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child's name, or a path of names separated by '/'.
  GameObject* Find(std::string_view path) const;
  bool IsChildOf(const GameObject& ancestor) const;
  // A snapshot of the children, safe to walk while the tree changes.
  std::vector<GameObject*> Children() const;

  // Transform. Rotation is Euler angles in degrees (applied Z, then X, then Y).
  Vector3 localPosition() const { return localPosition_; }
  void localPosition(Vector3 value) { localPosition_ = value; }
  Vector3 localEulerAngles() const { return localEuler_; }
  void localEulerAngles(Vector3 value) { localEuler_ = value; }
  Vector3 localScale() const { return localScale_; }
  void localScale(Vector3 value) { localScale_ = value; }
  Vector3 position() const;
  void position(Vector3 value);
  Vector3 eulerAngles() const;
  void eulerAngles(Vector3 value);
  // Product of the scales up the tree (exact while rotations stay about Z).
  Vector3 lossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // Components. Lookups skip destroyed components.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // The same into a caller's list (cleared first), so a walk can reuse one.
  template <typename T>
  void GetComponents(std::vector<T*>& found) const;
  // Calls visit(T&, Component&) for every live component of the type, in
  // order, without a cast per call. The list is taken before the first call,
  // so the visitor may add or destroy components.
  template <typename T, typename F>
  void ForEachComponent(F&& visit) const;
  // This object first, then its subtree depth-first in child order.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const;
  // The first of a type in every loaded scene (roots in scene order, each tree depth-first).
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  // The root objects of every loaded scene, then those kept across loads.
  static std::vector<GameObject*> AllRootObjects();
  // Destroys the component at the end of the frame (as Destroy does).
  void RemoveComponent(Component* component);
  // A snapshot of the live components, in order.
  std::vector<Component*> Components() const;

 private:
  friend class World;
  friend class Component;
  friend class Scene;

  explicit GameObject(std::string name);
  Component* Attach(std::unique_ptr<Component> component);
  // Hierarchy setters of a destroyed object do nothing; this warns and answers true then.
  bool RefuseIfDestroyed(const char* setter) const;
  // Depth-first walk over live objects; the visitor returns true to stop.
  template <typename F>
  bool Walk(bool includeInactive, F&& visit) const;

  // Type lookups are cached, because a dynamic_cast through the interface
  // classes is the largest cost of a layout pass. The cache holds, per type
  // asked for, every live component of that type in order (or one entry with
  // no component: none). Adding or removing a component drops the cache; a
  // cached component destroyed since is noticed on the next lookup, which
  // then casts afresh. Destroyed components stay in the list until the end of
  // the frame, so the cached pointers never dangle.
  struct TypeMatch {
    const void* type = nullptr;
    Component* component = nullptr;
    void* cast = nullptr;  // component as the looked-up type
  };
  template <typename T>
  static const void* TypeKey() {
    static const char key = 0;
    return &key;
  }
  // The first cached match of the type that is still valid, or npos when the
  // type must be (re)scanned.
  std::size_t CachedMatches(const void* type, bool wholeList) const;
  template <typename T>
  std::size_t ScanMatches() const;
  void ForgetLookups() const { lookups_.clear(); }

  static constexpr std::size_t kNoCache = static_cast<std::size_t>(-1);

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool teardownDone_ = false;
  GameObject* parent_ = nullptr;  // tree link maintained by the tree itself
  Scene* scene_ = nullptr;        // set on roots only; children ask their root
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<TypeMatch> lookups_;
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::one();
};

// Destruction (docs/engine.md): both make every handle to the object (and its
// subtree) read null at once; Destroy runs the disable/destroy hooks at the end
// of the frame, DestroyImmediate runs them now. Memory is freed at the end of
// the frame in both cases, so destroying the object whose hook is running is safe.
void Destroy(Object* object);
void DestroyImmediate(Object* object);
// Keeps a root object (or the root of the given object) across scene loads.
void DontDestroyOnLoad(Object* object);

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
std::size_t GameObject::ScanMatches() const {
  const void* type = TypeKey<T>();
  std::erase_if(lookups_, [type](const TypeMatch& m) { return m.type == type; });
  const std::size_t first = lookups_.size();
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get()))
      lookups_.push_back(
          TypeMatch{type, c.get(), static_cast<void*>(const_cast<std::remove_const_t<T>*>(t))});
  }
  if (lookups_.size() == first) lookups_.push_back(TypeMatch{type, nullptr, nullptr});
  return first;
}

template <typename T>
T* GameObject::GetComponent() const {
  std::size_t at = CachedMatches(TypeKey<T>(), false);
  if (at == kNoCache) at = ScanMatches<T>();
  return static_cast<T*>(lookups_[at].cast);
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& found) const {
  found.clear();
  std::size_t at = CachedMatches(TypeKey<T>(), true);
  if (at == kNoCache) at = ScanMatches<T>();
  const void* type = lookups_[at].type;
  for (; at < lookups_.size() && lookups_[at].type == type; ++at) {
    if (lookups_[at].component != nullptr) found.push_back(static_cast<T*>(lookups_[at].cast));
  }
}

template <typename T, typename F>
void GameObject::ForEachComponent(F&& visit) const {
  std::size_t at = CachedMatches(TypeKey<T>(), true);
  if (at == kNoCache) at = ScanMatches<T>();
  const void* type = lookups_[at].type;
  std::size_t end = at;
  while (end < lookups_.size() && lookups_[end].type == type) ++end;
  if (lookups_[at].component == nullptr) return;
  // A few matches are the rule; they are copied without allocating.
  constexpr std::size_t kInline = 4;
  std::array<TypeMatch, kInline> inlineCopy;
  std::vector<TypeMatch> heapCopy;
  const TypeMatch* list = inlineCopy.data();
  const std::size_t count = end - at;
  if (count <= kInline) {
    std::copy(lookups_.begin() + static_cast<std::ptrdiff_t>(at),
              lookups_.begin() + static_cast<std::ptrdiff_t>(end), inlineCopy.begin());
  } else {
    heapCopy.assign(lookups_.begin() + static_cast<std::ptrdiff_t>(at),
                    lookups_.begin() + static_cast<std::ptrdiff_t>(end));
    list = heapCopy.data();
  }
  for (std::size_t i = 0; i < count; ++i) visit(*static_cast<T*>(list[i].cast), *list[i].component);
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  GetComponents(found);
  return found;
}

template <typename F>
bool GameObject::Walk(bool includeInactive, F&& visit) const {
  if (IsDestroyed() || (!includeInactive && !activeInHierarchy_)) return false;
  if (visit(*this)) return true;
  for (const auto& child : children_) {
    if (child->Walk(includeInactive, visit)) return true;
  }
  return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  Walk(includeInactive, [&](const GameObject& o) { return (found = o.GetComponent<T>()) != nullptr; });
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  Walk(includeInactive, [&](const GameObject& o) {
    for (T* t : o.GetComponents<T>()) found.push_back(t);
    return false;
  });
  return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  for (GameObject* root : AllRootObjects()) {
    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (GameObject* root : AllRootObjects()) {
    for (T* t : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
  }
  return found;
}

template <typename T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}

}  // namespace engine
