#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "game/competitions/TournamentHistoryModel.h"

namespace engine {
class Label;
}

namespace Tamvire::Game::Views::Renderers {

// One past older player cup: its start date and time (both local), name and
// the user's result. A tap plays "click" and raises
// OnTournamentHistoryRecordSelected with the record (TournamentResultData).
class TournamentBattleHistoryRenderer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr std::string_view OnTournamentHistoryRecordSelected =
      "TournamentBattleHistoryRenderer.OnTournamentHistoryRecordSelected";

  engine::Handle<engine::Label> _date;
  engine::Handle<engine::Label> _time;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _result;

  void SetData(const Models::TournamentResultData& record);
  const Models::TournamentResultData& Record() const { return _record; }

  // "dd/MM/yy" and "HH:mm" of Unix seconds in local time; empty for an
  // instant the calendar cannot hold.
  static std::string DateText(std::int64_t startSeconds);
  static std::string TimeText(std::int64_t startSeconds);
  // Whether the signed-in user won the cup: the final's winner in a 16-team
  // cup whose own entry has a current result, else the user's place 1.
  static bool IsWon(const Models::TournamentResultData& record);

  void OnPointerClick(engine::PointerEventData* eventData) override;

 private:
  Models::TournamentResultData _record;
};

}  // namespace Tamvire::Game::Views::Renderers
