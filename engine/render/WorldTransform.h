#pragma once

#include <array>

#include "engine/core/Vector.h"

namespace engine {

class GameObject;

// The local-to-world placement of an object as an affine 3x4 matrix, built
// during the renderer's walk from the parent's, so drawing a tree costs one
// matrix product per object instead of a walk up the tree per corner. Uses
// the object model's convention: translate * rotate * scale, the rotation
// applied Z first, then X, then Y.
struct WorldTransform {
  std::array<std::array<float, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  Vector3 t;

  static WorldTransform Of(const GameObject& object, const WorldTransform& parent);
  Vector3 Apply(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
  }
};

}  // namespace engine
