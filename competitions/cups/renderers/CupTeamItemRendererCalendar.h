#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/records/CupRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::UI::Components {
class LogoImage;
}

namespace Tamvire::Game::Models {
struct TournamentResultObject;
struct TournamentUserModel;
}  // namespace Tamvire::Game::Models

namespace Tamvire::Game::Views::Renderers {

// One step of the live cup's calendar: the step, the opponent with its logo
// and the score, or a spinner that turns while the step is played (the score
// label is off meanwhile). A tap opens the row's club information, one's own
// included.
class CupTeamItemRendererCalendar : public engine::Component, public engine::IPointerClickHandler {
 public:
  using TournamentParticipant = JQW::Application::Managers::DTOs::Tournaments::TournamentParticipant;

  static constexpr std::string_view CupTeamItemSelected1ArgEvent = "CupTeamItemRenderer.cupTeamItemSelected";

  engine::Handle<engine::Label> counterLabel;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _score;
  engine::Handle<UI::Components::LogoImage> _logo;
  engine::Handle<engine::GameObject> _spinner;

  void SetModel(const TournamentParticipant& model, int position, bool isSpinner, const std::string& score);
  const std::optional<TournamentParticipant>& Model() const { return _model; }
  // A step of an older player cup (its opponent, place, spinner, score, the
  // step's result and the user's own entry): nothing reaches this call, so
  // the row keeps what it shows.
  void SetModel(const Models::TournamentUserModel&, int /*position*/, bool /*isSpinner*/, const std::string& /*score*/,
                const Models::TournamentResultObject&, const Models::TournamentUserModel& /*infoMe*/) {}
  void InvertSelection(bool) {}

  void OnPointerClick(engine::PointerEventData* eventData) override;

 private:
  std::optional<TournamentParticipant> _model;
  engine::TweenPtr _spinnerTween;
};

}  // namespace Tamvire::Game::Views::Renderers
