#pragma once

#include <functional>

#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween whose value is a curve of its progress and of the value it started
// from: punches, shakes and paths. It eases linearly unless told otherwise.
class CurveTween final : public Tween {
 public:
  using Curve = std::function<Vector3(float progress, const Vector3& start)>;

  CurveTween(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, Curve curve,
             float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), curve_(std::move(curve)) {
    ease_ = Ease::Linear;
  }

  Vector3 StartValue() const { return start_; }

 protected:
  void Startup() override { start_ = getter_ ? getter_() : Vector3{}; }
  void Apply(float eased, int) override {
    if (setter_ && curve_) setter_(curve_(eased, start_));
  }

 private:
  std::function<Vector3()> getter_;
  std::function<void(const Vector3&)> setter_;
  Curve curve_;
  Vector3 start_;
};

}  // namespace engine
