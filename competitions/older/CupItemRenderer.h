#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/competitions/TournamentBattleModel.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views::Renderers {

// One older player cup open for joining: name, participants ("n/max"), fee,
// prize, energy cost and the joining countdown, or the started or expired
// status in place of the countdown and the participate button. The button
// raises OnParticipateClick with the cup (std::shared_ptr<TournamentBattleModel>).
class CupItemRenderer final : public engine::Component {
 public:
  static constexpr std::string_view OnParticipateClick = "CupItemRenderer.OnParticipateClick";
  static constexpr std::string_view StartedKey = "game.main.cuppage.state.started";
  static constexpr std::string_view ExpiredKey = "game.main.cuppage.state.expired";

  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _participants;
  engine::Handle<engine::Label> _fee;
  engine::Handle<engine::Label> _prize;
  engine::Handle<engine::Label> _energy;
  engine::Handle<engine::Label> _timer;
  engine::Handle<engine::Label> _status;
  engine::Handle<engine::Button> _participateButton;

  void SetData(std::shared_ptr<Models::TournamentBattleModel> cup);
  // The cup is no longer listed: the expired status replaces timer and button.
  void SetCanceled();
  const std::shared_ptr<Models::TournamentBattleModel>& Cup() const { return _cup; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSecondsTick();
  void ShowStatus(std::string_view key);

  std::shared_ptr<Models::TournamentBattleModel> _cup;
};

}  // namespace Tamvire::Game::Views::Renderers
