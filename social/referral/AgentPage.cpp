/*
 * Drives the referral page: it fills in the configured rewards once at start and refreshes the
 * player's figures on each show. Awake finds the controller and subscribes to BasePage, and OnShow
 * asks for the statistic and redraws when the reply arrives. UpdateStatistic is the one place that
 * turns the controller's state into text, and it works with or without a statistic.
 */
#include "social/referral/AgentPage.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Clipboard.h"
#include "engine/text/TextCase.h"
#include "game/social/AgentController.h"
#include "shell/navigation/BasePage.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using ZRTools::Localization::LocaleManager;

// An empty handle is skipped, so a scene may leave labels out.
void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

}  // namespace

void AgentPage::Awake() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  _agentController = root != nullptr ? root->GetController<Controllers::AgentController>() : nullptr;
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &AgentPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &AgentPage::OnHide));
  }
}

void AgentPage::Start() {
  GS_Constants& constants = GameData::GSConstData();
  Write(textGetRewardTeam, std::to_string(constants.SizeRewardTeamAgent()));
  if (const auto& table = constants.RewardsAgentInfo()) {
    // The shorter side sets the limit: with 5 rows and 3 configured entries, rows 0 to 2 are
    // filled and the other two keep the text they were built with.
    const std::size_t count = std::min(rewards.size(), table->size());
    for (std::size_t i = 0; i < count; ++i) {
      if (rewards[i]) rewards[i]->SetData((*table)[i].Level(), (*table)[i].Reward());
    }
  }
  if (buttonCopy) buttonCopy->onClick().AddListener([this] { Copy(); });
  // Puts the labels and the copy button into a valid state before a first reply.
  UpdateStatistic();
}

void AgentPage::OnDestroy() {
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    // Each delegate is made from the same object and method as in Awake, so that Remove finds the
    // one that was added.
    page->OnShow.Remove(engine::MakeDelegate(this, &AgentPage::OnShow));
    page->OnHide.Remove(engine::MakeDelegate(this, &AgentPage::OnHide));
  }
}

void AgentPage::OnShow() {
  if (_agentController != nullptr) {
    // The reply may come after the page is gone, so the callback holds a handle and checks it
    // instead of capturing `this`.
    engine::Handle<AgentPage> self(this);
    _agentController->GetAgentStatistic([self] {
      if (self) self->UpdateStatistic();
    });
  } else {
    UpdateStatistic();
  }
  // Undoes the "ready" caption that Copy leaves on the button.
  Write(textButtonCopy, LocaleManager::Instance().GetText("game.main.copy"));
}

void AgentPage::UpdateStatistic() {
  const auto* statistic =
      _agentController != nullptr && _agentController->Statistic() ? &*_agentController->Statistic() : nullptr;
  const std::string invited = LocaleManager::Instance().GetText("game.main.agentpage.invitedplayers") + " ";
  if (statistic != nullptr) {
    Write(textCode, std::to_string(statistic->Code));
    Write(invitedPlayers, invited + std::to_string(statistic->InvitedPlayers));
    Write(earnedGold, std::to_string(statistic->AgentGetRewards));
  } else {
    Write(textCode, std::string(Placeholder));
    Write(invitedPlayers, invited + std::string(Placeholder));
    Write(earnedGold, std::string(Placeholder));
  }
  // Without a statistic there is no code to copy.
  if (buttonCopy) buttonCopy->interactable(statistic != nullptr);
}

void AgentPage::Copy() {
  // Copy is public, so it checks for itself rather than rely on the button being disabled.
  if (_agentController == nullptr || !_agentController->Statistic()) return;
  Write(textButtonCopy, engine::TextCase::ToUpper(LocaleManager::Instance().GetText("game.common.ready")));
  engine::Clipboard::SetText(std::to_string(_agentController->Statistic()->Code));
}

}  // namespace Tamvire::Game::Views::Pages
