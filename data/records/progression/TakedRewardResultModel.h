/*
 * Describes the outcome of taking rewards: a set of amounts plus the players and contracts
 * granted. It is plain data with a JSON field table; the int amounts start at 0, while the
 * optional ones start empty.
 */
#pragma once

#include <optional>

#include "data/json/Fields.h"
#include "data/records/ContractDto.h"
#include "data/records/PlayerDto.h"
#include "data/records/RecordSupport.h"

namespace BrelloqDraskel::Data::ResultModels {

// What one take, or a take of all rewards, granted.
struct TakedRewardResultModel {
  int Money = 0;
  int Gold = 0;
  int LeagueCurrency = 0;
  int CityOlymp = 0;
  int CityFans = 0;
  int CityBucks = 0;
  // UserRewardDataModel makes the opposite choice: PartyMaterial is a plain int there, and
  // CityTokens, SoloTokens and CityVouchers are optional. Code that moves amounts between the two
  // must convert in both directions.
  std::optional<int> PartyMaterial;
  std::optional<int> CaptainExp;
  int CityTokens = 0;
  int SoloTokens = 0;
  int CityVouchers = 0;
  Network::Data::SharedList<JQW::Application::Managers::DTOs::PlayerDto> Players;
  Network::Data::SharedList<Network::Data::ResultModels::Dtos::ContractDto> Contracts;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TakedRewardResultModel;
    return Fields(Field<&T::Money>("Money"), Field<&T::Gold>("Gold"),
                  Field<&T::LeagueCurrency>("LeagueCurrency"), Field<&T::CityOlymp>("CityOlymp"),
                  Field<&T::CityFans>("CityFans"), Field<&T::CityBucks>("CityBucks"),
                  Field<&T::PartyMaterial>("PartyMaterial"), Field<&T::CaptainExp>("CaptainExp"),
                  Field<&T::CityTokens>("CityTokens"), Field<&T::SoloTokens>("SoloTokens"),
                  Field<&T::CityVouchers>("CityVouchers"), Field<&T::Players>("Players"),
                  Field<&T::Contracts>("Contracts"));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels
