/*
 * Implements the tree side of scene objects: creation, activity, reparenting, sibling order, path
 * lookup, component attachment and the lookup cache check. A parent owns its children through its
 * list, while a root is held by a scene, so moves between owners go through World, which detaches
 * the node and hands back its ownership. Activity changes and waking components are also left to
 * World, and its hooks run before the call returns. Destroyed nodes can still sit in the lists, so
 * many methods test for them first.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Components go first so that none outlives the object it points back to.
  ForgetLookups();
  components_.clear();
  // A component's destructor may run a lookup and refill the cache, so it is dropped again once
  // the components are gone.
  ForgetLookups();
  children_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return World::Get().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  // The flag is still recorded on a destroyed object, but its activity is not refreshed.
  if (IsDestroyed()) return;
  World::Get().RefreshActivity(*this);
}

// Only a root carries scene_, so the answer comes from the top of the tree. It is null when that
// root is in no scene.
Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return o->scene_;
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return o;
}

bool GameObject::RefuseIfDestroyed(const char* setter) const {
  if (!IsDestroyed()) return false;
  Log::Warning("{}: '{}' is destroyed; its place in the tree stays as it is", setter, name_);
  return true;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (RefuseIfDestroyed("SetParent")) return;
  // Asking for the present parent changes nothing. A parentless object without a scene is let
  // through, so that it still gets attached as a root below.
  if (parent == parent_ && (parent != nullptr || scene_ != nullptr)) return;
  // A cycle would make every walk up parent_ endless, so the object itself and its descendants are
  // refused.
  if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("SetParent: '{}' cannot become a child of its own subtree", name_);
    return;
  }
  if (parent != nullptr && parent->IsDestroyed()) {
    Log::Warning("SetParent: the new parent of '{}' is destroyed", name_);
    return;
  }
  // World placement and scene depend on the old ancestors, so they must be read before Detach cuts
  // the link.
  const Vector3 worldPosition = position();
  const Vector3 worldEuler = eulerAngles();
  const Vector3 worldScale = lossyScale();
  World& world = World::Get();
  Scene* formerScene = scene();
  std::unique_ptr<GameObject> self = world.Detach(*this);
  if (!self) return;
  if (parent != nullptr) {
    parent->children_.push_back(std::move(self));
    parent_ = parent;
  } else {
    // An object that becomes a root stays in the scene it came from; the active scene is used only
    // when it had none.
    world.AttachRoot(std::move(self), formerScene != nullptr ? *formerScene : world.ActiveScene());
  }
  // The setters convert through parent_, which must already be the new one. Without this step the
  // local values stay and the object moves with its new parent. World scale 6 under a parent
  // scaled 2 gives local 3; under a parent scaled 0 the division is skipped and 6 is kept.
  if (worldPositionStays) {
    position(worldPosition);
    eulerAngles(worldEuler);
    const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
  }
  // Comes last, so that hooks run by the activity change see the new parent and placement.
  if (!IsDestroyed()) world.RefreshActivity(*this);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("GetChild: index {} out of range for '{}' ({} children)", index, name_, childCount());
    return nullptr;
  }
  return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
  auto* list = World::Get().Container(*this);
  if (list == nullptr) return 0;
  auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
  // An object destroyed at once is in no list any more.
  if (it == list->end()) return 0;
  return static_cast<int>(it - list->begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (RefuseIfDestroyed("SetSiblingIndex")) return;
  auto* list = World::Get().Container(*this);
  if (list == nullptr) return;
  auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
  if (it == list->end()) return;
  const int from = static_cast<int>(it - list->begin());
  const int last = static_cast<int>(list->size()) - 1;
  // The index is the final position, counted after the node has been taken out. Moving A to 2 in
  // [A, B, C, D] leaves [B, C, D] and then gives [B, C, A, D]. Out-of-range values are clamped, so
  // -1 means first.
  const int to = std::clamp(index, 0, last);
  if (from == to) return;
  auto node = std::move(*it);
  list->erase(it);
  list->insert(list->begin() + to, std::move(node));
}

void GameObject::SetAsLastSibling() {
  if (RefuseIfDestroyed("SetAsLastSibling")) return;
  auto* list = World::Get().Container(*this);
  if (list != nullptr) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

// Each part picks the first live child of that name and never goes back to try a later namesake.
// Empty parts are skipped, so "a//b/" equals "a/b", while "" and "/" leave the walk at this object
// and return null.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (const auto& child : at->children_) {
      if (!child->IsDestroyed() && child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
  }
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

// An object counts as a child of itself, which SetParent's subtree check relies on.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> list;
  list.reserve(children_.size());
  for (const auto& child : children_) list.push_back(child.get());
  return list;
}

// Takes ownership and returns a plain pointer. The owner is set, the cache dropped and the
// component listed before it wakes, so its hooks can already find it. On an inactive object it is
// not woken here.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  ForgetLookups();
  components_.push_back(std::move(component));
  if (IsDestroyed()) {
    c->MarkDestroyed();
  } else if (activeInHierarchy_) {
    World::Get().WakeAndEnable(*c);
  }
  return c;
}

void GameObject::RemoveComponent(Component* component) {
  // Null and components of other objects are ignored.
  if (component != nullptr && &component->gameObject() == this) Destroy(component);
}

// ScanMatches appends all entries of one type as a single run, so the check can stop at the first
// other type. With wholeList false only the first match must be live: a destroyed second match
// does not force a rescan for GetComponent. An entry with a null component is a valid hit meaning
// "none".
std::size_t GameObject::CachedMatches(const void* type, bool wholeList) const {
  for (std::size_t i = 0; i < lookups_.size(); ++i) {
    if (lookups_[i].type != type) continue;
    for (std::size_t j = i; j < lookups_.size() && lookups_[j].type == type; ++j) {
      const Component* c = lookups_[j].component;
      if (c != nullptr && c->IsDestroyed()) return kNoCache;
      if (!wholeList) break;
    }
    return i;
  }
  return kNoCache;
}

std::vector<Component*> GameObject::Components() const {
  std::vector<Component*> list;
  list.reserve(components_.size());
  for (const auto& c : components_) {
    if (!c->IsDestroyed()) list.push_back(c.get());
  }
  return list;
}

std::vector<GameObject*> GameObject::AllRootObjects() {
  std::vector<GameObject*> roots = World::Get().AllRoots();
  std::erase_if(roots, [](GameObject* o) { return o->IsDestroyed(); });
  return roots;
}

void Destroy(Object* object) { World::Get().Destroy(object); }

void DestroyImmediate(Object* object) { World::Get().DestroyImmediate(object); }

void DontDestroyOnLoad(Object* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  GameObject* o = dynamic_cast<GameObject*>(object);
  if (o == nullptr) {
    if (auto* c = dynamic_cast<Component*>(object)) o = &c->gameObject();
  }
  if (o == nullptr) return;
  // A child lives and dies with its tree, so the whole tree is moved.
  o = o->root();
  World& world = World::Get();
  if (o->scene() == world.survivors.get()) return;
  if (o->scene() == nullptr) {
    Log::Warning("DontDestroyOnLoad: '{}' is not in a scene", o->name());
    return;
  }
  std::unique_ptr<GameObject> self = world.Detach(*o);
  world.AttachRoot(std::move(self), *world.survivors);
}

}  // namespace engine
