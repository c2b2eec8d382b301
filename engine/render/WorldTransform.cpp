/*
 * Composes an object's local rotation, scale and position with its parent's transform, going
 * through plain 3x3 matrix products; the parent's result must be ready first.
 */
#include "engine/render/WorldTransform.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

using Matrix3 = std::array<std::array<float, 3>, 3>;

Matrix3 Multiply(const Matrix3& a, const Matrix3& b) {
  Matrix3 r{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
  }
  return r;
}

Matrix3 Rotation(Vector3 euler) {
  constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
  const float x = euler.x * kRadians;
  const float y = euler.y * kRadians;
  const float z = euler.z * kRadians;
  const Matrix3 rx{{{1, 0, 0}, {0, std::cos(x), -std::sin(x)}, {0, std::sin(x), std::cos(x)}}};
  const Matrix3 ry{{{std::cos(y), 0, std::sin(y)}, {0, 1, 0}, {-std::sin(y), 0, std::cos(y)}}};
  const Matrix3 rz{{{std::cos(z), -std::sin(z), 0}, {std::sin(z), std::cos(z), 0}, {0, 0, 1}}};
  return Multiply(ry, Multiply(rx, rz));
}

}  // namespace

WorldTransform WorldTransform::Of(const GameObject& object, const WorldTransform& parent) {
  const Vector3 euler = object.localEulerAngles();
  const Vector3 scale = object.localScale();
  Matrix3 local{{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}}};
  if (euler.x != 0 || euler.y != 0 || euler.z != 0) {
    local = Rotation(euler);
    // Scaling the columns of the rotation applies scale before rotation. With a Z angle of 90 and
    // scale (2, 1, 1), the local X axis ends up as (0, 2, 0).
    for (int i = 0; i < 3; ++i) {
      local[i][0] *= scale.x;
      local[i][1] *= scale.y;
      local[i][2] *= scale.z;
    }
  }
  WorldTransform out;
  out.m = Multiply(parent.m, local);
  // The object's own rotation and scale don't move its origin, so only the parent acts on the
  // position.
  out.t = parent.Apply(object.localPosition());
  return out;
}

}  // namespace engine
