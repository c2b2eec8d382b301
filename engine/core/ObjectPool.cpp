/*
 * Tracks copies of one template through two lists of weak handles: those made, and those idle and
 * ready for reuse. Take draws on the idle list and instantiates a new copy only when no live one
 * is left there; Return accepts a copy only if the first list knows it. Dead handles are swept
 * from both lists when a copy is made, so either list may hold some in between and the counts skip
 * them.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

ObjectPool::ObjectPool(Template templ, int initialCapacity) : template_(std::move(templ)) {
  for (int i = 0; i < initialCapacity; ++i) {
    if (GameObject* item = Create(nullptr)) {
      item->SetActive(false);
      free_.emplace_back(item);
    }
  }
}

GameObject* ObjectPool::Create(GameObject* parent) {
  Handle<GameObject> copy = Instantiate(template_, parent);
  if (!copy) return nullptr;
  // Copies destroyed elsewhere are forgotten, so the lists stay as long as the live copies.
  std::erase_if(created_, [](const Handle<GameObject>& h) { return !h; });
  std::erase_if(free_, [](const Handle<GameObject>& h) { return !h; });
  created_.push_back(copy);
  return copy.Get();
}

bool ObjectPool::Owns(const GameObject* item) const {
  // The null test matters: a dead handle also reads null, so a null item would otherwise match it.
  return item != nullptr && std::any_of(created_.begin(), created_.end(),
                                        [&](const Handle<GameObject>& h) { return h.Get() == item; });
}

GameObject* ObjectPool::Take(GameObject* parent, bool asFirstChild) {
  GameObject* item = nullptr;
  // The item returned last goes out first; handles that died while idle are popped on the way.
  // With [A, dead], the first pass drops the dead one and the second yields A.
  while (!free_.empty() && item == nullptr) {
    item = free_.back().Get();
    free_.pop_back();
  }
  if (item != nullptr) {
    item->SetParent(parent, false);
  } else {
    item = Create(parent);
    if (item == nullptr) return nullptr;
  }
  item->localPosition(Vector3::zero());
  item->localScale(Vector3::one());
  if (asFirstChild) {
    item->SetAsFirstSibling();
  } else {
    item->SetAsLastSibling();
  }
  // Comes last, so a reused item already has its parent, transform and sibling position when it
  // turns active.
  item->SetActive(true);
  return item;
}

void ObjectPool::Return(GameObject* item) {
  if (!Owns(item)) return;
  // A second entry for the same item would let two Take calls hand out one object.
  if (std::any_of(free_.begin(), free_.end(), [&](const Handle<GameObject>& h) { return h.Get() == item; }))
    return;
  item->SetActive(false);
  free_.emplace_back(item);
}

void ObjectPool::ReturnAll(GameObject* holder) {
  if (holder == nullptr) return;
  // Going backwards puts the first child on top of the idle list: children A, B, C are stored as
  // C, B, A, and the next Take calls give A, B, C again.
  for (int i = holder->childCount() - 1; i >= 0; --i) Return(holder->GetChild(i));
}

int ObjectPool::availableCount() const {
  return static_cast<int>(std::count_if(free_.begin(), free_.end(),
                                        [](const Handle<GameObject>& h) { return static_cast<bool>(h); }));
}

int ObjectPool::createdCount() const {
  return static_cast<int>(std::count_if(created_.begin(), created_.end(),
                                        [](const Handle<GameObject>& h) { return static_cast<bool>(h); }));
}

}  // namespace engine
