#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/records/competitions/UserLeagueDto.h"
#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "data/records/CardDto.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/LightRecords.h"
#include "data/records/PresidentDto.h"
#include "data/records/RecordSupport.h"
#include "data/records/TacticDto.h"
#include "data/records/TeamParts.h"
#include "data/records/TrainerDto.h"
#include "engine/types/Guid.h"
#include "data/records/RecordCodecs.h"

namespace Network::Data::ResultModels::Dtos {

// Another club, as the attack popup, the team look-up and private messages show it.
struct EnemyTeamDto {
  template <class T>
  using Records = SharedList<std::shared_ptr<T>>;

  // The other club's user; party and league invitations address it.
  engine::Guid Id;
  bool InCallsWar = false;
  // A league call against it must wait.
  bool NeedTimer = false;
  Records<ContractDto> Contracts;
  Records<JQW::Application::Managers::DTOs::EquipmentDto> Equipments;
  Records<JQW::Application::Managers::DTOs::CardDto> Cards;
  std::string Name;
  // The verified name, shown when not empty.
  std::string NickName;
  std::optional<int> LogoId;
  std::optional<float> LogoColor;
  std::optional<float> LogoSaturation;
  double TotalMediaPower = 0;
  double AverageCourage = 0;
  double TotalFootballPower = 0;
  // The club's league, its call rating and whether it is busy in a call.
  std::shared_ptr<::UserLeagueDto> UserLeague;
  std::shared_ptr<JQW::Application::Managers::DTOs::VipStatusDto> Vip;
  std::shared_ptr<StatisticDto> Statistic;
  std::shared_ptr<Network::Data::ResultModels::TacticDto> Tactic;
  SharedList<LightEnemyPlayerDto> Players;
  Records<JQW::Application::Managers::DTOs::PresidentDto> President;
  Records<JQW::Application::Managers::DTOs::TrainerDto> Trainer;
  bool Is3X3Busy = false;
  bool Is3X3Active = false;
  bool NeedTimer3X3 = false;
  int Rating3X3 = 0;
  std::optional<double> Power3X3;
  std::optional<double> Courage3X3;
  PartyModes PartyMode{};
  PartyModes CapPartyMode{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = EnemyTeamDto;
    return Fields(
        Field<&T::Id>("Id"), Field<&T::InCallsWar>("q"), Field<&T::NeedTimer>("cwTmr"),
        Field<&T::Contracts>("w"), Field<&T::Equipments>("e"), Field<&T::Cards>("r"), Field<&T::Name>("t"),
        Field<&T::NickName>("y"), Field<&T::LogoId>("u"), Field<&T::LogoColor>("i"),
        Field<&T::LogoSaturation>("o"), Field<&T::TotalMediaPower>("p"), Field<&T::AverageCourage>("a"),
        Field<&T::TotalFootballPower>("s"), Field<&T::UserLeague>("d"), Field<&T::Vip>("f"),
        Field<&T::Statistic>("g"), Field<&T::Tactic>("h"), Field<&T::Players>("j"), Field<&T::President>("k"),
        Field<&T::Trainer>("l"), Field<&T::Is3X3Busy>("b3x3"), Field<&T::Is3X3Active>("i3x3"),
        Field<&T::NeedTimer3X3>("i3x3Tmr"), Field<&T::Rating3X3>("r3x3"), Field<&T::Power3X3>("p3x3"),
        Field<&T::Courage3X3>("c3x3"), Field<&T::PartyMode>("prt"), Field<&T::CapPartyMode>("prtC"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

// A server reply read in the facade and in tests: its reader and writer are
// compiled once, in EnemyTeamDto.cpp.
HOCKEY_RECORD_CODEC_ELSEWHERE(::Network::Data::ResultModels::Dtos::EnemyTeamDto)
