#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/records/progression/TakeCampaignRewardQueryModel.h"
#include "engine/events/LifetimeToken.h"
#include "game/progression/CampaignStepInfoModel.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// Claims the parts of the regular quest's reward ("Quests/GetTakeQuestReward")
// and keeps the campaign step reward ("Campaign/take-reward", no caller) and
// the older campaign message codes. Main thread only.
class CampaignController final : public IGameController,
                                 public ICheckMessages,
                                 public IGSResponceHandler,
                                 public engine::LifetimeToken {
 public:
  using Card = BrelloqDraskel::Data::DataModels::UserTeamPlayerCardDataModel;
  using CampaignResult = BrelloqDraskel::Data::ResultModels::TakeCampaignRewardResultModel;
  // success, the granted card (none for the quest) and the amount taken.
  using TakeCallback = std::function<void(bool success, std::shared_ptr<Card> card, int amount)>;
  // What a campaign step reward grants beyond the callback (the squad's cards
  // and players); installed by the screens.
  using CampaignGrantHook = std::function<void(const CampaignResult& result)>;

  static constexpr std::string_view UpdateUserDataEvent = "CampaignStepRenderer.UpdateUserDataEvent";
  static constexpr float StepCompletePopupDelay = 2.0f;

  void Initialize(IGameRoot* root) override { _root = root; }
  void Reset() override {}
  void UpdateFromGSResponce(const BrelloqDraskel::Data::ResultModels::SignInResultModel&) override {}
  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) override;
  void CheckMessage(const data::json::ValueRecord& data, const std::string& msgCode) override;

  // Claims one part of the quest's reward: "Money", "Gold" or "CaptainExp".
  // On success the quest is reloaded quietly (then "UpdateStateQuest") and the
  // callback gets true, no card and the part's amount; a failure gets false.
  // Any other name calls back false at once (`id` is not used).
  void TakeRewardQuest(int id, const std::string& reward, const std::shared_ptr<Models::CampaignStepInfoModel>& md,
                       TakeCallback callback);
  // The campaign step reward of the earlier campaign feature.
  void TakeReward(int step, const std::string& reward, TakeCallback callback);

  // The amount a campaign step reward reports: the last positive of Coins (at
  // least 1), Gold, Silver, Stone.
  static int CampaignAmount(const CampaignResult& result);
  static void SetCampaignGrantHook(CampaignGrantHook hook) { campaignGrant_ = std::move(hook); }

 private:
  IGameRoot* _root = nullptr;
  static inline CampaignGrantHook campaignGrant_;
};

}  // namespace Tamvire::Game::Controllers
