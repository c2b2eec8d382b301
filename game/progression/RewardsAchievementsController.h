#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/records/PackDto.h"
#include "data/records/progression/AchievementResultModel.h"
#include "data/records/progression/TakedRewardResultModel.h"
#include "data/records/progression/UserRewardDataModel.h"
#include "engine/events/LifetimeToken.h"
#include "engine/events/WhileAlive.h"
#include "engine/ui/Rect.h"
#include "game/progression/RewardModel.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The rewards inbox and the achievements: keeps the local copy of the inbox
// and its count, takes one reward or all of them on the server, hands granted
// players to the squad and the reveal, activates reward promo codes and
// reacts to the hub's count and achievement messages. Main thread only.
class RewardsAchievementsController final : public IGameController,
                                            public ICheckMessages,
                                            public IGSResponceHandler,
                                            public engine::LifetimeToken {
 public:
  using RewardModel = Models::RewardModel;
  using AchievementModel = Models::AchievementModel;
  using RewardData = Models::RewardData;
  using RewardTypeEnum = BrelloqDraskel::Data::Enums::RewardTypeEnum;
  using AchievementTypeEnum = BrelloqDraskel::Data::Enums::AchievementTypeEnum;
  using UserRewardDataModel = BrelloqDraskel::Data::DataModels::UserRewardDataModel;
  using TakedRewardResultModel = BrelloqDraskel::Data::ResultModels::TakedRewardResultModel;
  using AchievementResultModel = BrelloqDraskel::Data::ResultModels::AchievementResultModel;
  using PackDto = Network::Data::ResultModels::Dtos::PackDto;
  using Callback = std::function<void()>;
  // What a take of granted players does beyond the inbox: merge them into the
  // squad and open the reveal from `from`. Installed by the screens.
  using GrantedPlayersHook = std::function<void(std::shared_ptr<PackDto> pack, engine::Rect from)>;

  static constexpr std::string_view RewardsCountChanged = "RewardsAchievementsController.rewardsCountChanged";
  static constexpr std::string_view RewardAdded = "RewardsAchievementsController.addRewardEvent";
  static constexpr std::string_view DailyBonusAdded = "RewardsAchievementsController.dailyBonusAddedEvent";
  static constexpr std::string_view AchievementEarnedEvt = "AchievementEarnedEvt";
  // The id that takes every reward at once.
  static constexpr std::string_view TakeAllId = "00000000-0000-0000-0000-000000000000";
  // The wait between the hub's achievement message and its popup (unscaled).
  static constexpr float AchievementPopupDelay = 1.5f;

  RewardsAchievementsController();
  ~RewardsAchievementsController() override;

  void Initialize(IGameRoot* root) override;
  void Reset() override { _rewardsLoaded = false; }
  void UpdateFromGSResponce(const BrelloqDraskel::Data::ResultModels::SignInResultModel& result) override;
  // The older journal codes of rewards and achievements are claimed and dropped.
  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) override;
  void CheckMessage(const data::json::ValueRecord&, const std::string&) override {}

  static void SetGrantedPlayersHook(GrantedPlayersHook hook) { grantedPlayers_ = std::move(hook); }

  int RewardsCount() const { return _rewardsCount; }
  void SetRewardsCount(int count) { _rewardsCount = count; }
  // Sets the count and raises RewardsCountChanged; without an argument the
  // count is the local inbox's size.
  void UpdateRewardCount(int count);
  void UpdateRewardCount() { UpdateRewardCount(static_cast<int>(_rewards.size())); }

  // Loads the inbox (or only its count) unless it is current and no reload is
  // forced; then the callback runs. A failed load runs nothing.
  void LoadRewards(Callback callback, bool forceLoad, bool onlyCount);
  void LoadInternalRewards(Callback callback, bool onlyCount);
  // Merges a loaded inbox by id: known rewards are parsed again in place, new
  // ones appended, rewards the answer leaves out stay.
  void MergeRewards(const std::vector<UserRewardDataModel>& records);

  const std::vector<std::shared_ptr<RewardModel>>& RewardsList() const { return _rewards; }
  const std::vector<std::shared_ptr<AchievementModel>>& Achievements() const { return _achievements; }
  bool RewardsLoaded() const { return _rewardsLoaded; }
  // The first reward of the type in the inbox, or null.
  std::shared_ptr<RewardModel> GetReward(RewardTypeEnum type) const;

  // Loads the achievements, sorted by the fixed rank of their type (equal
  // ranks keep the server's order); `background` keeps the screen free.
  void LoadAchievements(Callback callback, bool background = false);
  void SetAchievements(const std::vector<AchievementResultModel>& records);
  // The display rank of a type; types outside the table go last.
  int RankOf(AchievementTypeEnum type) const;

  // Takes one reward. On success the reward leaves the inbox, the callback
  // gets true and granted players are shown. A failed take keeps the reward
  // (not gained, count unchanged), the callback gets false and the inbox is
  // reloaded once from the server.
  void GainReward(const std::shared_ptr<RewardModel>& model, engine::Rect fromTr, std::function<void(bool)> callback);
  // Takes every reward; on success the inbox empties and the callback gets the
  // total. A failed take-all changes nothing and runs only `onFailed`, so the
  // caller can offer the take again.
  void GainAllRewards(std::function<void(RewardData)> callback, engine::Rect fromTr, Callback onFailed = {});
  // Hands granted players (if any) to the squad and the reveal.
  void AddRewardsToUI(const TakedRewardResultModel& result, engine::Rect fromTr);

  // Activates a reward promo code; known refusals show their alert; the
  // callback runs on success.
  void ActivateCode(const std::string& code, Callback callback);
  // The alert title of a promo-code refusal, or empty for a code outside the table.
  static std::string_view PromoAlertTitle(std::string_view message);

  // The video-advert reward has no server side here: the callback runs at once.
  void GetAdsReward(const Callback& callback);
  void RemoveAdReward() {}

  // The hub's messages.
  void OnRewardsCountMessageReceived(int count);
  void OnAchievementReachedMessage(std::shared_ptr<AchievementResultModel> record);
  // The achievement popup, at once; its accept goes to the rewards page.
  void ShowAchievementPopup(const AchievementResultModel& record);

 private:
  template <class F>
  auto WhileAlive(F action) const {
    return engine::WhileAlive(*this, std::move(action));
  }

  IGameRoot* _root = nullptr;
  std::vector<std::shared_ptr<RewardModel>> _rewards;
  std::vector<std::shared_ptr<AchievementModel>> _achievements;
  int _rewardsCount = 0;
  bool _rewardsLoaded = false;
  bool _isInitialised = false;
  std::map<AchievementTypeEnum, int> _orderOfAchievements;
  static inline GrantedPlayersHook grantedPlayers_;
};

}  // namespace Tamvire::Game::Controllers
