#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Components {

// A label and value pair (the club information page). Both labels fit their
// text up to `fontSize`.
class LabelValueControl : public engine::Component {
 public:
  // Fields as the layouts set them.
  engine::Handle<engine::Label> textLabel;
  engine::Handle<engine::Label> valueLabel;
  int fontSize = 0;

  void SetLabel(std::string_view text);
  void SetValue(int value);
  // One decimal, in the device culture.
  void SetValue(float value);

 protected:
  void Start() override;
};

}  // namespace Tamvire::Game::Views::Components
