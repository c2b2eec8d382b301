#pragma once

#include <memory>

#include "engine/core/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

struct SliceBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
  friend bool operator==(const SliceBorder&, const SliceBorder&) = default;
};

// A sprite (or a flat colour without one) drawn over the rectangle: whole,
// nine-sliced by `border`, or filled to `fillAmount` horizontally,
// vertically or radially. Tinting with color() keeps the alpha given.
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial: Bottom 0, Right 1, Top 2, Left 3.
  using FillOrigin = int;

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void sprite(std::shared_ptr<const Sprite> value);
  Type type() const { return type_; }
  void type(Type value);
  FillMethod fillMethod() const { return fillMethod_; }
  void fillMethod(FillMethod value);
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void fillOrigin(FillOrigin value);
  float fillAmount() const { return fillAmount_; }
  void fillAmount(float value);
  bool fillClockwise() const { return fillClockwise_; }
  void fillClockwise(bool value);
  bool preserveAspect() const { return preserveAspect_; }
  void preserveAspect(bool value);
  // Slice borders in sprite pixels: left, bottom, right, top.
  SliceBorder border() const { return border_; }
  void border(SliceBorder value);

  // The sprite's size (the border sum when sliced); nothing without a sprite.
  float preferredWidth() const override;
  float preferredHeight() const override;
  void SetNativeSize();

 private:
  std::shared_ptr<const Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  FillOrigin fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  SliceBorder border_;
};

}  // namespace engine
