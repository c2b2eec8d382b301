#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/records/RewardRecords.h"

namespace Network::Data::ResultModels::Dtos {

struct OlympRewardDto;

// An opened pack or a granted bundle of cards: the one shape every reward's
// cards take before the squad merges them. Every list may be absent.
struct PackDto {
  std::string Name;
  PackTypeId Type{};
  SharedRecords<DTOs::PlayerDto> Players;
  SharedRecords<DTOs::TrainerDto> Trainers;
  SharedRecords<DTOs::PresidentDto> Presidents;
  SharedRecords<DTOs::CardDto> Cards;
  SharedRecords<DTOs::EquipmentDto> Equipments;
  SharedRecords<ContractDto> Contracts;
  std::shared_ptr<Network::Data::DataModels::VoucherDto> Voucher;
  std::optional<int> VouchersCount;
  std::optional<int> CityCur;
  std::optional<int> CityFans;

  // The factories take the reward's consumable lists themselves (one list
  // object for both holders) and leave the currency part to the caller.
  static PackDto CreateFromOlympMatchResult(const OlympRewardDto& rewardDto);
  static PackDto CreateFromRushRewardResult(const RushTakenRewardDto& rewardDto);
  static PackDto CreateFromSeasonRewardResult(const SeasonRewardDto& rewardDto);
  // The party ladder's taken reward, which has the rush reward's lists.
  template <class TPartyReward>
  static PackDto CreateFromSeasonRewardResult(const TPartyReward& rewardDto) {
    return FromLadder(rewardDto.Players, rewardDto.Cards, rewardDto.Equipments, rewardDto.Contracts);
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = PackDto;
    return Fields(Field<&T::Name>("Name"), Field<&T::Type>("Type"), Field<&T::Players>("Players"),
                  Field<&T::Trainers>("Trainers"), Field<&T::Presidents>("Presidents"),
                  Field<&T::Cards>("Cards"), Field<&T::Equipments>("Equipments"),
                  Field<&T::Contracts>("Contracts"), Field<&T::Voucher>("Voucher"),
                  Field<&T::VouchersCount>("VouchersCount"), Field<&T::CityCur>("CityCur"),
                  Field<&T::CityFans>("CityFans"));
  }

 private:
  static PackDto FromLadder(const SharedRecords<DTOs::PlayerDto>& players,
                            const SharedRecords<DTOs::CardDto>& cards,
                            const SharedRecords<DTOs::EquipmentDto>& equipments,
                            const SharedRecords<ContractDto>& contracts);
};

// The reward of an olymp match.
struct OlympRewardDto {
  std::shared_ptr<DTOs::ChangeCurrencyDto> Currency;
  std::shared_ptr<DTOs::PlayerDto> Player;
  std::shared_ptr<DTOs::TrainerDto> Trainer;
  std::shared_ptr<DTOs::PresidentDto> President;
  // Empty at construction: a reply without the key keeps them empty, a null
  // in the reply leaves none.
  SharedRecords<DTOs::CardDto> Cards = std::make_shared<std::vector<std::shared_ptr<DTOs::CardDto>>>();
  SharedRecords<DTOs::EquipmentDto> Equipments =
      std::make_shared<std::vector<std::shared_ptr<DTOs::EquipmentDto>>>();
  SharedRecords<ContractDto> Contracts = std::make_shared<std::vector<std::shared_ptr<ContractDto>>>();
  std::shared_ptr<PackDto> Pack;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = OlympRewardDto;
    return Fields(Field<&T::Currency>("Currency"), Field<&T::Player>("Player"), Field<&T::Trainer>("Trainer"),
                  Field<&T::President>("President"), Field<&T::Cards>("Cards"),
                  Field<&T::Equipments>("Equipments"), Field<&T::Contracts>("Contracts"),
                  Field<&T::Pack>("Pack"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
