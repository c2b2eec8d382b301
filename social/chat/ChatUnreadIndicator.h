#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/social/ChatUnreadType.h"

namespace Tamvire::Game::Controllers {
class ChatController;
}

namespace Tamvire::Game::Views::Chat {

// A dot that shows while any group chat it watches is unread. Hidden, it
// takes no space in its layout. The main chat has no unread state.
class ChatUnreadIndicator final : public engine::Component {
 public:
  using TypeChat = Models::ChatUnreadType;

  // The chats watched: a combination of TypeChat flags.
  int _chat = 0;
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::LayoutElement> _layoutElement;

  bool Shown() const { return _unreadCommon || _unreadLeague || _unreadParty || _unreadCapParty; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnLeague(bool unread);
  void OnParty(bool unread);
  void OnCapParty(bool unread);
  void Refresh();

  Controllers::ChatController* _chatController = nullptr;
  bool _unreadCommon = false;
  bool _unreadLeague = false;
  bool _unreadParty = false;
  bool _unreadCapParty = false;
  bool _attached = false;
};

}  // namespace Tamvire::Game::Views::Chat
