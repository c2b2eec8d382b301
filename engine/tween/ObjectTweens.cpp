/*
 * Builds tweens that read and write one property of a scene or interface object. Each factory
 * hands Bind a getter, a setter, an end value and a duration; Bind wraps the pair in a liveness
 * check and makes the object the tween's target. The factories only set the tween up, and the
 * values move when it is advanced. Two tweens of the same property both write it, so the later
 * write in a frame shows, while tweens of separate parts can run side by side. DestroyAfter uses
 * the same target link for a delayed action.
 */
#include "engine/tween/ObjectTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// A tween of one property of `owner`, through accessors that check it lives.
template <typename T, typename C, typename Get, typename Set>
ValueTweenPtr<T> Bind(C* owner, Get get, Set set, T end, float duration) {
  // The lambdas hold a handle, not the raw pointer, because the tween can outlive its owner: the
  // manager notices a dead target only in its own update, and a direct Complete or Goto can still
  // reach the accessors before that.
  Handle<C> handle(owner);
  // A dead or null owner reads as a value-initialised T, such as 0 for a float.
  auto tween = TweenTo<T>([handle, get] { return handle ? get(*handle) : T{}; },
                          [handle, set](const T& v) {
                            if (handle) set(*handle, v);
                          },
                          end, duration);
  // A null owner has no Id to read, so the target keeps its default and the tween is not tied to
  // the life of an object.
  if (owner != nullptr) tween->SetTarget(owner->Id());
  return tween;
}

}  // namespace

// Only alpha is tweened: the setter takes the colour as it is at that step and replaces its alpha,
// so changes made to the other channels meanwhile are kept.
ValueTweenPtr<float> TweenFade(Graphic* graphic, float alpha, float duration) {
  return Bind<float>(
      graphic, [](Graphic& g) { return g.color().a; },
      [](Graphic& g, float a) { g.color(g.color().WithAlpha(a)); }, alpha, duration);
}

ValueTweenPtr<float> TweenFade(CanvasGroup* group, float alpha, float duration) {
  return Bind<float>(
      group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.alpha(a); }, alpha,
      duration);
}

// Writes the whole colour, alpha included, so beside a TweenFade on the same graphic both set
// alpha and the one that moves last in the frame wins.
ValueTweenPtr<Color> TweenColor(Graphic* graphic, Color color, float duration) {
  return Bind<Color>(
      graphic, [](Graphic& g) { return g.color(); }, [](Graphic& g, const Color& c) { g.color(c); }, color,
      duration);
}

ValueTweenPtr<Vector2> TweenAnchorPos(RectTransform* rect, Vector2 position, float duration) {
  return Bind<Vector2>(
      rect, [](RectTransform& r) { return r.anchoredPosition(); },
      [](RectTransform& r, const Vector2& v) { r.anchoredPosition(v); }, position, duration);
}

ValueTweenPtr<float> TweenAnchorPosX(RectTransform* rect, float x, float duration) {
  return Bind<float>(
      rect, [](RectTransform& r) { return r.anchoredPosition().x; },
      [](RectTransform& r, float v) {
        // The current y is read at each step, so a TweenAnchorPosY can run at the same time
        // without the two undoing each other.
        r.anchoredPosition({v, r.anchoredPosition().y});
      },
      x, duration);
}

ValueTweenPtr<float> TweenAnchorPosY(RectTransform* rect, float y, float duration) {
  return Bind<float>(
      rect, [](RectTransform& r) { return r.anchoredPosition().y; },
      [](RectTransform& r, float v) {
        r.anchoredPosition({r.anchoredPosition().x, v});
      },
      y, duration);
}

ValueTweenPtr<Vector2> TweenSizeDelta(RectTransform* rect, Vector2 size, float duration) {
  return Bind<Vector2>(
      rect, [](RectTransform& r) { return r.sizeDelta(); },
      [](RectTransform& r, const Vector2& v) { r.sizeDelta(v); }, size, duration);
}

// Starts from the measured width of the rectangle, not from its size delta, because the setter
// takes a whole width too; both ends are then in the same measure.
ValueTweenPtr<float> TweenWidth(RectTransform* rect, float width, float duration) {
  return Bind<float>(
      rect, [](RectTransform& r) { return r.rect().width; },
      [](RectTransform& r, float v) { r.SetSizeWithCurrentAnchors(Axis::Horizontal, v); }, width, duration);
}

ValueTweenPtr<Vector2> TweenPivot(RectTransform* rect, Vector2 pivot, float duration) {
  return Bind<Vector2>(
      rect, [](RectTransform& r) { return r.pivot(); },
      [](RectTransform& r, const Vector2& v) { r.pivot(v); }, pivot, duration);
}

