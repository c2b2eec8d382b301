/*
 * Fills a reward row from a level and an amount, skipping a label whose handle is empty.
 */
#include "social/renderers/RewardByLevel.h"

#include <string>

#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

void RewardByLevel::SetData(int level, int reward) {
  const std::string shortLevel = ZRTools::Localization::LocaleManager::Instance().GetText("game.common.shortlevel", {level});
  // The separator belongs to the level label, so the reward label holds the bare number.
  if (_levelText) _levelText->text(shortLevel + " - ");
  if (_rewardText) _rewardText->text(std::to_string(reward));
}

}  // namespace Tamvire::Game::Views::Renderers
