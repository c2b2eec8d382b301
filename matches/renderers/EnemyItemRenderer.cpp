/*
 * Shows one rival club with the cost, duration and reward of attacking it, and reports a press on
 * the attack button. SetData keeps a copy of the rival and writes the texts. The click handler
 * from Awake sends that rival's id through EventsManager, so the row does not start the attack
 * itself.
 */
#include "matches/renderers/EnemyItemRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/RichText.h"
#include "matches/older/AreaPlayerRenderer.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using ZRTools::Localization::LocaleManager;

// Labels are optional: an empty handle is skipped and the other texts are still written.
void Write(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->text(std::move(text));
}

}  // namespace

void EnemyItemRenderer::Awake() {
  if (attackButton) {
    attackButton->onClick().AddListener([this] {
      // The id is read at the moment of the click, so one listener serves a row that is filled
      // again with another rival.
      ZRTools::EventsSystem::EventsManager::Instance().Call<engine::Guid>(EnemyTeamAttackEvent, rival_.UserId);
    });
  }
}

std::string EnemyItemRenderer::RewardHint(int levelAward) {
  const LocaleManager& locale = LocaleManager::Instance();
  const char* key = levelAward > 0   ? "game.main.matchpage.enemystrong"
                    : levelAward < 0 ? "game.main.matchpage.enemyweak"
                                     : "game.main.matchpage.enemyequal";
  // Only a positive award needs its sign added, as to_string already writes the minus: 15 gives
  // "+15%", -10 gives "-10%" and 0 gives "0%".
  const std::string percent = (levelAward > 0 ? "+" : "") + std::to_string(levelAward) + "%";
  return locale.GetText(key) + " " + locale.GetText("game.common.reward") + " " + percent;
}

void EnemyItemRenderer::SetData(const Models::EnemyTeamModel& rival, const Models::AvailableTeamsToAttack& offer,
                                bool online) {
  rival_ = rival;
  const LocaleManager& locale = LocaleManager::Instance();
  AreaPlayerRenderer::TintLogo(logo.Get(), rival.LogoId, rival.LogoColor, rival.LogoSaturation);
  const engine::FormatArg level[] = {rival.Level};
  // Club names are other players' text: markup in them is shown, not applied.
  Write(nameText, engine::EscapeRichText(rival.Name) + " " + locale.GetText("game.common.shortlevel2", level));
  Write(stateText, locale.GetText(online ? "game.common.online" : "game.common.offline"));
  Write(rewardText, RewardHint(rival.LevelAward));
  Write(energyText, std::to_string(offer.EnergyCost));
  Write(timeText, ZRTools::Utils::MathUtils::SecondsToMMSSStringLong(offer.BattleTimeSeconds));
}

}  // namespace Tamvire::Game::Views::Renderers
