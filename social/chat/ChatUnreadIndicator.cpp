/*
 * Keeps an unread flag for each watched chat and shows the icon while at least one is set. Awake
 * finds the controller and subscribes to the watched buffers, OnEnable reads their current state,
 * and each change event updates its own flag. All of these updates end in Refresh, which applies
 * the result to the icon and the layout. OnDestroy removes the subscriptions.
 */
#include "social/chat/ChatUnreadIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "game/social/ChatController.h"
#include "shell/root/GameRoot.h"

namespace Tamvire::Game::Views::Chat {

using Models::HasChat;

void ChatUnreadIndicator::Awake() {
  // Parts assigned beforehand are kept; only missing ones are looked up on this object.
  if (!_icon) _icon = gameObject().GetComponent<engine::Image>();
  if (!_layoutElement) _layoutElement = gameObject().GetComponent<engine::LayoutElement>();
  auto* root = GameRoot::Instance();
  _chatController = root != nullptr ? root->GetController<Controllers::ChatController>() : nullptr;
  if (_chatController == nullptr) return;
  // _chat must be set before this object wakes, because subscriptions are decided only here. With
  // the League and Party flags combined, two buffers are followed and CapParty is left alone.
  if (HasChat(_chat, TypeChat::League))
    _chatController->MetaChatBufferLeague().UnreadChanged += engine::MakeDelegate(this, &ChatUnreadIndicator::OnLeague);
  if (HasChat(_chat, TypeChat::Party))
    _chatController->MetaChatBufferParty().UnreadChanged += engine::MakeDelegate(this, &ChatUnreadIndicator::OnParty);
  if (HasChat(_chat, TypeChat::CapParty))
    _chatController->MetaChatBufferCapParty().UnreadChanged +=
        engine::MakeDelegate(this, &ChatUnreadIndicator::OnCapParty);
  _attached = true;
}

void ChatUnreadIndicator::OnEnable() {
  if (_chatController != nullptr) {
    // The events report changes only, so a chat that was already unread before the subscription
    // would be missed without this read.
    if (HasChat(_chat, TypeChat::League)) _unreadLeague = _chatController->MetaChatBufferLeague().State();
    if (HasChat(_chat, TypeChat::Party)) _unreadParty = _chatController->MetaChatBufferParty().State();
    if (HasChat(_chat, TypeChat::CapParty)) _unreadCapParty = _chatController->MetaChatBufferCapParty().State();
  }
  Refresh();
}

void ChatUnreadIndicator::OnDestroy() {
  if (!_attached) return;
  _attached = false;
  // The root's registry may be gone before this object: look the controller up again.
  auto* root = GameRoot::Instance();
  auto* chat = root != nullptr ? root->GetController<Controllers::ChatController>() : nullptr;
  // The stored pointer is only compared, not followed. A different controller never received these
  // subscriptions, so there is nothing to remove from it.
  if (chat == nullptr || chat != _chatController) return;
  // Removal does not consult _chat, so it covers what Awake added even if the flags have changed
  // since.
  chat->MetaChatBufferLeague().UnreadChanged -= engine::MakeDelegate(this, &ChatUnreadIndicator::OnLeague);
  chat->MetaChatBufferParty().UnreadChanged -= engine::MakeDelegate(this, &ChatUnreadIndicator::OnParty);
  chat->MetaChatBufferCapParty().UnreadChanged -= engine::MakeDelegate(this, &ChatUnreadIndicator::OnCapParty);
}

void ChatUnreadIndicator::OnLeague(bool unread) {
  _unreadLeague = unread;
  Refresh();
}
void ChatUnreadIndicator::OnParty(bool unread) {
  _unreadParty = unread;
  Refresh();
}
void ChatUnreadIndicator::OnCapParty(bool unread) {
  _unreadCapParty = unread;
  Refresh();
}

void ChatUnreadIndicator::Refresh() {
  const bool shown = Shown();
  if (_icon) _icon->enabled(shown);
  if (_layoutElement) _layoutElement->ignoreLayout(!shown);
}

}  // namespace Tamvire::Game::Views::Chat
