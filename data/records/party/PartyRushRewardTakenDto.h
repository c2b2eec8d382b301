#pragma once

#include <memory>

#include "data/json/Fields.h"
#include "data/records/RewardRecords.h"

namespace Network::Data::DataModels::Party {

// What taking one step reward of the party's points ladder gave. The part
// and every list may be absent; the lists have the rush reward's shape, so
// PackDto::CreateFromSeasonRewardResult reads them the same way.
struct PartyRushRewardTakenDto {
  template <class T>
  using SharedRecords = Network::Data::ResultModels::Dtos::SharedRecords<T>;

  std::shared_ptr<JQW::Application::Managers::DTOs::ChangeCurrencyDto> Currency;
  SharedRecords<JQW::Application::Managers::DTOs::PlayerDto> Players;
  SharedRecords<JQW::Application::Managers::DTOs::CardDto> Cards;
  SharedRecords<JQW::Application::Managers::DTOs::EquipmentDto> Equipments;
  SharedRecords<Network::Data::ResultModels::Dtos::ContractDto> Contracts;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PartyRushRewardTakenDto;
    return Fields(Field<&T::Currency>("Currency"), Field<&T::Players>("Players"), Field<&T::Cards>("Cards"),
                  Field<&T::Equipments>("Equipments"), Field<&T::Contracts>("Contracts"));
  }
};

}  // namespace Network::Data::DataModels::Party
