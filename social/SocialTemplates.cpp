/*
 * Hands one registration call on to the chat, rating, agent page and private message templates, in
 * that order, and keeps no state itself.
 */
#include "social/SocialTemplates.h"

#include "social/chat/ChatTemplates.h"
#include "social/private/PrivateMessagesTemplates.h"
#include "social/rating/RatingTemplates.h"
#include "social/referral/AgentPageTemplate.h"

namespace Tamvire::Game::Views::Pages {

void SocialTemplates::Register() {
  Chat::ChatTemplates::Register();
  RatingTemplates::Register();
  AgentPageTemplate::Register();
  Private::PrivateMessagesTemplates::Register();
}

}  // namespace Tamvire::Game::Views::Pages
