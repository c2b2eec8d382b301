/*
 * Shows a value as the width of a foreground image and colours it by bands. Awake measures the
 * full width and places the band limits; later changes all end in Apply, which clamps the value,
 * derives the width and picks the colour. Bands must be set before Awake, which Create ensures by
 * adding the component to an inactive object.
 */
#include "toolkit/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace ZRTools::UI {

ProgressBar* ProgressBar::Create(engine::GameObject* parent, std::string name, engine::Vector2 size,
                                 std::vector<Gradation> gradations) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), parent);
  rect->sizeDelta(size);
  engine::RectTransform* fill = engine::RectTransform::Create("foreground", &rect->gameObject());
  // Anchors and pivot on the left edge make the fill grow rightward, while its height follows the
  // parent.
  fill->anchorMin({0, 0});
  fill->anchorMax({0, 1});
  fill->pivot({0, 0.5f});
  fill->sizeDelta({size.x, 0});
  fill->anchoredPosition({0, 0});
  fill->gameObject().AddComponent<engine::Image>();
  // The bands must be in place when the bar wakes and measures them.
  rect->gameObject().SetActive(false);
  auto* bar = rect->gameObject().AddComponent<ProgressBar>();
  bar->gradations = std::move(gradations);
  rect->gameObject().SetActive(true);
  return bar;
}

void ProgressBar::Awake() {
  if (!foreground) {
    if (engine::GameObject* child = gameObject().Find("foreground")) foreground = child->GetComponent<engine::Image>();
  }
  engine::Image* image = foreground.Get();
  if (image == nullptr) return;
  const engine::Rect rect = image->rectTransform()->rect();
  size_ = std::fabs(rect.xMin()) + std::fabs(rect.xMax());
  image->type(engine::Image::Type::Filled);
  // Four bands on a width of 200 get the limits 200, 150, 100 and 50. With no bands the loop is
  // skipped, so nothing divides by zero.
  const auto count = static_cast<float>(gradations.size());
  for (std::size_t k = 0; k < gradations.size(); ++k)
    gradations[k].checkPosition = size_ * (count - static_cast<float>(k)) / count;
}

void ProgressBar::CurrentProgress(float value) {
  currentProgress_ = value;
  Apply();
}

void ProgressBar::SetProgress(float minimum, float maximum) {
  max = std::max(minimum, maximum);
  min = std::min(minimum, maximum);
  currentProgress_ = max;
  Apply();
}

void ProgressBar::Apply() {
  currentProgress_ = std::clamp(currentProgress_, std::min(min, max), std::max(min, max));
  // The share of the range; an empty range shows an empty bar.
  targetSize_ = max == min ? 0.0f : size_ * (currentProgress_ - min) / (max - min);
  engine::Image* image = foreground.Get();
  if (image == nullptr) return;
  // There is no early exit because the last match must win: at width 120 the limits 200 and 150
  // both qualify, and the colour of 150 stays.
  for (const Gradation& gradation : gradations) {
    if (gradation.checkPosition >= targetSize_ && image->color() != gradation.color) image->color(gradation.color);
  }
  image->rectTransform()->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, targetSize_);
}

}  // namespace ZRTools::UI
