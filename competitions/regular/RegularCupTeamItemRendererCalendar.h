#pragma once

#include <memory>
#include <string_view>

#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "data/records/CaptainPartyCupOpponent.h"
#include "data/records/competitions/RegularCupOpponent.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Label;
}  // namespace engine

namespace Tamvire::Game::UI::Components {
class LogoImage;
}

namespace Tamvire::Game::Views::Renderers {

// One round of the user's weekly cup calendar: the place, the opponent, the
// score once the round is over and a shrinking bar while it is played. The
// round values come from the page class of its model (the regular cup page,
// or the captains' cup view); while active the row follows
// "evt.regularka.OnRoundChanged". A tap on a regular row (not a drag) opens
// the opponent's information; a captains' row ignores taps.
class RegularCupTeamItemRendererCalendar : public engine::Component, public engine::IPointerClickHandler {
 public:
  using RegularCupOpponent = Network::Data::ResultModels::Dtos::RegularCupOpponent;
  using CaptainPartyCupOpponent = Network::Data::ResultModels::Dtos::CaptainPartyCupOpponent;

  static constexpr std::string_view RoundChangedEvent = "evt.regularka.OnRoundChanged";
  static constexpr std::string_view ScoreFormat = "{0}:{1}";
  static constexpr std::string_view ScoreFormatBullites = "{0}:{1}Б";
  // The bar's width with the whole round left.
  static constexpr float FullWidth = 224;
  static constexpr std::string_view Template = "Regularka/CalendarRow";

  engine::Handle<engine::Label> counterLabel;
  engine::Handle<engine::Label> teamNameLabel;
  engine::Handle<engine::Label> scoreLabel;
  engine::Handle<UI::Components::LogoImage> teamLogo;
  AnimButton _animButton;

  void SetModel(std::shared_ptr<RegularCupOpponent> model, int position);
  void SetModel(std::shared_ptr<CaptainPartyCupOpponent> model, int position);
  // Brings the score and the bar in line with the round due by the clock.
  void UpdateRound();
  void StartAnim(float dur);
  void StopAnim(bool enablePlay);

  const std::shared_ptr<RegularCupOpponent>& Model() const { return _model; }
  const std::shared_ptr<CaptainPartyCupOpponent>& ModelCap() const { return _modelCap; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(engine::PointerEventData* eventData) override;

  static void Build(engine::GameObject& root);
  static void Register();

 private:
  void FillScore(const Network::Data::ResultModels::Dtos::IRegularCupOpponent& model);
  static void PlayScaleNextFrame(engine::GameObject* object);

  std::shared_ptr<RegularCupOpponent> _model;
  std::shared_ptr<CaptainPartyCupOpponent> _modelCap;
};

}  // namespace Tamvire::Game::Views::Renderers
