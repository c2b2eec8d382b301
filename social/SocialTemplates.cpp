#include "social/SocialTemplates.h"

#include "shell/popups/PopupTemplates.h"
#include "social/chat/ChatTemplates.h"
#include "social/private/ObusePopup.h"
#include "social/rating/RatingTemplates.h"
#include "social/referral/AgentPageTemplate.h"

namespace Tamvire::Game::Views::Pages {

void SocialTemplates::Register() {
  Chat::ChatTemplates::Register();
  RatingTemplates::Register();
  AgentPageTemplate::Register();
  Tamvire::Game::Popups::RegisterPopupTemplate(PopupType::ObusePopup, Popups::ObusePopup::Build);
}

}  // namespace Tamvire::Game::Views::Pages
