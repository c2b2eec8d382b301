#pragma once

#include <string>

#include "data/records/competitions/TournamentHistoryDto.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views::Renderers {

// One row of the cup history: the room, the start time and the result. A tap
// raises "NewCupsPage.ShowCupHistory" with the cup's id, which opens it in
// the live view.
class CupHistoryItemRenderer : public engine::Component, public engine::IPointerClickHandler {
 public:
  using TournamentHistoryDto = Network::Data::ResultModels::Dtos::TournamentHistoryDto;

  engine::Label* _name = nullptr;
  engine::Label* _score = nullptr;
  engine::Label* _time = nullptr;

  void SetData(const TournamentHistoryDto& dto);
  const TournamentHistoryDto& Data() const { return data_; }
  void OnPointerClick(engine::PointerEventData* eventData) override;

  // "d.M  HH:mm" of a time in local time; empty without one.
  static std::string TimeText(const std::optional<engine::DateTime>& start);
  static void Build(engine::GameObject& root);

 private:
  TournamentHistoryDto data_;
};

}  // namespace Tamvire::Game::Views::Renderers
