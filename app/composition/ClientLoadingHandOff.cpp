/*
 * Answers the loading screen from the team controller, which is looked up again on every call that
 * needs it, so no pointer is kept here. Without a root or a team controller the questions yield
 * false or an empty value and the actions do nothing. EmailBindingAvailable alone skips that
 * lookup and asks the account settings.
 */
#include "app/composition/ClientLoadingHandOff.h"

#include "game/account/AccountSettings.h"
#include "shell/popups/IPopup.h"
#include "shell/root/GameRoot.h"
#include "game/team/TeamController.h"

namespace app {

namespace {

using Tamvire::Game::Controllers::TeamController;

TeamController* Team() {
  Tamvire::Game::Controllers::IGameRoot* root = Tamvire::Game::GameRoot::Instance();
  return root != nullptr ? root->GetController<TeamController>() : nullptr;
}

}  // namespace

bool ClientLoadingHandOff::TeamInfoLoaded() {
  const TeamController* team = Team();
  return team != nullptr && team->CurrentTeamInfo() != nullptr;
}

std::any ClientLoadingHandOff::NyGift() {
  const TeamController* team = Team();
  // An empty std::any means either no controller or no gift, so a caller has to test it before
  // casting.
  return team != nullptr && team->NyGift ? std::any(*team->NyGift) : std::any();
}

void ClientLoadingHandOff::TakeNyGift() {
  if (TeamController* team = Team()) team->TakeNyGift(nullptr);
}

bool ClientLoadingHandOff::HasEmailAddress() {
  const TeamController* team = Team();
  return team != nullptr && !team->EmailModel().Email.empty();
}

bool ClientLoadingHandOff::EmailBindingAvailable() {
  return Tamvire::Game::Account::AccountSettings::Current().EmailBindingAvailable();
}

void ClientLoadingHandOff::SetUpEmailPopup(Tamvire::Game::Popups::IPopup& popup) {
  if (const TeamController* team = Team()) popup.SetData(team->EmailModel());
}

}  // namespace app
