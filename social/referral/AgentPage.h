#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "social/renderers/RewardByLevel.h"

namespace Tamvire::Game::Controllers {
class AgentController;
}

namespace Tamvire::Game::Views::Pages {

// The referral programme (page Agent): the player's code with a copy
// button, the players invited, the gold earned, the configured referral
// reward and the rewards by level. The statistic has no source yet, so the
// code, the count and the gold show placeholders and nothing can be copied
// until the controller holds one.
class AgentPage final : public engine::Component {
 public:
  // Shown for a figure the statistic does not give.
  static constexpr std::string_view Placeholder = "-";

  void OnShow();
  void OnHide() {}
  void UpdateStatistic();
  void Copy();

  // Scene data.
  std::vector<engine::Handle<Renderers::RewardByLevel>> rewards;
  engine::Handle<engine::Label> textCode;
  engine::Handle<engine::Label> textGetRewardTeam;
  engine::Handle<engine::Label> invitedPlayers;
  engine::Handle<engine::Label> earnedGold;
  engine::Handle<engine::Label> textButtonCopy;
  engine::Handle<engine::Button> buttonCopy;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Controllers::AgentController* _agentController = nullptr;
};

}  // namespace Tamvire::Game::Views::Pages
