/*
 * Tints both images of a tab once, at Start, by its sibling index, so moving the tab later does
 * not recolour it.
 */
#include "social/chat/ChatTypeNavButtonColor.h"

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views::Chat {

void ChatTypeNavButtonColor::Start() {
  const bool first = transform().GetSiblingIndex() == 0;
  const engine::Color colour = first ? _commonColor : _leagueColor;
  if (_img1) _img1->color(colour);
  if (_img2) _img2->color(colour);
}

}  // namespace Tamvire::Game::Views::Chat
