/*
 * Fills a level-or-rank block through handles passed in by the caller, skipping a part whose
 * handle gives null. The set number decides which holder is active, and a common item returns
 * before any rank part is touched.
 */
#include "team/equipment/EquipmentLevelRank.h"

#include <cstddef>

#include "shell/settings/UISettings.h"
#include "team/equipment/EquipmentStyle.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

void ShowEquipmentLevelOrRank(const Models::EPS::EquipmentModel& item, const Settings::IGameSettings* settings,
                              const EquipmentLevelRankParts& parts) {
  const auto& locale = ZRTools::Localization::LocaleManager::Instance();
  const bool common = item.SetNum < 1;
  if (engine::GameObject* holder = parts.levelHolder.Get()) holder->SetActive(common);
  if (engine::GameObject* holder = parts.rankHolder.Get()) holder->SetActive(!common);
  if (common) {
    if (engine::Label* level = parts.levelText.Get()) level->text(locale.GetText("game.common.level", {item.Level}));
    return;
  }
  // Ranks start at 1 and the colour table at 0, so rank 1 reads entry 0 and rank 0 or size + 1
  // counts as unranked. The rank number is still written then.
  const bool ranked = item.Rank > 0 && item.Rank <= static_cast<int>(UISettings::eqpRank.size());
  if (engine::Label* rank = parts.rankText.Get()) {
    rank->text(locale.GetText("game.common.rank", {item.Rank}));
    rank->color(ranked ? UISettings::eqpRank[static_cast<std::size_t>(item.Rank - 1)].ToColor() : EquipmentStyle::Text);
  }
  if (engine::Image* icon = parts.rankIcon.Get()) {
    icon->gameObject().SetActive(ranked);
    if (ranked && settings != nullptr) icon->sprite(settings->GetEquipmentRankIcon(item.Rank));
  }
}

}  // namespace Tamvire::Game::Views::Renderers
