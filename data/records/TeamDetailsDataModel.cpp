#include "data/records/TeamDetailsDataModel.h"

#include <utility>

#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformServices.h"

namespace BrelloqDraskel::Data::DataModels {

namespace DTOs = JQW::Application::Managers::DTOs;
using Network::Data::ResultModels::Dtos::TutorialStepType;

namespace {

TeamDetailsDataModel::TutorialProgressHandler& ProgressHandler() {
  static TeamDetailsDataModel::TutorialProgressHandler handler;
  return handler;
}

// A new list of full records built from the light ones; an absent light list
// gives an empty one.
template <class Full, class Light>
TeamDetailsDataModel::Records<Full> Build(const Network::Data::SharedList<Light>& lights) {
  auto list = std::make_shared<std::vector<std::shared_ptr<Full>>>();
  if (!lights) return list;
  list->reserve(lights->size());
  for (const Light& light : *lights) list->push_back(std::make_shared<Full>(light));
  return list;
}

}  // namespace

void TeamDetailsDataModel::TutorialProgress(TutorialProgressHandler handler) {
  ProgressHandler() = std::move(handler);
}

TeamDetailsDataModel::TeamDetailsDataModel(const DTOs::TeamDto& data) {
  Team = std::make_shared<UserTeamDetailsDataModel>();
  Team->Name = data.Name;
  Team->CommonName = data.Name;
  Team->LogoColor = data.LogoColor.value_or(0.0f);
  Team->LogoSaturation = data.LogoSaturation.value_or(0.5f);
  Team->LogoId = data.LogoId.value_or(0);

  Vip = data.Vip;
  Statistic = data.Statistic;
  StatsBonus = data.StatsBonus;
  Stat = data.Stat;
  Rank = data.Rank.value_or(0);

  Team->TotalMediaPower = data.TotalMediaPower;
  Team->TotalFootballPower = data.TotalFootballPower;
  Team->AverageCourage = data.AverageCourage;

  Players = Build<DTOs::PlayerDto>(data.Players);
  Trainers = Build<DTOs::TrainerDto>(data.Trainers);
  Presidents = Build<DTOs::PresidentDto>(data.Presidents);

  // The check reads the team's power when it fires, on real time so that a
  // paused or slowed game clock does not hold it back.
  std::shared_ptr<UserTeamDetailsDataModel> team = Team;
  engine::Timers::After(
      2.0f,
      [team] {
        if (team->TotalFootballPower < kTutorialFootballPower) return;
        if (ProgressHandler()) {
          ProgressHandler()(TutorialStepType::FootballPower);
        } else {
          engine::Log::Info("TeamDetailsDataModel: tutorial step FootballPower reached");
        }
      },
      engine::TimeKind::Unscaled);

  // The tracker takes a whole level; a VIP standing without a level is reported as 0.
  if (Vip) engine::PlatformServices::Attribution().TrackLevel(Vip->CurrentLevel.value_or(0));
}

}  // namespace BrelloqDraskel::Data::DataModels
