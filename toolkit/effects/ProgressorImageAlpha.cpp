/*
 * ResetTarget looks for an image on the own object when none is given, and UpdateTarget writes the
 * chosen progress value into that image's alpha.
 */
#include "toolkit/effects/ProgressorImageAlpha.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "toolkit/ui/Progressor.h"

void ProgressorImageAlpha::ResetTarget() {
  if (!Image) Image = engine::Handle<engine::Image>(GetComponent<engine::Image>());
}

void ProgressorImageAlpha::UpdateTarget(const Progressor& progressor) {
  engine::Image* image = Image.Get();
  if (image == nullptr) return;
  const float p =
      TargetProgress == TargetValue::InverseProgress ? progressor.InverseProgress() : progressor.Progress();
  // A progress of 1.2 gives alpha 1, and one of -0.1 gives 0.
  image->color(image->color().WithAlpha(std::clamp(p, 0.0f, 1.0f)));
}
