/*
 * Builds a labelled button and switches two groups of objects in opposite directions. Awake caches
 * the button and label that the accessors hand out, so both are empty until it has run.
 */
#include "toolkit/ui/SimpleButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ZRTools::UI {

SimpleButton* SimpleButton::Create(engine::GameObject* parent, std::string name, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), parent);
  rect->sizeDelta(size);
  rect->gameObject().AddComponent<engine::Image>();
  rect->gameObject().AddComponent<engine::Button>();
  engine::RectTransform* label = engine::RectTransform::Create("Label", &rect->gameObject());
  label->Stretch();
  label->gameObject().AddComponent<engine::Label>()->alignment(engine::TextAnchor::MiddleCenter);
  // Comes last so that Awake finds the button and label just created.
  return rect->gameObject().AddComponent<SimpleButton>();
}

void SimpleButton::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (button == nullptr) button = gameObject().AddComponent<engine::Button>();
  button_ = button;
  label_ = GetComponentInChildren<engine::Label>(true);
}

void SimpleButton::ShowGroup(bool value) {
  for (const auto& object : showGroup) {
    if (engine::GameObject* o = object.Get()) o->SetActive(value);
  }
  // Runs second, so an object listed in both groups ends up with !value.
  for (const auto& object : hideGroup) {
    if (engine::GameObject* o = object.Get()) o->SetActive(!value);
  }
}

}  // namespace ZRTools::UI
