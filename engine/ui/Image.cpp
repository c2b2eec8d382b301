/*
 * Holds the settings of a drawn sprite and reports its preferred size to the layout. Setters store
 * the value and mark the vertices dirty, so the mesh follows later and not inside the call.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::sprite(std::shared_ptr<const Sprite> value) {
  // Compares pointers, so setting the same sprite object again costs no rebuild.
  if (value == sprite_) return;
  sprite_ = std::move(value);
  SetVerticesDirty();
  SetLayoutDirty();
}

void Image::type(Type value) {
  type_ = value;
  SetVerticesDirty();
}

void Image::fillMethod(FillMethod value) {
  fillMethod_ = value;
  SetVerticesDirty();
}

void Image::fillOrigin(FillOrigin value) {
  fillOrigin_ = value;
  SetVerticesDirty();
}

void Image::fillAmount(float value) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  // Tested after clamping: setting 1.5 on a full image changes nothing.
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  SetVerticesDirty();
}

void Image::fillClockwise(bool value) {
  fillClockwise_ = value;
  SetVerticesDirty();
}

void Image::preserveAspect(bool value) {
  preserveAspect_ = value;
  SetVerticesDirty();
}

void Image::border(SliceBorder value) {
  border_ = value;
  SetVerticesDirty();
}

float Image::preferredWidth() const {
  if (!sprite_) return 0;
  // Only the borders need room here, as the middle can shrink away: borders of 12 and 12 give 24.
  if (type_ == Type::Sliced || type_ == Type::Tiled) return border_.left + border_.right;
  return static_cast<float>(sprite_->width);
}

float Image::preferredHeight() const {
  if (!sprite_) return 0;
  if (type_ == Type::Sliced || type_ == Type::Tiled) return border_.bottom + border_.top;
  return static_cast<float>(sprite_->height);
}

void Image::SetNativeSize() {
  auto* rect = rectTransform();
  if (!sprite_ || rect == nullptr) return;
  // With both anchors at one point, sizeDelta is the full size and no longer an offset from the
  // parent's size.
  rect->anchorMax(rect->anchorMin());
  rect->sizeDelta({static_cast<float>(sprite_->width), static_cast<float>(sprite_->height)});
}

}  // namespace engine
