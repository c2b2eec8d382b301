#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace ZRTools {

// A component base that keeps its transform once looked up. In this engine
// the transform is the object itself, which outlives its components.
class OptimizedBehavior : public engine::Component {
 public:
  engine::GameObject& CachedTransform() {
    if (cachedTransform_ == nullptr) cachedTransform_ = &transform();
    return *cachedTransform_;
  }

 private:
  engine::GameObject* cachedTransform_ = nullptr;
};

}  // namespace ZRTools
