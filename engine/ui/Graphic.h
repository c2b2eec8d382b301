#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"
#include "engine/ui/UiMaterial.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of everything an interface draws (images, labels). A graphic with
// raycastTarget catches the pointer over its rectangle, whatever its alpha.
// The colour the renderer uses is color() times the transition tint, with
// the alpha of the canvas groups above it.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void color(Color value);
  // Takes the colour's red, green and blue and keeps the current alpha.
  void SetColorKeepAlpha(Color value) { color(value.WithAlpha(color_.a)); }
  bool raycastTarget() const { return raycastTarget_; }
  void raycastTarget(bool value) { raycastTarget_ = value; }
  const std::shared_ptr<UiMaterial>& material() const { return material_; }
  void material(std::shared_ptr<UiMaterial> value);
  // The material the renderer draws with: material() unless a subclass draws
  // with a material of its own (a tuned copy).
  virtual std::shared_ptr<UiMaterial> materialForRendering() { return material_; }

  // The multiplier that selectables' colour transitions fade (white: none).
  Color tint() const { return tint_; }
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // color() * tint() with the canvas groups' alpha: what the renderer draws.
  Color EffectiveColor() const;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // Whether the screen point is on the graphic; the rectangle test is done by the caller.
  virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;

  // Counts changes that the renderer must redraw.
  std::uint64_t version() const { return version_; }
  void SetVerticesDirty() { ++version_; }
  // Queues a layout rebuild of the graphic's layout root.
  void SetLayoutDirty();

 protected:
  void Awake() override;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  std::shared_ptr<UiMaterial> material_;
  std::uint64_t version_ = 0;
  TweenPtr fade_;
  mutable Handle<RectTransform> rect_;
};

}  // namespace engine
