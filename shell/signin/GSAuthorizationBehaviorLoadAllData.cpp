#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/root/GameComposition.h"
#include "shell/root/GameHub.h"
#include "shell/signin/GSAuthorizationBehavior.h"

// The data load that follows the first accepted sign-in of an existing team
// (with its result) and team creation (without one).

namespace Tamvire::Game {

namespace {

constexpr float kCountersDelaySeconds = 2;

ILoadAllDataHandOff* HandOff() {
  IGameComposition* composition = GameComposition::Current();
  if (composition == nullptr) {
    engine::Log::Error("LoadAllData: no composition is installed; the data load stops");
    return nullptr;
  }
  return &composition->LoadAllDataHandOff();
}

void LoadAfterHub(const std::shared_ptr<const GSAuthorizationBehavior::SignInResultModel>& result) {
  ILoadAllDataHandOff* handOff = HandOff();
  if (handOff == nullptr) return;
  if (result) {
    handOff->SetVipLevelsAndInGamePrices(result->VipLevels, result->InGamePrices);
    handOff->SetQuestInfo(result->UserQuestInfo);
    handOff->SetFreePackInfo(result->FreePack);
    handOff->SetAllHistories(result->AllChatsHistories);
    handOff->SetDailyTasksModel(result->UserDailyQuestsDto);
    handOff->SetParty(result->Party);
    handOff->SetCaptainPartyRewards(result->CaptainPartyCupsRewards);
    handOff->SetCaptainParty(result->CaptainParty);
    handOff->UpdateEnergyValue(result->Energy);
  } else {
    Assets::Scripts::Network::KVServerRequests::GetTimestamp();
    handOff->GetQuestInfo();
    handOff->GetFreePackInfo();
    handOff->UpdateEnergy();
  }
  handOff->LoadTeamInfo([result] {
    // Without an owner: the counters follow even if a scene change comes first.
    engine::Timers::After(kCountersDelaySeconds, [result] {
      ILoadAllDataHandOff* later = HandOff();
      if (later == nullptr) return;
      if (result) {
        later->SetTutorialCount(result->TutorialCount);
        later->SetRewardsCount(result->RewardsCount);
      } else {
        later->LoadRewards();
        later->GetTasksData();
        later->UpdateTutorialTasks();
      }
    });
  });
  handOff->GetSeasonData();
  handOff->RefreshTrainings();
}

}  // namespace

void GSAuthorizationBehavior::LoadAllData(std::shared_ptr<const SignInResultModel> signInResultModel) {
  // A hub error reloads the game (the hub client's own handling), so no error callback here.
  GameHub::Current().StartConnect([result = std::move(signInResultModel)] { LoadAfterHub(result); }, nullptr);
}

}  // namespace Tamvire::Game