ValueTweenPtr<Vector3> TweenMove(GameObject* object, Vector3 world, float duration) {
  return Bind<Vector3>(
      object, [](GameObject& o) { return o.position(); },
      [](GameObject& o, const Vector3& v) { o.position(v); }, world, duration);
}

ValueTweenPtr<float> TweenMoveY(GameObject* object, float worldY, float duration) {
  return Bind<float>(
      object, [](GameObject& o) { return o.position().y; },
      [](GameObject& o, float v) {
        // The position is written as a whole vector, so x and z are read afresh at each step;
        // values kept from the start would undo sideways movement made meanwhile.
        Vector3 p = o.position();
        p.y = v;
        o.position(p);
      },
      worldY, duration);
}

ValueTweenPtr<Vector3> TweenLocalMove(GameObject* object, Vector3 local, float duration) {
  return Bind<Vector3>(
      object, [](GameObject& o) { return o.localPosition(); },
      [](GameObject& o, const Vector3& v) { o.localPosition(v); }, local, duration);
}

ValueTweenPtr<Vector3> TweenScale(GameObject* object, Vector3 scale, float duration) {
  return Bind<Vector3>(
      object, [](GameObject& o) { return o.localScale(); },
      [](GameObject& o, const Vector3& v) { o.localScale(v); }, scale, duration);
}

ValueTweenPtr<float> TweenScaleY(GameObject* object, float y, float duration) {
  return Bind<float>(
      object, [](GameObject& o) { return o.localScale().y; },
      [](GameObject& o, float v) {
        Vector3 s = o.localScale();
        s.y = v;
        o.localScale(s);
      },
      y, duration);
}

// The angles are tweened as a plain Vector3, and nothing here picks the shorter way round: 350 to
// 10 is a change of -340 degrees, not +20.
ValueTweenPtr<Vector3> TweenRotate(GameObject* object, Vector3 euler, float duration) {
  return Bind<Vector3>(
      object, [](GameObject& o) { return o.localEulerAngles(); },
      [](GameObject& o, const Vector3& v) { o.localEulerAngles(v); }, euler, duration);
}

// Width and height share one tween, so they follow the same easing and end together.
ValueTweenPtr<Vector2> TweenPreferredSize(LayoutElement* element, Vector2 size, float duration) {
  return Bind<Vector2>(
      element,
      [](LayoutElement& e) {
        return Vector2{e.preferredWidth(), e.preferredHeight()};
      },
      [](LayoutElement& e, const Vector2& v) {
        e.preferredWidth(v.x);
        e.preferredHeight(v.y);
      },
      size, duration);
}

ValueTweenPtr<float> TweenFillAmount(Image* image, float amount, float duration) {
  return Bind<float>(
      image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.fillAmount(v); }, amount,
      duration);
}

ValueTweenPtr<float> TweenValue(Slider* slider, float value, float duration) {
  return Bind<float>(
      slider, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.value(v); }, value, duration);
}

// Drives both axes, so it competes with a one-axis scroll tween below when both run on the same
// ScrollRect.
ValueTweenPtr<Vector2> TweenNormalizedPos(ScrollRect* scroll, Vector2 position, float duration) {
  return Bind<Vector2>(
      scroll, [](ScrollRect& s) { return s.normalizedPosition(); },
      [](ScrollRect& s, const Vector2& v) { s.normalizedPosition(v); }, position, duration);
}

ValueTweenPtr<float> TweenVerticalNormalizedPos(ScrollRect* scroll, float position, float duration) {
  return Bind<float>(
      scroll, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
      [](ScrollRect& s, float v) { s.verticalNormalizedPosition(v); }, position, duration);
}

ValueTweenPtr<float> TweenHorizontalNormalizedPos(ScrollRect* scroll, float position, float duration) {
  return Bind<float>(
      scroll, [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
      [](ScrollRect& s, float v) { s.horizontalNormalizedPosition(v); }, position, duration);
}

ValueTweenPtr<float> TweenVolume(AudioSource* source, float volume, float duration) {
  return Bind<float>(
      source, [](AudioSource& s) { return s.volume(); }, [](AudioSource& s, float v) { s.volume(v); }, volume,
      duration);
}

// The wait is a tween whose completion destroys the object, so even 0 seconds waits for the tween
// to be advanced. Calling OnComplete on the returned tween replaces the destruction instead of
// adding to it.
TweenPtr DestroyAfter(GameObject* object, float seconds) {
  Handle<GameObject> handle(object);
  TweenPtr tween = DelayedTween(seconds, [handle] {
    if (GameObject* o = handle.Get()) Destroy(o);
  });
  // As the object is the target, TweenManager::Kill with its Id also cancels the pending
  // destruction; with `complete` set it destroys the object at once.
  if (object != nullptr) tween->SetTarget(object->Id());
  return tween;
}

}  // namespace engine
