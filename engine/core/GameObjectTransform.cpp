/*
 * Computes world placement from the local position, Euler angles and scale of an object and its
 * ancestors, and converts world values back to local ones. Getters walk up the parent links and
 * multiply local transforms on the way down; nothing is cached, so a changed ancestor shows at
 * once and the cost grows with depth. Rotation is also composed separately from scale, because the
 * angle conversions need pure rotation matrices.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

// Placement math of GameObject. Matrices are affine 3x4, column vectors; a
// local matrix is translate * rotate * scale, with the rotation applied Z
// first, then X, then Y.
namespace engine {
namespace {

using Matrix3 = std::array<std::array<float, 3>, 3>;

struct Affine {
  Matrix3 m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  Vector3 t;

  Vector3 Apply(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
  }
};

// Degrees per radian: divide by it to get radians, multiply to get degrees.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

Matrix3 Multiply(const Matrix3& a, const Matrix3& b) {
  Matrix3 r{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    }
  }
  return r;
}

Matrix3 Transposed(const Matrix3& a) {
  Matrix3 r{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r[i][j] = a[j][i];
  }
  return r;
}

Matrix3 Rotation(Vector3 euler) {
  const float x = euler.x / kDegrees, y = euler.y / kDegrees, z = euler.z / kDegrees;
  const Matrix3 rx{{{1, 0, 0}, {0, std::cos(x), -std::sin(x)}, {0, std::sin(x), std::cos(x)}}};
  const Matrix3 ry{{{std::cos(y), 0, std::sin(y)}, {0, 1, 0}, {-std::sin(y), 0, std::cos(y)}}};
  const Matrix3 rz{{{std::cos(z), -std::sin(z), 0}, {std::sin(z), std::cos(z), 0}, {0, 0, 1}}};
  return Multiply(ry, Multiply(rx, rz));
}

// Brings an angle into [0, 360): -90 becomes 270 and 725 becomes 5. Values within 0.0001 of a full
// turn become 0, so rounding noise around zero does not read as almost 360.
float Wrap(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0;
  return d;
}

// Inverse of Rotation() for R = Ry * Rx * Rz, angles in [0, 360).
Vector3 Euler(const Matrix3& r) {
  // Element [1][2] of the product is -sin(x). Rounding can push it slightly past 1, where asin
  // would return NaN, hence the clamp.
  const float sx = std::clamp(-r[1][2], -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y, z;
  // asin yields x between -90 and 90, so angles may read back in another form: (120, 0, 0) returns
  // as (60, 180, 180), the same rotation.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(r[0][2], r[2][2]);
    z = std::atan2(r[1][0], r[1][1]);
  } else {
    // Near x = 90 or -90, y and z turn about the same axis and cannot be told apart. z is fixed at
    // 0 and y takes the whole turn: (90, 30, 10) reads back as (90, 20, 0).
    y = std::atan2(-r[2][0], r[0][0]);
    z = 0;
  }
  return {Wrap(x * kDegrees), Wrap(y * kDegrees), Wrap(z * kDegrees)};
}

Affine Local(Vector3 position, Vector3 euler, Vector3 scale) {
  Affine a;
  const Matrix3 r = Rotation(euler);
  // Scaling the columns equals rotation * scale, so scale acts along the object's own axes before
  // it is rotated.
  for (int i = 0; i < 3; ++i) {
    a.m[i][0] = r[i][0] * scale.x;
    a.m[i][1] = r[i][1] * scale.y;
    a.m[i][2] = r[i][2] * scale.z;
  }
  a.t = position;
  return a;
}

Affine Compose(const Affine& parent, const Affine& child) {
  Affine r;
  r.m = Multiply(parent.m, child.m);
  r.t = parent.Apply(child.t);
  return r;
}

Affine WorldOf(const GameObject& o) {
  const Affine local = Local(o.localPosition(), o.localEulerAngles(), o.localScale());
  return o.parent() != nullptr ? Compose(WorldOf(*o.parent()), local) : local;
}

// Leaves scale out so the result stays orthonormal, which lets eulerAngles use the transpose as
// the inverse.
Matrix3 WorldRotation(const GameObject& o) {
  const Matrix3 local = Rotation(o.localEulerAngles());
  return o.parent() != nullptr ? Multiply(WorldRotation(*o.parent()), local) : local;
}

// Inverse of the affine map; a degenerate one (a zero scale) maps to the origin.
Vector3 Inverse(const Affine& a, Vector3 w) {
  const Matrix3& m = a.m;
  const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                    m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  // The determinant is a product of scales, so tiny ones count as degenerate too: a uniform
  // 0.00001 gives about 1e-15.
  if (std::abs(det) < 1e-12f) return {};
  // Translation was applied last, so it is undone first; the inverse 3x3 then undoes rotation and
  // scale together.
  const Vector3 p = w - a.t;
  Matrix3 inv{};
  inv[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
  inv[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
  inv[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
  inv[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
  inv[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
  inv[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
  inv[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
  inv[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
  inv[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
  return {inv[0][0] * p.x + inv[0][1] * p.y + inv[0][2] * p.z,
          inv[1][0] * p.x + inv[1][1] * p.y + inv[1][2] * p.z,
          inv[2][0] * p.x + inv[2][1] * p.y + inv[2][2] * p.z};
}

}  // namespace

Vector3 GameObject::position() const { return WorldOf(*this).t; }

// For an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as local (2, 0,
// 0).
void GameObject::position(Vector3 value) {
  localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(value) : value;
}

Vector3 GameObject::eulerAngles() const { return Euler(WorldRotation(*this)); }

void GameObject::eulerAngles(Vector3 value) {
  const Matrix3 world = Rotation(value);
  // World rotation is parent * local, so local is the parent's inverse * world. A root stores the
  // value unwrapped: 370 stays 370 locally, though eulerAngles() reads about 10.
  localEuler_ = parent_ != nullptr ? Euler(Multiply(Transposed(WorldRotation(*parent_)), world)) : value;
}

Vector3 GameObject::lossyScale() const {
  Vector3 s = localScale_;
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) s = Vector3::Scale(s, o->localScale_);
  return s;
}

Vector3 GameObject::TransformPoint(Vector3 local) const { return WorldOf(*this).Apply(local); }

Vector3 GameObject::InverseTransformPoint(Vector3 world) const { return Inverse(WorldOf(*this), world); }

}  // namespace engine
