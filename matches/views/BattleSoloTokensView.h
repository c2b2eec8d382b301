#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views {

// The solo tab's token count ("current/paid") and its queue button: the
// queue popup's confirmation raises "PvpRoomPage.PlayRoomQueue" with the
// chosen token count.
class BattleSoloTokensView : public engine::Component {
 public:
  engine::Label* _tokens = nullptr;
  engine::Button* _queueButton = nullptr;
  // The count the queue button asks for.
  int TargetTokensCount = 3;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace Tamvire::Game::Views
