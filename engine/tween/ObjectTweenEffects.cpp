/*
 * Builds tweens that punch, shake or move a game object along a path. Each public function makes a
 * curve, a function of progress and start value, and Run wraps it in a CurveTween that reads and
 * writes one property of the object, then hands it to the tween manager. The punch and shake
 * curves add an offset to the start value, not to the object's current one, so offsets do not pile
 * up from frame to frame.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include "engine/tween/CurveTween.h"
#include "engine/tween/ObjectTweens.h"

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

enum class Property { Position, LocalPosition, Scale, Rotation };

Vector3 Read(GameObject& o, Property p) {
  switch (p) {
    case Property::Position: return o.position();
    case Property::LocalPosition: return o.localPosition();
    case Property::Scale: return o.localScale();
    case Property::Rotation: return o.localEulerAngles();
  }
  return {};
}

void Write(GameObject& o, Property p, const Vector3& v) {
  switch (p) {
    case Property::Position: o.position(v); break;
    case Property::LocalPosition: o.localPosition(v); break;
    case Property::Scale: o.localScale(v); break;
    case Property::Rotation: o.localEulerAngles(v); break;
  }
}

TweenPtr Run(GameObject* object, Property property, CurveTween::Curve curve, float duration) {
  // The callbacks hold a handle instead of the raw pointer and test it on each use; when it tests
  // false, a read gives zero and a write does nothing.
  Handle<GameObject> handle(object);
  auto tween = std::make_shared<CurveTween>(
      [handle, property] { return handle ? Read(*handle, property) : Vector3{}; },
      [handle, property](const Vector3& v) {
        if (handle) Write(*handle, property, v);
      },
      std::move(curve), duration);
  if (object != nullptr) tween->SetTarget(object->Id());
  TweenManager::Instance().Add(tween);
  return tween;
}

// A sine with one half wave per vibrato, under a fade from 1 to 0, so the object ends at its start
// value. With vibrato 2, t = 0.25 gives 0.75 of the punch, and t = 0.75 gives -0.25 of it times
// the elasticity. Elasticity 0 thus removes the swings to the far side.
CurveTween::Curve PunchCurve(Vector3 punch, int vibrato, float elasticity) {
  const float swings = static_cast<float>(std::max(1, vibrato));
  const float back = std::clamp(elasticity, 0.0f, 1.0f);
  return [punch, swings, back](float t, const Vector3& start) {
    float s = std::sin(kPi * swings * t);
    if (s < 0) s *= back;
    return start + punch * (s * (1 - t));
  };
}

// Each call steps the shared seed, so shakes made one after another draw from different seeds. The
// first value is fixed, so the sequence repeats from run to run.
std::uint32_t NextSeed() {
  static std::uint32_t seed = 12345;
  seed = seed * 1664525u + 1013904223u;
  return seed;
}

CurveTween::Curve ShakeCurve(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  // The jolts are drawn once, when the tween is made, so a restart repeats them.
  const int count =
      std::max(2, static_cast<int>(std::ceil(static_cast<float>(std::max(1, vibrato)) * duration)));
  auto points = std::make_shared<std::vector<Vector3>>();
  std::minstd_rand random(NextSeed());
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  float angle = unit(random) * kPi;
  const float spread = std::clamp(randomness, 0.0f, 180.0f) * kPi / 180.0f;
  for (int i = 0; i < count; ++i) {
    // Each jolt turns from the last by at most randomness degrees either way; 0 keeps the same
    // angle for x and y throughout.
    angle += unit(random) * spread;
    const float amplitude = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
    points->push_back(
        Vector3(std::cos(angle) * strength.x, std::sin(angle) * strength.y, unit(random) * strength.z) *
        amplitude);
  }
  points->push_back(Vector3{});  // a shake ends where it began
  return [points](float t, const Vector3& start) {
    const float scaled = t * static_cast<float>(points->size() - 1);
    // There are at least 3 points, so the subtraction cannot wrap. At t = 1 the cap picks the last
    // pair, with local at 1.
    const std::size_t i = std::min(points->size() - 2, static_cast<std::size_t>(scaled));
    const float local = scaled - static_cast<float>(i);
    return start + (*points)[i] + ((*points)[i + 1] - (*points)[i]) * local;
  };
}

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between
// them.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

}  // namespace

TweenPtr TweenPunchScale(GameObject* object, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Run(object, Property::Scale, PunchCurve(punch, vibrato, elasticity), duration);
}

TweenPtr TweenPunchPosition(GameObject* object, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
  return Run(object, Property::LocalPosition, PunchCurve(punch, vibrato, elasticity), duration);
}

TweenPtr TweenShakePosition(GameObject* object, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
  return Run(object, Property::LocalPosition, ShakeCurve(duration, strength, vibrato, randomness, fadeOut),
             duration);
}

TweenPtr TweenShakeRotation(GameObject* object, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
  return Run(object, Property::Rotation, ShakeCurve(duration, strength, vibrato, randomness, fadeOut),
             duration);
}

TweenPtr TweenPath(GameObject* object, std::vector<Vector3> waypoints, float duration, PathType type,
                   int resolution) {
  // The polyline is built from the start value when the tween starts; lengths give constant speed.
  struct Path {
    bool built = false;
    std::vector<Vector3> points;
    std::vector<float> lengths;
  };
  auto path = std::make_shared<Path>();
  const int steps = std::max(1, resolution);
  auto curve = [path, waypoints = std::move(waypoints), type, steps](float t, const Vector3& start) {
    if (!path->built) {
      path->built = true;
      std::vector<Vector3> knots{start};
      knots.insert(knots.end(), waypoints.begin(), waypoints.end());
      // Two knots leave nothing to bend, so a single waypoint gives a straight line whatever the
      // type.
      if (type == PathType::Linear || knots.size() < 3) {
        path->points = knots;
      } else {
        path->points.push_back(knots.front());
        for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
          // The first and last spans have no outer neighbour, so their own end knot is used twice.
          const Vector3& p0 = i == 0 ? knots[i] : knots[i - 1];
          const Vector3& p3 = i + 2 < knots.size() ? knots[i + 2] : knots[i + 1];
          // s starts at 1 because the span's first point is already in the list; 3 knots with 10
          // steps give 21 points.
          for (int s = 1; s <= steps; ++s) {
            path->points.push_back(CatmullRom(p0, knots[i], knots[i + 1], p3,
                                              static_cast<float>(s) / static_cast<float>(steps)));
          }
        }
      }
      float total = 0;
      path->lengths.push_back(0);
      for (std::size_t i = 1; i < path->points.size(); ++i) {
        total += Vector3::Distance(path->points[i - 1], path->points[i]);
        path->lengths.push_back(total);
      }
    }
    const auto& points = path->points;
    const auto& lengths = path->lengths;
    // With no waypoints, or with all of them at the start, there is no distance to travel and the
    // last point is the answer.
    if (points.size() < 2 || lengths.back() <= 0) return points.empty() ? start : points.back();
    const float at = std::clamp(t, 0.0f, 1.0f) * lengths.back();
    // Finds the first point farther along than at, so progress follows distance and not the point
    // index. Lengths 0, 1, 4 and t = 0.5 give at = 2, i = 2 and local = 1/3. At the end of the
    // path nothing is farther, and the cap below picks the last segment.
    const auto upper = std::upper_bound(lengths.begin(), lengths.end(), at);
    const std::size_t i = std::min<std::size_t>(
        points.size() - 1, static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, upper - lengths.begin())));
    const float segment = lengths[i] - lengths[i - 1];
    const float local = segment > 0 ? (at - lengths[i - 1]) / segment : 1.0f;
    return points[i - 1] + (points[i] - points[i - 1]) * local;
  };
  return Run(object, Property::Position, std::move(curve), duration);
}

}  // namespace engine
