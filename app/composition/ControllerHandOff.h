/*
 * Declares the adapter between the data load and the controllers. The setters and the two Read
 * calls carry data already received, while the others ask a controller or page to fetch or refresh
 * by itself. The class has no fields, so its instances are interchangeable.
 */
#pragma once

#include "shell/signin/ILoadAllDataHandOff.h"

namespace app {

// The data load's calls on the controllers of the current root's registry.
// A call whose controller is missing (no root, or a registry without that
// kind) does nothing.
class ControllerHandOff final : public Tamvire::Game::ILoadAllDataHandOff {
 public:
  // The decltype parameters follow the declared types of the Result fields, so a changed field
  // type carries over here without an edit.
  void SetVipLevelsAndInGamePrices(const decltype(Result::VipLevels)& vipLevels,
                                   const decltype(Result::InGamePrices)& inGamePrices) override;
  void SetQuestInfo(const decltype(Result::UserQuestInfo)& questInfo) override;
  void SetFreePackInfo(const decltype(Result::FreePack)& freePack) override;
  void SetAllHistories(const decltype(Result::AllChatsHistories)& histories) override;
  void SetDailyTasksModel(const decltype(Result::UserDailyQuestsDto)& dailyQuests) override;
  void SetParty(const decltype(Result::Party)& party) override;
  void SetCaptainPartyRewards(const decltype(Result::CaptainPartyCupsRewards)& rewards) override;
  void SetCaptainParty(const decltype(Result::CaptainParty)& captainParty) override;
  void UpdateEnergyValue(int energy) override;
  void GetQuestInfo() override;
  void GetFreePackInfo() override;
  void UpdateEnergy() override;
  // onLoaded may be empty; it is run only if a team controller takes the call.
  void LoadTeamInfo(std::function<void()> onLoaded) override;
  void GetSeasonData() override;
  void RefreshTrainings() override;
  void SetTutorialCount(std::optional<int> count) override;
  void SetRewardsCount(int count) override;
  void LoadRewards() override;
  void GetTasksData() override;
  void UpdateTutorialTasks() override;
  void ReadAdminConfiguration(const Result& result) override;
  void ReadRegularCupsConfiguration(const Result& result) override;
};

}  // namespace app
