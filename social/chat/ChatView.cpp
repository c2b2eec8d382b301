/*
 * Hands a non-main list to the chat page once, on waking, and passes each frame's update on to the
 * page.
 */
#include "social/chat/ChatView.h"

namespace Tamvire::Game::Views::Chat {

void ChatView::Awake() {
  ChatPage* page = ChatPage::Instance();
  if (page == nullptr || _kind == ChatPage::TypeChat::Common) return;
  page->List(_kind) = _list;
}

void ChatView::Update() {
  if (ChatPage* page = ChatPage::Instance()) page->FrameStep();
}

}  // namespace Tamvire::Game::Views::Chat
