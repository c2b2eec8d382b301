#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/effects/LogoImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/matches/AvailableTeamsToAttack.h"

namespace Tamvire::Game::Views::Renderers {

// A row of the older rival list: the rival's logo, name and level, whether
// it is online, the reward hint, the energy an attack costs and the match
// time; its attack button raises the attack event with the rival's user id.
class EnemyItemRenderer final : public engine::Component {
 public:
  static constexpr std::string_view EnemyTeamAttackEvent = "EnemyItemRenderer.enemyTeamAttackEvent";

  void SetData(const Models::EnemyTeamModel& rival, const Models::AvailableTeamsToAttack& offer, bool online);
  // "game.main.matchpage.enemystrong", "...enemyequal" or "...enemyweak" with
  // the reward text and the signed percent.
  static std::string RewardHint(int levelAward);
  const Models::EnemyTeamModel& Rival() const { return rival_; }

  engine::Handle<UI::Components::LogoImage> logo;
  engine::Handle<engine::Label> nameText;
  engine::Handle<engine::Label> stateText;
  engine::Handle<engine::Label> rewardText;
  engine::Handle<engine::Label> energyText;
  engine::Handle<engine::Label> timeText;
  engine::Handle<engine::Button> attackButton;

 protected:
  void Awake() override;

 private:
  Models::EnemyTeamModel rival_;
};

}  // namespace Tamvire::Game::Views::Renderers
