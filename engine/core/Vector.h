/*
 * Small float vectors passed by value, with componentwise arithmetic. A Vector2 turns into a
 * Vector3 by itself with z = 0, while the way back must be written out because it drops z. Mixed
 * expressions therefore come out as Vector3: Vector2 (1, 2) plus Vector3 (1, 1, 5) is (2, 3, 5).
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0;
  float y = 0;

  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  // No check for a zero divisor: with IEEE floats the parts become infinite or NaN.
  friend Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  // Exact comparison of the parts with no tolerance, so values reached by different sums may
  // differ in the last bit.
  friend bool operator==(Vector2, Vector2) = default;
  Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  Vector2& operator-=(Vector2 b) { return *this = *this - b; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  static Vector2 zero() { return {0, 0}; }
  static Vector2 one() { return {1, 1}; }
};

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Also lets a Vector2 be passed wherever a Vector3 is taken; making it explicit would break such
  // calls and the mixed operators.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine's 2D/3D mix
  explicit operator Vector2() const { return {x, y}; }

  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  friend bool operator==(Vector3, Vector3) = default;
  Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  Vector3& operator-=(Vector3 b) { return *this = *this - b; }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Multiplies part by part, which is not a dot or cross product: (2, 3, 4) with (1, 0.5, 2) gives
  // (2, 1.5, 8).
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Length of the difference, so the order of the points does not matter: (1, 2, 3) and (1, 5, 7)
  // are 5 apart.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
};

}  // namespace engine
