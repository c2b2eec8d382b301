#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace ZRTools::UI {

// A wrapper over the button of its object (added when missing) that can show
// one group of objects and hide another.
class SimpleButton : public engine::Component {
 public:
  // A button of `size` under `parent` with an image and a stretched "Label".
  static SimpleButton* Create(engine::GameObject* parent, std::string name, engine::Vector2 size);

  std::vector<engine::Handle<engine::GameObject>> showGroup;
  std::vector<engine::Handle<engine::GameObject>> hideGroup;

  engine::Label* Label() const { return label_.Get(); }
  bool HasLabel() const { return static_cast<bool>(label_); }
  engine::Button* Button() const { return button_.Get(); }
  // True activates showGroup and deactivates hideGroup; false the opposite.
  void ShowGroup(bool value);

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::Button> button_;
  engine::Handle<engine::Label> label_;
};

}  // namespace ZRTools::UI
