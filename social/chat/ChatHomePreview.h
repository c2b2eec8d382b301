#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "social/chat/ChatMessageRenderer.h"

namespace Tamvire::Game::Views::Chat {

// The home page's preview of the main chat: the newest message in the own or
// the other bubble, the last lines of the main chat, the show-on-home toggle
// and its hide button, and the separator under it. The chat page fills it.
class ChatHomePreview final : public engine::Component {
 public:
  static ChatHomePreview* Instance() { return _instance.Get(); }

  engine::Handle<engine::GameObject> _lastMessage;
  engine::Handle<ChatMessageRenderer> _lastMyMessage;
  engine::Handle<ChatMessageRenderer> _lastOtherMessage;
  engine::Handle<engine::GameObject> _lineSeparator;
  engine::Handle<engine::Toggle> _chatOnMainToggle;
  engine::Handle<engine::Button> _hideChatOnMain;
  // The last main-chat lines (rich text, other players' text escaped).
  engine::Handle<engine::Label> lastMessages;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<ChatHomePreview> _instance;
};

}  // namespace Tamvire::Game::Views::Chat
