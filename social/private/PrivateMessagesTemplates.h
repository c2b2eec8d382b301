#pragma once

namespace Tamvire::Game::Views::Private {

// The private messages' templates: the pages PrivateMessages and BlackList,
// their two rows, and the complaint popup; both pages join the main scene.
class PrivateMessagesTemplates {
 public:
  PrivateMessagesTemplates() = delete;
  static void Register();
};

}  // namespace Tamvire::Game::Views::Private
