#include "social/SocialTemplates.h"

#include "social/rating/RatingTemplates.h"
#include "social/referral/AgentPageTemplate.h"

namespace Tamvire::Game::Views::Pages {

void SocialTemplates::Register() {
  RatingTemplates::Register();
  AgentPageTemplate::Register();
}

}  // namespace Tamvire::Game::Views::Pages
