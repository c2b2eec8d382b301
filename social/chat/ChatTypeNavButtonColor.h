#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"

namespace Tamvire::Game::Views::Chat {

// Colours a chat-kind tab: the first tab of its row (the main chat) takes
// the common colour, every other tab the league colour.
class ChatTypeNavButtonColor final : public engine::Component {
 public:
  engine::Handle<engine::Image> _img1;
  engine::Handle<engine::Image> _img2;
  engine::Color _leagueColor{0.134f, 0.239f, 0.353f, 1};
  engine::Color _commonColor{0.353f, 0.353f, 0.353f, 1};

 protected:
  void Start() override;
};

}  // namespace Tamvire::Game::Views::Chat
