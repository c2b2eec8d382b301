#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Color.h"

namespace engine {

class AudioSource;
class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class ScrollRect;
class Slider;

// Running tweens of interface and scene properties. Each tween's target is
// the object it changes, so it dies silently with that object, and
// TweenManager::Kill(object->Id()) stops every tween of it. A null object
// gives a tween that changes nothing. Defaults: kDefaultEase, scaled time.

ValueTweenPtr<float> TweenFade(Graphic* graphic, float alpha, float duration);
ValueTweenPtr<float> TweenFade(CanvasGroup* group, float alpha, float duration);
ValueTweenPtr<Color> TweenColor(Graphic* graphic, Color color, float duration);
ValueTweenPtr<Vector2> TweenAnchorPos(RectTransform* rect, Vector2 position, float duration);
ValueTweenPtr<float> TweenAnchorPosX(RectTransform* rect, float x, float duration);
ValueTweenPtr<float> TweenAnchorPosY(RectTransform* rect, float y, float duration);
ValueTweenPtr<Vector2> TweenSizeDelta(RectTransform* rect, Vector2 size, float duration);
// The rectangle's width with its anchors kept (fill bars, masks).
ValueTweenPtr<float> TweenWidth(RectTransform* rect, float width, float duration);
ValueTweenPtr<Vector2> TweenPivot(RectTransform* rect, Vector2 pivot, float duration);
ValueTweenPtr<Vector3> TweenMove(GameObject* object, Vector3 world, float duration);
ValueTweenPtr<float> TweenMoveY(GameObject* object, float worldY, float duration);
ValueTweenPtr<Vector3> TweenLocalMove(GameObject* object, Vector3 local, float duration);
ValueTweenPtr<Vector3> TweenScale(GameObject* object, Vector3 scale, float duration);
ValueTweenPtr<float> TweenScaleY(GameObject* object, float y, float duration);
// Local Euler angles in degrees; with SetRelative and incremental loops it spins endlessly.
ValueTweenPtr<Vector3> TweenRotate(GameObject* object, Vector3 euler, float duration);
ValueTweenPtr<Vector2> TweenPreferredSize(LayoutElement* element, Vector2 size, float duration);
ValueTweenPtr<float> TweenFillAmount(Image* image, float amount, float duration);
ValueTweenPtr<float> TweenValue(Slider* slider, float value, float duration);
ValueTweenPtr<Vector2> TweenNormalizedPos(ScrollRect* scroll, Vector2 position, float duration);
ValueTweenPtr<float> TweenVerticalNormalizedPos(ScrollRect* scroll, float position, float duration);
ValueTweenPtr<float> TweenHorizontalNormalizedPos(ScrollRect* scroll, float position, float duration);
ValueTweenPtr<float> TweenVolume(AudioSource* source, float volume, float duration);

// A custom property of a component (layout spacing, padding...): the getter
// and setter run only while the component lives.
template <typename T, typename C>
ValueTweenPtr<T> TweenProperty(C* owner, std::function<T(C&)> getter,
                               std::function<void(C&, const T&)> setter, T end, float duration) {
  Handle<C> handle(owner);
  auto tween = TweenTo<T>([handle, getter] { return handle ? getter(*handle) : T{}; },
                          [handle, setter](const T& v) {
                            if (handle) setter(*handle, v);
                          },
                          end, duration);
  if (owner != nullptr) tween->SetTarget(owner->Id());
  return tween;
}

// Punch: the scale swings out by `punch` and back, `vibrato` times, shrinking
// to rest at the end; elasticity 0 swings only outwards, 1 as far back.
TweenPtr TweenPunchScale(GameObject* object, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
TweenPtr TweenPunchPosition(GameObject* object, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
// Shake: `vibrato` random jolts per second within `strength`, each at most
// `randomness` degrees off the last direction; fading out to rest when asked.
TweenPtr TweenShakePosition(GameObject* object, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenPtr TweenShakeRotation(GameObject* object, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

enum class PathType { Linear, CatmullRom };
// Moves the object's world position from where it is through the waypoints at
// constant speed; Catmull-Rom paths are sampled `resolution` times per segment.
TweenPtr TweenPath(GameObject* object, std::vector<Vector3> waypoints, float duration,
                   PathType type = PathType::Linear, int resolution = 10);

// Destroys the object after `seconds` of scaled time, unless it is gone first.
TweenPtr DestroyAfter(GameObject* object, float seconds);

}  // namespace engine
