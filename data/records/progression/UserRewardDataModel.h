/*
 * Represents one entry of the rewards inbox: a type, the amounts it grants, an optional group
 * describing players, and the arguments for its description text. Amounts that are plain ints
 * start at 0 and optional ones start empty, so code that lists the contents has to treat both
 * forms as nothing to show.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/enums/DataEnums.h"
#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "data/records/UserRecords.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::DataModels {

// One uncollected reward of the rewards inbox.
struct UserRewardDataModel {
  engine::Guid Id;
  Enums::RewardTypeEnum Type{};
  int Money = 0;
  int Gold = 0;
  int LeagueCurrency = 0;
  int PartyMaterial = 0;
  int CityOlymp = 0;
  int CityFans = 0;
  int CityBucks = 0;
  std::optional<int> CityTokens;
  std::optional<int> SoloTokens;
  std::optional<int> CityVouchers;
  // The player part is described by count, rarity and study level, not by player records; the
  // players themselves appear in TakedRewardResultModel. Each of the three can be empty on its
  // own.
  std::optional<int> PlayersCount;
  std::optional<JQW::Domain::Models::Enums::Rarity> PlayerRarity;
  std::optional<int> PlayerStudyLevel;
  std::optional<int> CaptainExp;
  // The initialiser runs at each construction, so a record whose Created is not overwritten
  // carries the moment it was built, and two such records can differ.
  engine::DateTime Created = engine::DateTime::UtcNow();
  // The arguments of the reward's description.
  std::map<std::string, std::string> Data;
  // The owner; not read by the client.
  std::shared_ptr<UserDataModel> User;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = UserRewardDataModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::Type>("Type"), Field<&T::Money>("Money"),
                  Field<&T::Gold>("Gold"), Field<&T::LeagueCurrency>("LeagueCurrency"),
                  Field<&T::PartyMaterial>("PartyMaterial"), Field<&T::CityOlymp>("CityOlymp"),
                  Field<&T::CityFans>("CityFans"), Field<&T::CityBucks>("CityBucks"),
                  Field<&T::CityTokens>("CityTokens"), Field<&T::SoloTokens>("SoloTokens"),
                  Field<&T::CityVouchers>("CityVouchers"), Field<&T::PlayersCount>("PlayersCount"),
                  Field<&T::PlayerRarity>("PlayerRarity"), Field<&T::PlayerStudyLevel>("PlayerStudyLevel"),
                  Field<&T::CaptainExp>("CaptainExp"), Field<&T::Created>("Created"), Field<&T::Data>("Data"),
                  Field<&T::User>("User"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels
