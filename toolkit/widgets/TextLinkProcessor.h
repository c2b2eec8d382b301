#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/widgets/TextLinkEvent.h"

namespace Tamvire::Game::Views::Components {

// Turns a tap on a link of the rich-text label of its object into
// OnLinkClickEvent with the processor (link id, visible text and the tapped
// point in `holder`), and any other tap into the event with null; the stored
// values then stay from the last link. Handlers accept only link ids their
// page wrote; other players' text reaches labels escaped, so it holds none.
class TextLinkProcessor : public engine::Component, public engine::IPointerClickHandler {
 public:
  // A rich-text label of `size` under `parent` with the processor.
  static TextLinkProcessor* Create(engine::GameObject* parent, std::string name, engine::Vector2 size);

  TextLinkEvent OnLinkClickEvent;
  // Empty: the camera of the label's canvas (none for an overlay canvas).
  engine::Handle<engine::Camera> cam;
  // Empty: its own rectangle.
  engine::Handle<engine::RectTransform> holder;
  engine::Handle<engine::Label> textField;

  engine::Vector2 LinkPosition() const { return linkPosition_; }
  const std::string& LinkText() const { return linkText_; }
  const std::string& LinkId() const { return linkId_; }

  void OnPointerClick(engine::PointerEventData* eventData) override;

 protected:
  void Start() override;

 private:
  std::string linkText_;
  std::string linkId_;
  engine::Vector2 linkPosition_;
};

}  // namespace Tamvire::Game::Views::Components
