#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"

namespace ZRTools::Helpers {

// One row of copies: where it starts, which way the copies look and the
// direction in which each next copy moves by its own size.
struct ArrayToolData {
  engine::Vector3 startPostion;
  engine::Vector3 lookTarget;
  engine::Vector3 direction;
};

// An authoring aid that lays out rows of template copies under its object.
// The client has no authoring mode, so the component removes itself at
// start; its operations stay callable. Sizes are the unit boxes of
// ExtensionMethods::GetBounds.
class ArrayClone : public engine::Component {
 public:
  std::vector<ArrayToolData> positionsInfo;
  int count = 0;
  bool addToParent = true;
  std::string childNameForBounds;
  engine::Template clonePrefab;

  // Removes every child, then places `count` copies for each row: copy i at
  // startPostion + size × direction × i (per axis, in world space), turned to
  // look along lookTarget. With addToParent each copy sits under a new empty
  // child "Child" that is placed instead of the copy.
  void CloneObjects();
  // Removes every child.
  void Clear();
  // Removes the children of each child.
  void ClearChilds();

  // The Euler angles that turn an object's +z axis along `direction`
  // (none for a zero direction).
  static engine::Vector3 LookRotation(engine::Vector3 direction);

 protected:
  void Start() override;
};

}  // namespace ZRTools::Helpers
