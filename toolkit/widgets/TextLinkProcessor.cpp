/*
 * Hit-tests taps on a rich-text label and reports the link under them. Start fills the camera and
 * rectangle handles that were left empty, and OnPointerClick uses them to find the link and the
 * tapped point. The event carries the processor itself, so listeners read the link's data from its
 * getters.
 */
#include "toolkit/widgets/TextLinkProcessor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tamvire::Game::Views::Components {

TextLinkProcessor* TextLinkProcessor::Create(engine::GameObject* parent, std::string name, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), parent);
  rect->sizeDelta(size);
  // The label goes on first because Start looks for it on the same object.
  rect->gameObject().AddComponent<engine::Label>()->richText(true);
  return rect->gameObject().AddComponent<TextLinkProcessor>();
}

void TextLinkProcessor::Start() {
  textField = GetComponent<engine::Label>();
  if (!holder) holder = GetComponent<engine::RectTransform>();
  if (!cam) {
    engine::Label* label = textField.Get();
    engine::Canvas* canvas = label != nullptr ? label->canvas() : nullptr;
    if (canvas != nullptr) cam = canvas->EventCamera();
  }
}

void TextLinkProcessor::OnPointerClick(engine::PointerEventData* eventData) {
  const engine::Label* label = textField.Get();
  const engine::RectTransform* rect = holder.Get();
  if (eventData != nullptr && label != nullptr && rect != nullptr) {
    const auto link = label->FindLinkAt(eventData->position, cam.Get());
    engine::Vector2 local;
    if (link && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    *rect, eventData->position, eventData->pressEventCamera(), local)) {
      // Stored before the event is raised, since listeners read these values during the call.
      linkPosition_ = local;
      linkText_ = link->text;
      linkId_ = link->id;
      OnLinkClickEvent.Invoke(this);
      return;
    }
  }
  // Also reached when a link was hit but the point could not be converted.
  OnLinkClickEvent.Invoke(nullptr);
}

}  // namespace Tamvire::Game::Views::Components
