#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Buttons {

// A button whose label takes the button's state colours: normal, highlighted
// (also while pressed) and disabled; the selected state leaves it as it is.
class MyButton : public engine::Button {
 public:
  // A button of `size` under `parent` with an image and a stretched "Label".
  static MyButton* Create(engine::GameObject* parent, std::string name, engine::Vector2 size);

  // Empty: the first label on the button or below it, looked up once.
  engine::Handle<engine::Label> _label;

 protected:
  void OnStateTransition(SelectionState state, bool instant) override;

 private:
  bool lookedForLabel_ = false;
};

}  // namespace Tamvire::Game::Views::Buttons
