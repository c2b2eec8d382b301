#pragma once

#include <functional>
#include <optional>

#include "common/olymp/OlympRewardsHolder.h"
#include "data/enums/DtoEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views {

// The reward line of a match result popup (the olymp ladder's and the
// season's): the title with the reward block of one reward and its amount,
// or, for a reward the line cannot name, only its button. A tap on the
// button runs Click. Main thread only.
class OlympRewardHolderView final : public engine::Component {
 public:
  using RewardType = Network::Data::ResultModels::Dtos::OlympBotRewardType;

  // One amount reward (the season's bots).
  void Fill(RewardType type, int amount);
  // A ladder bot's granted reward.
  void Fill(const OlympRewardsHolder::OlympBotDto& bot, const OlympRewardsHolder::OlympRewardDto& reward);
  // Hides the title and shows the button alone.
  void ShowButtonOnly();
  // Runs Click when one is set.
  void ClickThis();
  std::optional<int> ShownKind() const { return _kind; }

  OlympRewardsHolder RewardsHolder;
  std::function<void()> Click;
  engine::Handle<engine::GameObject> _title;
  engine::Handle<engine::Label> _amount;
  engine::Handle<engine::Button> _button;

 protected:
  void Awake() override;

 private:
  std::optional<int> _kind;
};

}  // namespace Tamvire::Game::Views
