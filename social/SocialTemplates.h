#pragma once

namespace Tamvire::Game::Views::Pages {

// Registers the social screens' templates: the rating page with its rows and
// the referral page.
class SocialTemplates {
 public:
  SocialTemplates() = delete;
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages
