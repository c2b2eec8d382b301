#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/core/Vector.h"
#include "engine/events/ListenerEvent.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace ZRTools::Helpers {
class PointerClickHelper;
}

namespace ZRTools::UI {

class UniversalButton;

// A listener event with the clicked button as its argument.
class UniversalButtonEvent : public engine::ListenerEvent<UniversalButton*> {};

// A button that can also act as a toggle and carries an identifier and a
// payload. Its hit area catches the pointer (the object's own image, made
// invisible, unless one is set); its check mark, label and icon pass their
// clicks on to it. A pointer click plays clickSound; a click raised by code
// (OnPointerClick(nullptr)) plays nothing.
class UniversalButton : public engine::Component, public engine::IPointerClickHandler {
 public:
  // Which parts Create makes besides the hit area.
  struct Parts {
    bool label = true;
    bool icon = false;
    bool checkMark = false;
    bool toggle = false;
  };
  // A button of `size` under `parent` with a "Label" (stretched), an "Icon"
  // and a "CheckMark" child as asked.
  static UniversalButton* Create(engine::GameObject* parent, std::string name, engine::Vector2 size,
                                 Parts parts);

  // Fields as the builders set them.
  engine::Handle<engine::Label> _label;
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Image> _hitArea;
  bool _isToggle = false;
  engine::Handle<engine::Image> checkMark;
  engine::Color checkColor = engine::Color::White();
  engine::Color uncheckColor = engine::Color::White();
  // Empty: every selectable of the object and its children, found at start.
  std::vector<engine::Handle<engine::Selectable>> _selectables;
  std::string clickSound = "click";
  std::string _id;

  bool Selected() const { return selected_; }
  // A different value is stored and shown; no event is raised.
  void Selected(bool value);
  bool Enabled() const { return enabled_; }
  void Enabled(bool value);
  bool IsToggle() const { return _isToggle; }
  const std::string& GetId() const { return _id; }
  // Sets the identifier (and names the object after it) unless `id` is empty.
  void SetId(const std::string& id);
  const std::any& Data() const { return data_; }
  void Data(std::any value) { data_ = std::move(value); }
  UniversalButtonEvent& OnCustomClick() { return onCustomClick_; }
  engine::ListenerEvent<>& OnClick() { return onClick_; }
  void SetLabel(const std::string& text);
  void SetIcon(std::shared_ptr<const engine::Sprite> sprite);

  void OnPointerClick(engine::PointerEventData* eventData) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowSelected();
  void ApplyEnabled();
  void AddForwarder(engine::GameObject& object);

  bool selected_ = false;
  bool enabled_ = true;
  std::any data_;
  std::vector<engine::Handle<Helpers::PointerClickHelper>> clickChilds_;
  UniversalButtonEvent onCustomClick_;
  engine::ListenerEvent<> onClick_;
};

}  // namespace ZRTools::UI
