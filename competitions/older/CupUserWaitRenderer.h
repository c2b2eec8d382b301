#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "game/matches/TournamentUserModel.h"

namespace engine {
class Label;
}

namespace Tamvire::Game::UI::Components {
class LogoImage;
}

namespace Tamvire::Game::Views::Renderers {

// A club waiting for an older player cup to start: its place, name, an
// unknown level and its logo. A tap on another club's row (not a drag)
// raises CupTeamItemSelectedInfo with a new AttackTeamModel of that club
// (std::shared_ptr<Models::AttackTeamModel>), which the older cups page
// opens.
class CupUserWaitRenderer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr std::string_view CupTeamItemSelected1ArgEvent = "CupTeamItemRenderer.cupTeamItemSelected";
  static constexpr std::string_view CupTeamItemSelectedInfo = "CupTeamItemRenderer.CupTeamItemSelectedInfo";
  static constexpr std::string_view LevelFormat = "<color=#817F7F>{0}</color> {1}";
  static constexpr std::string_view LevelShort = "Ур.";
  static constexpr std::string_view LevelUnknown = "--";

  engine::Handle<engine::Label> _place;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _level;
  engine::Handle<UI::Components::LogoImage> _logo;

  void SetModel(const Models::TournamentUserModel& model);
  void InvertSelection(bool) {}
  const Models::TournamentUserModel& Model() const { return _model; }

  void OnPointerClick(engine::PointerEventData* eventData) override;

 private:
  Models::TournamentUserModel _model;
};

}  // namespace Tamvire::Game::Views::Renderers
