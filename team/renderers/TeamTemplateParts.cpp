/*
 * Builds the small UI pieces that larger builders combine: rectangles, images, labels, buttons and
 * icons. Place and Fill create a child rectangle under a parent, while Picture, Text and TapArea
 * add components to a rectangle that already exists. Mark chains Place and Picture, and TapArea
 * starts from Picture. Nothing is stored here, so callers keep the returned pointers if they need
 * them.
 */
#include "team/renderers/TeamTemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "team/renderers/ConsumablesIconRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"

namespace Tamvire::Game::Views::Renderers::TemplateParts {

using S = TeamRenderersStyle;

engine::RectTransform* Place(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->pivot({0.5f, 0.5f});
  rect->sizeDelta(size);
  rect->anchoredPosition(position);
  return rect;
}

engine::RectTransform* Fill(engine::GameObject& parent, std::string name) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  return rect;
}

engine::Image* Picture(engine::RectTransform* rect, engine::Color color) {
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->color(color);
  image->raycastTarget(false);
  return image;
}

engine::Label* Text(engine::RectTransform* rect, float size, engine::TextAnchor align) {
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->fontSize(size);
  label->color(S::CardTextColor);
  label->alignment(align);
  label->raycastTarget(false);
  return label;
}

engine::GameObject* Mark(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                        engine::Color color) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, {0, 0}, size);
  Picture(rect, color);
  return &rect->gameObject();
}

engine::Button* TapArea(engine::RectTransform* rect, engine::Color color) {
  engine::Image* image = Picture(rect, color);
  // Picture switches pointer input off, so it has to be switched back on after that call. Without
  // this the image would not receive the taps meant for the button.
  image->raycastTarget(true);
  auto* button = rect->gameObject().AddComponent<engine::Button>();
  button->targetGraphic(image);
  return button;
}

ConsumablesIconRenderer* IconIn(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position) {
  auto handle = engine::Resources::Instantiate<ConsumablesIconRenderer>(TeamRenderersStyle::ConsumablesIconTemplate,
                                                                         &parent);
  ConsumablesIconRenderer* icon = handle.Get();
  // The result is null when the template gives no icon, so callers must check it before use. Size
  // and pivot are not set here and stay as the template has them, unlike in Place.
  if (icon == nullptr) return nullptr;
  auto* rect = engine::RectTransform::Of(&icon->gameObject());
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->anchoredPosition(position);
  return icon;
}

}  // namespace Tamvire::Game::Views::Renderers::TemplateParts
