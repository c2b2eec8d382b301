#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"

namespace Tamvire::Game::Views::Components {

// Falling snow: an image whose own copy of its material scrolls its texture by
// _speed per second while the player's animations are on. Turning animations
// off (the bus event "Event.OnAnimsChanged" with a bool) hides the image and
// stops the scrolling where it is.
class Snow : public engine::Component {
 public:
  static constexpr const char* kAnimationsChangedEvent = "Event.OnAnimsChanged";

  engine::Vector2 _speed{1, 1};
  engine::Handle<engine::Image> _image;
  bool _isOn = false;

  void OnAnimationsChanged(bool isOn);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::UiMaterial> material_;
};

}  // namespace Tamvire::Game::Views::Components
