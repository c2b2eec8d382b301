#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Views::Pages {

// The referral page ("Pages/Agent", page Agent).
class AgentPageTemplate {
 public:
  AgentPageTemplate() = delete;

  // The rows of the reward table the page has.
  static constexpr int RewardRows = 5;

  static void Build(engine::GameObject& root);
  // Registers the template and joins the page to the main scene.
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages
