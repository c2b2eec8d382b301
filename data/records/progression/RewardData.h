/*
 * Gathers the amounts and players of one reward into a flat record that can also be described as
 * JSON. Three currencies are plain numbers that start at 0, while the other amounts are optional.
 */
#pragma once

#include <optional>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "data/records/PlayerDto.h"
#include "data/records/RecordSupport.h"

namespace Network::Data::ResultModels::Dtos {

// The contents of one reward as the reward views hand it to the flights of
// icons: the currencies, and the players it grants.
struct RewardData {
  int Money = 0;
  int Gold = 0;
  int LeagueCurrency = 0;
  // From here on an absent amount can be told apart from a granted 0, which the three plain
  // currencies above cannot express.
  std::optional<int> PartyMaterial;
  std::optional<int> CityOlymp;
  std::optional<int> CityFans;
  std::optional<int> CityBucks;
  std::optional<int> CityTokens;
  std::optional<int> SoloTokens;
  std::optional<int> CityVouchers;
  // The count is stored on its own and is not computed from Players, so code that fills one has to
  // set the other itself.
  std::optional<int> PlayersCount;
  std::optional<JQW::Domain::Models::Enums::Rarity> PlayerRarity;
  std::optional<int> PlayerStudyLevel;
  Network::Data::SharedList<JQW::Application::Managers::DTOs::PlayerDto> Players;
  std::optional<int> CaptainExp;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RewardData;
    return Fields(Field<&T::Money>("Money"), Field<&T::Gold>("Gold"), Field<&T::LeagueCurrency>("LeagueCurrency"),
                  Field<&T::PartyMaterial>("PartyMaterial"), Field<&T::CityOlymp>("CityOlymp"),
                  Field<&T::CityFans>("CityFans"), Field<&T::CityBucks>("CityBucks"),
                  Field<&T::CityTokens>("CityTokens"), Field<&T::SoloTokens>("SoloTokens"),
                  Field<&T::CityVouchers>("CityVouchers"), Field<&T::PlayersCount>("PlayersCount"),
                  Field<&T::PlayerRarity>("PlayerRarity"), Field<&T::PlayerStudyLevel>("PlayerStudyLevel"),
                  Field<&T::Players>("Players"), Field<&T::CaptainExp>("CaptainExp"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
