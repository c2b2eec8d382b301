#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/json/Fields.h"
#include "data/records/CardDto.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/LightRecords.h"
#include "data/records/RecordCodecs.h"
#include "data/records/RecordSupport.h"
#include "data/records/TeamParts.h"
#include "data/records/UserRecords.h"
#include "engine/types/DateTime.h"

namespace JQW::Application::Managers::DTOs {

// The signed-in club: identity, tokens, powers, statistics, VIP standing, the
// squad in light form and the consumables.
struct TeamDto {
  template <class T>
  using Records = Network::Data::SharedList<std::shared_ptr<T>>;

  std::string Name;
  std::string NickName;
  std::optional<int> LogoId;
  std::optional<float> LogoColor;
  std::optional<float> LogoSaturation;
  std::optional<int> CurrentSingleModeTokens;
  std::optional<int> CurrentSingleModeTokensPayed;
  std::optional<engine::DateTime> SingleModeNextTokenTime;
  int ActivePreset = 0;
  std::optional<int> MatchesQueueTokens;
  std::optional<int> MatchesQueueTokensPassed;
  std::optional<int> TournamentsQueueTokens;
  std::optional<int> TournamentsQueueTokensPassed;
  double TotalMediaPower = 0;
  double AverageCourage = 0;
  double TotalFootballPower = 0;
  std::shared_ptr<Network::Data::ResultModels::Dtos::StatisticDto> Statistic;
  std::shared_ptr<VipStatusDto> Vip;
  Network::Data::SharedList<Network::Data::ResultModels::Dtos::Light::LightPlayerDto> Players;
  Network::Data::SharedList<Network::Data::ResultModels::Dtos::Light::LightPresidentDto> Presidents;
  Network::Data::SharedList<Network::Data::ResultModels::Dtos::Light::LightTrainerDto> Trainers;
  Records<EquipmentDto> Equipment;
  Records<CardDto> Cards;
  Records<Network::Data::ResultModels::Dtos::ContractDto> Contracts;
  // The attack and defence with their parts, the all-time and last-day
  // counters with the effectiveness, and the club's place, when the server
  // sends them with the club; the team information page shows them.
  std::shared_ptr<BrelloqDraskel::Data::DataModels::StatsBonusDataModel> StatsBonus;
  std::shared_ptr<BrelloqDraskel::Data::ResultModels::UserStatisticResultModel> Stat;
  std::optional<int> Rank;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TeamDto;
    return Fields(Field<&T::Name>("Name"), Field<&T::NickName>("NickName"), Field<&T::LogoId>("LogoId"),
                  Field<&T::LogoColor>("LogoColor"), Field<&T::LogoSaturation>("LogoSaturation"),
                  Field<&T::CurrentSingleModeTokens>("CurrentSingleModeTokens"),
                  Field<&T::CurrentSingleModeTokensPayed>("CurrentSingleModeTokensPayed"),
                  Field<&T::SingleModeNextTokenTime>("SingleModeNextTokenTime"),
                  Field<&T::ActivePreset>("ActivePreset"), Field<&T::MatchesQueueTokens>("mqt"),
                  Field<&T::MatchesQueueTokensPassed>("mqtp"), Field<&T::TournamentsQueueTokens>("tqt"),
                  Field<&T::TournamentsQueueTokensPassed>("tqtp"),
                  Field<&T::TotalMediaPower>("TotalMediaPower"), Field<&T::AverageCourage>("AverageCourage"),
                  Field<&T::TotalFootballPower>("TotalFootballPower"), Field<&T::Statistic>("Statistic"),
                  Field<&T::Vip>("Vip"), Field<&T::Players>("Players"), Field<&T::Presidents>("Presidents"),
                  Field<&T::Trainers>("Trainers"), Field<&T::Equipment>("Equipment"),
                  Field<&T::Cards>("Cards"), Field<&T::Contracts>("Contracts"),
                  Field<&T::StatsBonus>("StatsBonus"), Field<&T::Stat>("Stat"), Field<&T::Rank>("Rank"));
  }
};

}  // namespace JQW::Application::Managers::DTOs

// The club with its players, staff and statistics: read by many controllers
// and tests, so its reader and writer are compiled once, in TeamDto.cpp.
HOCKEY_RECORD_CODEC_ELSEWHERE(::JQW::Application::Managers::DTOs::TeamDto)
