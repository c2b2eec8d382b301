/*
 * Keeps one player's record and swaps or patches it as server data arrives. The constructors make
 * sure a record is there and no parse ever stores a null one, so getters read it without a check.
 * Each parse changes the data first and raises the update event afterwards, so listeners read the
 * new values.
 */
#include "game/team/PlayerTeamModel.h"

#include <utility>

#include "engine/log/Log.h"
#include "shell/settings/UISettings.h"

namespace Tamvire::Game::Models::EPS {

PlayerTeamModel::PlayerTeamModel(std::shared_ptr<PlayerDto> data) : data_(std::move(data)) {
  if (!data_) {
    engine::Log::Warning("PlayerTeamModel: built without a player record; an empty one stands in");
    data_ = std::make_shared<PlayerDto>();
  }
  eventUpdateData_.Invoke();
}

PlayerTeamModel::PlayerTeamModel(const BrelloqDraskel::Data::DataModels::UserTeamPlayerDataModel&)
    : data_(std::make_shared<PlayerDto>()) {
  engine::Log::Error("!!! Use 'PlayerDto' ctor !!!");
}

void PlayerTeamModel::Parse(std::shared_ptr<PlayerDto> data) {
  if (!data) {
    engine::Log::Warning("PlayerTeamModel.Parse: no player record; the model keeps its own");
    return;
  }
  data_ = std::move(data);
  // The mark lands in the shared record, so its other holders see it as loaded too.
  data_->SetAsLoaded();
  eventUpdateData_.Invoke();
}

void PlayerTeamModel::Parse(const LightPlayerDto& data) {
  // Holders of the former record keep it and no longer share values with this model.
  data_ = std::make_shared<PlayerDto>(data);
  eventUpdateData_.Invoke();
}

void PlayerTeamModel::Parse(const BrelloqDraskel::Data::ResultModels::SetCardResultModel& data) {
  data_->Skills = data.Skills;
  eventUpdateData_.Invoke();
}

std::vector<PlayerTeamModel::SkillDto> PlayerTeamModel::Skills() const {
  if (!data_->Skills) return {};
  return *data_->Skills;
}

ZRTools::Utils::Color32 PlayerTeamModel::GetColorRank() const {
  return UISettings::lowerPlayerBackgroundColor;
}

}  // namespace Tamvire::Game::Models::EPS
