#pragma once

#include <cstdint>
#include <memory>

#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Models {
class RewardModel;
}  // namespace Tamvire::Game::Models

namespace Tamvire::Game::Popups {

// The advert reward offer of the rewards inbox: the reward's gold in the
// first control and, while the second control shows, the time left; once the
// offer ends it declines itself. Its data is the inbox's RewardModel (none:
// the popup shows its empty state).
class RewardAdsPopup final : public BasePopup {
 public:
  static constexpr std::string_view TitleKey = "game.main.popup.rewardad";

  void OnTikTakHandler();
  std::int64_t EndTime() const { return _endTime; }
  const std::shared_ptr<Models::RewardModel>& Reward() const { return _reward; }

 protected:
  void Start() override;
  void UpdateData() override;

 private:
  std::shared_ptr<Models::RewardModel> _reward;
  std::int64_t _endTime = 0;
};

}  // namespace Tamvire::Game::Popups
