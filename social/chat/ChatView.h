#pragma once

#include "engine/core/Component.h"
#include "social/chat/ChatPage.h"

namespace Tamvire::Game::Views::Chat {

// One chat view of the chat window (main or league). While it is shown it
// drives the chat page's per-frame step (typing and the keyboard lift): the
// page component itself may sit on a page the navigator has hidden.
class ChatView final : public engine::Component {
 public:
 public:
  // The chat it serves and its list; a view other than the main one lends
  // its list to the chat page when it wakes (the page wakes first).
  ChatPage::TypeChat _kind = ChatPage::TypeChat::Common;
  ChatPage::ChatList _list;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Tamvire::Game::Views::Chat
