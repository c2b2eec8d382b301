#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "data/records/PlayerDto.h"
#include "data/records/PresidentDto.h"
#include "data/records/RecordSupport.h"
#include "data/records/TeamDto.h"
#include "data/records/TeamParts.h"
#include "data/records/TrainerDto.h"
#include "data/records/UserRecords.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::DataModels {

// The details of one team: another team's from the server, or the own team's
// built from its club record.
struct TeamDetailsDataModel {
  template <class T>
  using Records = Network::Data::SharedList<std::shared_ptr<T>>;

  engine::Guid UserId;
  std::shared_ptr<Network::Data::ResultModels::Dtos::StatisticDto> Statistic;
  std::shared_ptr<JQW::Application::Managers::DTOs::VipStatusDto> Vip;
  std::shared_ptr<ResultModels::UserStatisticResultModel> Stat;
  std::shared_ptr<UserTeamDetailsDataModel> Team;
  std::shared_ptr<StatsBonusDataModel> StatsBonus;
  // A RankTypeEnum value.
  int Rank = 0;
  bool IsOnline = false;
  bool IsUnlockChatAvailable = false;
  bool IsBanned = false;
  Records<JQW::Application::Managers::DTOs::PlayerDto> Players;
  Records<JQW::Application::Managers::DTOs::TrainerDto> Trainers;
  Records<JQW::Application::Managers::DTOs::PresidentDto> Presidents;
  std::int16_t TacticId = 0;
  std::optional<int> TotalLikes;
  int TotalPuckControl = 0;

  // Where the tutorial progress of a step goes; the tutorial tasks page
  // installs it. Without one, the report is written to the log.
  using TutorialProgressHandler = std::function<void(Network::Data::ResultModels::Dtos::TutorialStepType)>;
  static void TutorialProgress(TutorialProgressHandler handler);

  TeamDetailsDataModel() = default;
  // The own team's details: identity and logo (colour 0, saturation 0.5 and
  // logo 0 when absent), the shared VIP standing and statistics, the bonus
  // record, counters and place when the club carries them, the powers and
  // the squad built from the light records. Schedules a check 2 s of real time
  // later that reports the tutorial step FootballPower from a power of 10000
  // up, and reports the VIP level to the attribution tracker.
  explicit TeamDetailsDataModel(const JQW::Application::Managers::DTOs::TeamDto& data);

  static constexpr double kTutorialFootballPower = 10000;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TeamDetailsDataModel;
    return Fields(Field<&T::UserId>("UserId"), Field<&T::Statistic>("Statistic"), Field<&T::Vip>("Vip"),
                  Field<&T::Stat>("Stat"), Field<&T::Team>("Team"), Field<&T::StatsBonus>("StatsBonus"),
                  Field<&T::Rank>("Rank"), Field<&T::IsOnline>("IsOnline"),
                  Field<&T::IsUnlockChatAvailable>("IsUnlockChatAvailable"), Field<&T::IsBanned>("IsBanned"),
                  Field<&T::Players>("Players"), Field<&T::Trainers>("Trainers"),
                  Field<&T::Presidents>("Presidents"), Field<&T::TacticId>("TacticId"),
                  Field<&T::TotalLikes>("TotalLikes"), Field<&T::TotalPuckControl>("TotalPuckControl"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels
