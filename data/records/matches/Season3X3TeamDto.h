#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "data/records/ContractDto.h"
#include "data/records/MatchRecords.h"
#include "data/records/PlayerDto.h"
#include "data/records/RecordSupport.h"
#include "data/records/RewardRecords.h"
#include "engine/types/DateTime.h"

namespace Network::Data::DataModels {

// One row of the 3x3 slot level table. The row of level L + 1 prices the next
// upgrade of a slot at level L.
struct Season3x3SlotInfo {
  int Level = 0;
  double BonusPercent = 0;
  int Price = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = Season3x3SlotInfo;
    return Fields(Field<&T::Level>("Level"), Field<&T::BonusPercent>("BonusPercent"),
                  Field<&T::Price>("Price"));
  }
};

// The 3x3 season, kept as the server sends it. Lists may be absent; an absent
// SlotLevels makes the page ask again for the team.
struct Season3X3TeamDto {
  double TotalFootballPower = 0;
  double TotalMediaPower = 0;
  std::optional<double> AverageCourage;
  SharedList<int> SlotLevels;
  SharedList<double> SlotBonuses;
  int TokenPrice = 0;
  int Tokens = 0;
  int MaxTokensCount = 0;
  std::optional<engine::DateTime> NextTokenTime;
  int Rating = 0;
  int Points = 0;
  std::optional<double> StagePoints;
  std::optional<bool> Stage2Unlocked;
  std::optional<bool> Stage3Unlocked;
  SharedList<int> StageTakenRewards;
  SharedList<std::shared_ptr<ResultModels::Dtos::RushRewardDto>> Rewards;
  SharedList<int> RewardLevels;
  int Num = 0;
  int Section = 0;
  int SectionsTotal = 0;
  engine::DateTime EndAt;
  SharedList<std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto>> PlaceholderPlayers;
  SharedList<std::shared_ptr<ResultModels::Dtos::ContractDto>> PlaceholdersContracts;
  SharedList<Season3x3SlotInfo> SlotsMeta;
  SharedList<JQW::Domain::Models::Enums::Role> SlotRoles;
  // The 3x3 match under way, if any.
  std::shared_ptr<JQW::Application::Managers::DTOs::Battles::Match> ActiveMatch;
  // Rates by the wins, by the matches and by the goals, in that order.
  SharedList<double> PointsRate;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = Season3X3TeamDto;
    return Fields(
        Field<&T::TotalFootballPower>("TotalFootballPower"), Field<&T::TotalMediaPower>("TotalMediaPower"),
        Field<&T::AverageCourage>("AverageCourage"), Field<&T::SlotLevels>("SlotLevels"),
        Field<&T::SlotBonuses>("SlotBonuses"), Field<&T::TokenPrice>("TokenPrice"),
        Field<&T::Tokens>("Tokens"), Field<&T::MaxTokensCount>("MaxTokensCount"),
        Field<&T::NextTokenTime>("NextTokenTime"), Field<&T::Rating>("Rating"), Field<&T::Points>("Points"),
        Field<&T::StagePoints>("StagePoints"), Field<&T::Stage2Unlocked>("Stage2Unlocked"),
        Field<&T::Stage3Unlocked>("Stage3Unlocked"), Field<&T::StageTakenRewards>("StageTakenRewards"),
        Field<&T::Rewards>("Rewards"), Field<&T::RewardLevels>("RewardLevels"), Field<&T::Num>("Num"),
        Field<&T::Section>("Section"), Field<&T::SectionsTotal>("SectionsTotal"), Field<&T::EndAt>("EndAt"),
        Field<&T::PlaceholderPlayers>("PlaceholderPlayers"),
        Field<&T::PlaceholdersContracts>("PlaceholdersContracts"), Field<&T::SlotsMeta>("SlotsMeta"),
        Field<&T::SlotRoles>("SlotRoles"), Field<&T::ActiveMatch>("ActiveMatch"),
        Field<&T::PointsRate>("PointsRate"));
  }
};

}  // namespace Network::Data::DataModels
