#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace engine {

class GameObject;

// Reuses copies of one template (list rows, icons). Items it holds are weak
// handles: an item destroyed elsewhere simply drops out of the pool.
class ObjectPool {
 public:
  explicit ObjectPool(Template templ, int initialCapacity = 0);

  // An item from the pool (or a new copy), parented to `parent` with zero local
  // position and unit scale, placed first or last among its siblings, active.
  GameObject* Take(GameObject* parent, bool asFirstChild = false);
  // Deactivates the item and keeps it for the next Take. Items this pool did
  // not create are ignored.
  void Return(GameObject* item);
  // Returns every item of this pool among `holder`'s children, last child first.
  void ReturnAll(GameObject* holder);
  int availableCount() const;
  int createdCount() const;

 private:
  GameObject* Create(GameObject* parent);
  bool Owns(const GameObject* item) const;

  Template template_;
  std::vector<Handle<GameObject>> free_;
  std::vector<Handle<GameObject>> created_;
};

}  // namespace engine
