#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views {

// A button outside the checklist page that opens it in one mode: the home
// screen's (main half) or the city screen's (city half), with a badge of the
// rewards waiting in that half. The checklist page sets its visibility and
// badge; the button registers itself when it is built. Main thread only.
class TutorialTasksButton final : public engine::Component {
 public:
  bool city = false;
  engine::Button* button = nullptr;
  engine::GameObject* badge = nullptr;
  engine::Label* badgeText = nullptr;

  // The registered button of the half, or null.
  static TutorialTasksButton* Of(bool city) { return city ? city_.Get() : main_.Get(); }
  // Shows the badge with the number, or hides it for none.
  void SetBadge(int count);

  // A button with its badge, built under `parent` (a screen's template).
  static TutorialTasksButton* Build(engine::GameObject& parent, bool city);

 protected:
  void Start() override;

 private:
  // Registers the button and its press once the parts are assigned.
  void Bind();

  static inline engine::Handle<TutorialTasksButton> main_;
  static inline engine::Handle<TutorialTasksButton> city_;
};

}  // namespace Tamvire::Game::Views
