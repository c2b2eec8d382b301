#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventHandlers.h"
#include "game/matches/MatchBotModeModel.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Tamvire::Game::UI::Components {
class LogoImage;
}

namespace Tamvire::Game::Controllers {
class MatchBattleController;
}

namespace Tamvire::Game::Views::Renderers {

// One row of the bot mode's leaderboard: number, name, wins, goals
// ("scored:conceded (difference)") and logo, on alternating backgrounds, or
// in the own colours on the signed-in club's row. A tap on another row loads
// that club and opens its card.
class BattleLogItemRenderer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  using LeaderboardItem = Models::MatchBotModeModel::LeaderboardItem;

  static constexpr std::string_view GoalsFormat = "<color=#36E045FF>{0}</color>:<color=#FC5A00>{1}</color> ({2})";
  static constexpr std::string_view EnemyTeamAttackEvent = "EnemyItemRenderer.enemyTeamAttackEvent";

  engine::Handle<engine::Label> _num;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _wins;
  engine::Handle<engine::Label> _goals;
  engine::Handle<UI::Components::LogoImage> _logo;
  engine::Handle<engine::Image> _bkg;

  engine::Color _selfColor{0.2f, 0.2f, 0.14f, 1};
  engine::Color _selfTextColor{0.97f, 0.71f, 0, 1};
  engine::Color _transpColor{0.07f, 0.11f, 0.16f, 1};
  engine::Color _whiteColor{0.09f, 0.13f, 0.18f, 1};

  void SetData(const LeaderboardItem& item, Controllers::MatchBattleController* controller);
  bool IsOwnRow() const;
  const LeaderboardItem& Item() const { return _model; }

  void OnPointerClick(engine::PointerEventData* eventData) override;

 private:
  LeaderboardItem _model;
  Controllers::MatchBattleController* _battleController = nullptr;
};

}  // namespace Tamvire::Game::Views::Renderers
