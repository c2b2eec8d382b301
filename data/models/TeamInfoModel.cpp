/*
 * Gathers a team's names, owner id and logo from several kinds of record into one UserDataModel,
 * which the accessors read and write directly. Each constructor leaves viewInfo_ non-null and both
 * Parse overloads keep it so, which is why the accessors dereference it unchecked. One Parse
 * copies fields into the current record, where other holders see them; the other swaps the record
 * itself.
 */
#include "data/models/TeamInfoModel.h"

#include <fmt/format.h>

#include <utility>

#include "data/models/SignedInUser.h"
#include "engine/log/Log.h"

namespace Tamvire::Game::Models {

TeamInfoModel::TeamInfoModel(const engine::Guid& userId) : viewInfo_(std::make_shared<UserDataModel>()) {
  viewInfo_->Id = userId;
}

TeamInfoModel::TeamInfoModel(std::shared_ptr<UserDataModel> player) : viewInfo_(std::move(player)) {
  // The test is on the member because the parameter has been moved from and is null by now.
  if (!viewInfo_) {
    engine::Log::Warning("TeamInfoModel: no user record, an empty one is used");
    viewInfo_ = std::make_shared<UserDataModel>();
  }
}

// The online flag is not taken from the participant and stays at its default of true.
TeamInfoModel::TeamInfoModel(const BrelloqDraskel::Data::DataModels::TournamentPlayerDataModel& player)
    : viewInfo_(std::make_shared<UserDataModel>()) {
  if (player.PlayerId) {
    viewInfo_->Id = *player.PlayerId;
  } else {
    engine::Log::Warning("TeamInfoModel: tournament participant \"{}\" has no PlayerId", player.Name);
  }
  viewInfo_->TeamName = player.Name;
  viewInfo_->LogoId = player.LogoId;
  viewInfo_->LogoColor = player.LogoColor;
  viewInfo_->LogoSaturation = player.LogoSaturation;
}

TeamInfoModel::TeamInfoModel(const BrelloqDraskel::Data::DataModels::PrivateChatCompanionDataModel& companion)
    : viewInfo_(std::make_shared<UserDataModel>()), isOnline_(companion.IsOnline) {
  viewInfo_->Id = companion.Id;
  viewInfo_->TeamName = companion.Name;
  // CommonName goes to UserName and Name to TeamName, the same mapping as in Parse for team
  // details.
  viewInfo_->UserName = companion.CommonName;
  viewInfo_->LogoId = companion.LogoId;
  viewInfo_->LogoColor = companion.LogoColor;
  viewInfo_->LogoSaturation = companion.LogoSaturation;
}

void TeamInfoModel::Parse(const BrelloqDraskel::Data::DataModels::UserTeamDetailsDataModel& player) {
  // Only a moved-from model has no record here. The new one gets names and logo but no user id
  // from the details.
  if (!viewInfo_) viewInfo_ = std::make_shared<UserDataModel>();
  viewInfo_->TeamName = player.Name;
  viewInfo_->UserName = player.CommonName;
  viewInfo_->LogoColor = player.LogoColor;
  viewInfo_->LogoSaturation = player.LogoSaturation;
  viewInfo_->LogoId = player.LogoId;
}

void TeamInfoModel::Parse(std::shared_ptr<UserDataModel> player) {
  if (!player) {
    engine::Log::Warning("TeamInfoModel.Parse: no user record, the current one is kept");
    return;
  }
  viewInfo_ = std::move(player);
}

// The comparison uses the id stored at the time of the call, so the answer can change once the
// sign-in id is set.
bool TeamInfoModel::IsMe() const { return SignedInUser::IsMyUserId(viewInfo_->Id); }

std::string TeamInfoModel::ToString() const {
  return fmt::format("Name: {} logoId:{} logoColor: {} logoSaturation: {}", viewInfo_->TeamName,
                     viewInfo_->LogoId, viewInfo_->LogoColor, viewInfo_->LogoSaturation);
}

// The reference points into the wrapped record, so it must not be kept across a Parse that swaps
// the record and may free the old one.
const std::string& TeamInfoModel::Name() const { return viewInfo_->TeamName; }
// Copies of this model share the record, so a new name shows in each of them, while the online
// flag and active preset belong to each copy.
void TeamInfoModel::Name(std::string value) { viewInfo_->TeamName = std::move(value); }
const std::string& TeamInfoModel::UserName() const { return viewInfo_->UserName; }
void TeamInfoModel::UserName(std::string value) { viewInfo_->UserName = std::move(value); }
const engine::Guid& TeamInfoModel::UserId() const { return viewInfo_->Id; }
std::int32_t TeamInfoModel::Logo() const { return viewInfo_->LogoId; }
void TeamInfoModel::Logo(std::int32_t value) { viewInfo_->LogoId = value; }
float TeamInfoModel::LogoColor() const { return viewInfo_->LogoColor; }
void TeamInfoModel::LogoColor(float value) { viewInfo_->LogoColor = value; }
float TeamInfoModel::LogoSaturation() const { return viewInfo_->LogoSaturation; }
void TeamInfoModel::LogoSaturation(float value) { viewInfo_->LogoSaturation = value; }

}  // namespace Tamvire::Game::Models
