/*
 * Keeps the state that drawing a graphic depends on and raises a version number when its colour,
 * tint or material is set. The colour and the fading tint are stored apart and multiplied,
 * together with the canvas groups' alpha, only when the effective colour is asked for.
 */
#include "engine/ui/Graphic.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
  if (gameObject().GetComponent<RectTransform>() == nullptr) gameObject().AddComponent<RectTransform>();
}

void Graphic::color(Color value) {
  // Setting an equal colour leaves the version alone and so causes no redraw.
  if (value == color_) return;
  color_ = value;
  SetVerticesDirty();
}

void Graphic::material(std::shared_ptr<UiMaterial> value) {
  material_ = std::move(value);
  SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const {
  if (RectTransform* cached = rect_.Get()) return cached;
  rect_ = gameObject().GetComponent<RectTransform>();
  return rect_.Get();
}

// Finds the nearest enabled canvas, starting at the graphic's own object; disabled ones are passed
// over, and null means there is none.
Canvas* Graphic::canvas() const {
  Canvas* found = nullptr;
  for (GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->enabled()) {
      found = c;
      break;
    }
  }
  return found;
}

bool Graphic::Raycast(Vector2, Camera*) const { return true; }

void Graphic::SetLayoutDirty() {
  if (auto* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

Color Graphic::EffectiveColor() const {
  Color c{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
  c.a *= CanvasGroup::EffectiveAlpha(gameObject());
  return c;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  if (!useAlpha) target.a = tint_.a;
  // The running fade is stopped first, or two tweens would write the same tint.
  if (fade_) fade_->Kill();
  fade_.reset();
  if (duration <= 0) {
    tint_ = target;
    SetVerticesDirty();
    return;
  }
  // The tween may outlive the graphic, so its callbacks hold a handle and do nothing once the
  // graphic is gone.
  Handle<Graphic> self(this);
  fade_ = TweenTo<Color>([self] { return self ? self->tint_ : Color::White(); },
                         [self](const Color& c) {
                           if (!self) return;
                           self->tint_ = c;
                           self->SetVerticesDirty();
                         },
                         target, duration);
  fade_->SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).SetTarget(Id());
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor(tint_.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

}  // namespace engine
