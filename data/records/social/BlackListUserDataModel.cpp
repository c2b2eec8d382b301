/*
 * Builds a blacklist entry by copying a team's user id, name and logo settings; it includes
 * TeamInfoModel because the header only forward-declares it.
 */
#include "data/records/social/BlackListUserDataModel.h"

#include "data/models/TeamInfoModel.h"

namespace BrelloqDraskel::Data::DataModels {

BlackListUserDataModel::BlackListUserDataModel(const Tamvire::Game::Models::TeamInfoModel& team)
    : Id(team.UserId()),
      Name(team.Name()),
      CommonName(team.Name()),
      LogoId(team.Logo()),
      LogoColor(team.LogoColor()),
      LogoSaturation(team.LogoSaturation()) {}

}  // namespace BrelloqDraskel::Data::DataModels
