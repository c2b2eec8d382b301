/*
 * Describes what rewards look like on the wire, both before they are taken and after. Each record
 * pairs its members with JSON keys in JsonFields, and the reward records for taken steps and
 * matches carry a currency part next to lists of granted cards. PackDto's factories later pick up
 * those lists, while the currency part is left to their caller.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "data/records/CardDto.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/PlayerDto.h"
#include "data/records/PresidentDto.h"
#include "data/records/RecordSupport.h"
#include "data/records/SmallNetworkRecords.h"
#include "data/records/TrainerDto.h"

namespace JQW::Application::Managers::DTOs {

// The currency part of a reward; also the answer of promo code activation.
struct ChangeCurrencyDto {
  // Optional amounts keep an absent value apart from a zero one, which ToString relies on to write
  // nothing for the first and 0 for the second.
  std::optional<int> Money;
  std::optional<int> Gold;
  std::optional<int> PartyMaterial;
  std::optional<int> CaptainExp;

  // "M:{Money}; G:{Gold}", an absent value written as nothing.
  std::string ToString() const;

  // The strings are the JSON keys, so renaming a member is harmless to the exchange but changing a
  // string is not.
  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ChangeCurrencyDto;
    return Fields(Field<&T::Money>("Money"), Field<&T::Gold>("Gold"),
                  Field<&T::PartyMaterial>("PartyMaterial"), Field<&T::CaptainExp>("CaptainExp"));
  }
};

}  // namespace JQW::Application::Managers::DTOs

namespace Network::Data::ResultModels::Dtos {

namespace DTOs = JQW::Application::Managers::DTOs;

// Both levels are shared: copying such a list copies a pointer, so the holders see the same vector
// and the same records. The list itself may be null, which differs from an empty one, so check it
// before iterating.
template <class T>
using SharedRecords = SharedList<std::shared_ptr<T>>;

// The answer of taking a step reward of the rush and fuss ladders.
struct RushTakenRewardDto {
  std::shared_ptr<DTOs::ChangeCurrencyDto> Currency;
  // These lists start as null, unlike the ones in OlympRewardDto, which start empty.
  SharedRecords<DTOs::PlayerDto> Players;
  SharedRecords<DTOs::CardDto> Cards;
  SharedRecords<DTOs::EquipmentDto> Equipments;
  SharedRecords<ContractDto> Contracts;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RushTakenRewardDto;
    return Fields(Field<&T::Currency>("Currency"), Field<&T::Players>("Players"), Field<&T::Cards>("Cards"),
                  Field<&T::Equipments>("Equipments"), Field<&T::Contracts>("Contracts"));
  }
};

// The reward of a season match and of a 3x3 season step.
struct SeasonRewardDto {
  std::shared_ptr<DTOs::ChangeCurrencyDto> Currency;
  SharedRecords<DTOs::PlayerDto> Players;
  // Staff lists and the voucher below are what this reward has beyond the ladder one.
  SharedRecords<DTOs::TrainerDto> Trainers;
  SharedRecords<DTOs::PresidentDto> Presidents;
  SharedRecords<DTOs::CardDto> Cards;
  SharedRecords<DTOs::EquipmentDto> Equipments;
  SharedRecords<ContractDto> Contracts;
  std::shared_ptr<Network::Data::DataModels::VoucherDto> Voucher;
  std::optional<int> VouchersCount;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SeasonRewardDto;
    return Fields(Field<&T::Currency>("Currency"), Field<&T::Players>("Players"),
                  Field<&T::Trainers>("Trainers"), Field<&T::Presidents>("Presidents"),
                  Field<&T::Cards>("Cards"), Field<&T::Equipments>("Equipments"),
                  Field<&T::Contracts>("Contracts"), Field<&T::Voucher>("Voucher"),
                  Field<&T::VouchersCount>("VouchersCount"));
  }
};

// One step reward of a ladder before it is taken.
struct RushRewardDto {
  int Id = 0;
  RushRewardType RewardType{};
  // The optional members describe the reward without holding a granted record; an absent value
  // means the reply gave none, not a zero.
  std::optional<JQW::Domain::Models::Enums::Rarity> Rarity;
  std::optional<int> PlatinumStudyLevel;
  std::optional<int> Amount;
  bool IsCollected = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RushRewardDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::RewardType>("RewardType"), Field<&T::Rarity>("Rarity"),
                  Field<&T::PlatinumStudyLevel>("PlatinumStudyLevel"), Field<&T::Amount>("Amount"),
                  Field<&T::IsCollected>("IsCollected"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
