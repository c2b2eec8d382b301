/*
 * Publishes the live preview through a static handle from Awake until OnDestroy.
 */
#include "social/chat/ChatHomePreview.h"

namespace Tamvire::Game::Views::Chat {

void ChatHomePreview::Awake() { _instance = this; }

void ChatHomePreview::OnDestroy() {
  // A newer preview may already hold the handle, so only the current holder clears it.
  if (_instance.Get() == this) _instance = {};
}

}  // namespace Tamvire::Game::Views::Chat
