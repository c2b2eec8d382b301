#pragma once

#include <functional>
#include <optional>

#include "data/records/SignInResultModel.h"

namespace Tamvire::Game {

// How the sign-in's data load reaches the feature controllers, which the
// shell does not see: one operation per call of the load, in the load's
// terms. The application's composition implements it over the registry of
// the current root; each operation does nothing when its controller is absent.
class ILoadAllDataHandOff {
 public:
  using Result = BrelloqDraskel::Data::ResultModels::SignInResultModel;

  virtual ~ILoadAllDataHandOff() = default;

  // The parts of a sign-in result, in the order the load hands them over.
  virtual void SetVipLevelsAndInGamePrices(const decltype(Result::VipLevels)& vipLevels,
                                           const decltype(Result::InGamePrices)& inGamePrices) = 0;
  virtual void SetQuestInfo(const decltype(Result::UserQuestInfo)& questInfo) = 0;
  virtual void SetFreePackInfo(const decltype(Result::FreePack)& freePack) = 0;
  virtual void SetAllHistories(const decltype(Result::AllChatsHistories)& histories) = 0;
  virtual void SetDailyTasksModel(const decltype(Result::UserDailyQuestsDto)& dailyQuests) = 0;
  virtual void SetParty(const decltype(Result::Party)& party) = 0;
  virtual void SetCaptainPartyRewards(const decltype(Result::CaptainPartyCupsRewards)& rewards) = 0;
  virtual void SetCaptainParty(const decltype(Result::CaptainParty)& captainParty) = 0;
  virtual void UpdateEnergyValue(int energy) = 0;

  // Without a result the same comes from the server.
  virtual void GetQuestInfo() = 0;
  virtual void GetFreePackInfo() = 0;
  virtual void UpdateEnergy() = 0;

  // In both cases; onLoaded runs once the team information has loaded.
  virtual void LoadTeamInfo(std::function<void()> onLoaded) = 0;
  virtual void GetSeasonData() = 0;
  virtual void RefreshTrainings() = 0;

  // Two seconds after the team information: the counters from the result,
  // or their requests without one.
  virtual void SetTutorialCount(std::optional<int> count) = 0;
  virtual void SetRewardsCount(int count) = 0;
  virtual void LoadRewards() = 0;
  virtual void GetTasksData() = 0;
  virtual void UpdateTutorialTasks() = 0;

  // The server constants' read of every sign-in result: the administration
  // controller takes "isAdmin" and "isMaintenance", the regular cups
  // controller the end of the weekly cup's registration.
  virtual void ReadAdminConfiguration(const Result& result) = 0;
  virtual void ReadRegularCupsConfiguration(const Result& result) = 0;
};

}  // namespace Tamvire::Game
