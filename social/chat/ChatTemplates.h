#pragma once

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views::Chat {

// The chat's templates: the two bubbles, the pages Chat and ChatLeague and
// the home page's preview.
class ChatTemplates {
 public:
  ChatTemplates() = delete;

  static void BuildMyBubble(engine::GameObject& root);
  static void BuildOtherBubble(engine::GameObject& root);
  static void BuildChatPage(engine::GameObject& root);
  static void BuildChatLeaguePage(engine::GameObject& root);
  static void BuildHomePreview(engine::GameObject& root);
  // Registers the templates and joins both pages to the main scene.
  static void Register();
};

}  // namespace Tamvire::Game::Views::Chat
