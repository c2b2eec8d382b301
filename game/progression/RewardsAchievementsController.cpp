/*
 * Keeps the reward inbox, its count and the achievement list in line with the server, and carries
 * out the taking of rewards and promo codes. Requests are answered later through callbacks tied to
 * the controller's lifetime; an answer updates the stored state first and then tells the caller.
 * Rewards are shared objects matched by id, so a refresh can update one in place while a screen
 * holds it. A loaded flag lets repeated loads skip the server until a pushed message clears it.
 * Initialize hooks the controller to the realtime hub, and the destructor unhooks it.
 */
#include "game/progression/RewardsAchievementsController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/json/EnumTable.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/FormatArg.h"
#include "game/progression/TutorialProgress.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using Network::Data::ResultModels::Dtos::TutorialStepType;
using ZRTools::EventsSystem::EventsManager;

namespace {

constexpr std::string_view kCloseButton = "game.common.closebutton";

struct PromoAlert {
  std::string_view message;
  std::string_view title;
};
// Maps the server's error codes to alert titles. Two codes share a title, and a code not listed
// here raises no alert.
constexpr std::array<PromoAlert, 4> kPromoAlerts{{
    {"user_not_found", "jqw.shop.promoCode.notValid"},
    {"expired", "jqw.shop.promoCode.notValid"},
    {"already_used", "jqw.shop.promoCodes.alreadyUsed"},
    {"for_new", "jqw.shop.promoCodes.onlyNewbie"},
}};

// The records of a result list, each as its own shared record (the pack's form).
template <class T>
auto SharedCopy(const std::vector<T>& records) {
  // Each record is copied into its own allocation, so the list stays valid after the server's
  // result is gone.
  auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
  list->reserve(records.size());
  for (const T& record : records) list->push_back(std::make_shared<T>(record));
  return list;
}

std::string Upper(std::string text) {
  for (char& c : text) {
    // Only a to z are changed, whatever the system locale; other bytes, digits and underscores
    // included, pass through.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

RewardsAchievementsController::RewardsAchievementsController() {
  using A = AchievementTypeEnum;
  // The numbers are display ranks, lowest first. RankOf derives the rank of unlisted types from
  // the size of this map, so the ranks should stay a run from 1 without gaps.
  _orderOfAchievements = {{A::MatchPlay, 1},       {A::CupPlay, 2}, {A::Activities, 3},
                          {A::RatingMatchPlay, 4}, {A::MatchWin, 5}, {A::CupWin, 6},
                          {A::RatingMatchWin, 7},  {A::Packs, 8},   {A::Rating85Plus, 9}};
}

RewardsAchievementsController::~RewardsAchievementsController() {
  // Nothing was subscribed unless Initialize ran. The delegates are built from the same object and
  // methods as those added there, which is how the hub can match them.
  if (!_isInitialised) return;
  auto& hub = WSChat::Instance();
  hub.OnRewardsCountMessageReceived.Remove(
      engine::MakeDelegate(this, &RewardsAchievementsController::OnRewardsCountMessageReceived));
  hub.OnAchievementReachedMessage.Remove(
      engine::MakeDelegate(this, &RewardsAchievementsController::OnAchievementReachedMessage));
}

void RewardsAchievementsController::Initialize(IGameRoot* root) {
  _root = root;
  _rewards.clear();
  _achievements.clear();
  // A repeated Initialize empties the lists above but must not subscribe to the hub a second time.
  if (_isInitialised) return;
  _isInitialised = true;
  auto& hub = WSChat::Instance();
  hub.OnRewardsCountMessageReceived.Add(
      engine::MakeDelegate(this, &RewardsAchievementsController::OnRewardsCountMessageReceived));
  hub.OnAchievementReachedMessage.Add(
      engine::MakeDelegate(this, &RewardsAchievementsController::OnAchievementReachedMessage));
}

void RewardsAchievementsController::UpdateFromGSResponce(
    const BrelloqDraskel::Data::ResultModels::SignInResultModel& result) {
  // Sign-in brings only the number of rewards; the rewards themselves are fetched by LoadRewards.
  UpdateRewardCount(result.RewardsCount);
}

bool RewardsAchievementsController::CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) {
  // Besides the two named types, a message of any type is accepted when its payload has a
  // "RewardsData" entry.
  return msgType == "REWARD_ADDED_MSG" || msgType == "USER_ACHIEVEMENT_EARNED" || data.ContainsKey("RewardsData");
}

void RewardsAchievementsController::UpdateRewardCount(int count) {
  // Stored before the event goes out, so a listener that reads the count gets the new one.
  _rewardsCount = count;
  EventsManager::Instance().Call(RewardsCountChanged);
}

void RewardsAchievementsController::LoadRewards(Callback callback, bool forceLoad, bool onlyCount) {
  // `onlyCount` matters only when a request is made. With the list already loaded and no force,
  // the callback runs at once, before this method returns; otherwise it runs when the answer
  // arrives.
  if (!_rewardsLoaded || forceLoad) {
    LoadInternalRewards(std::move(callback), onlyCount);
    return;
  }
  if (callback) callback();
}

void RewardsAchievementsController::LoadInternalRewards(Callback callback, bool onlyCount) {
  if (onlyCount) {
    using CountResult = KVServerRequests::Result<std::optional<int>>;
    KVServerRequests::GetRewardsCount(WhileAlive([this, callback = std::move(callback)](CountResult result) {
      // A failed request ends here without the callback, so a caller shouldn't hold a busy state
      // that only the callback clears.
      if (!result.IsSuccess()) return;
      // A good reply without a number counts as 0. The loaded flag stays as it was, because a
      // count says nothing about the list.
      UpdateRewardCount(result.Data.value_or(0));
      if (callback) callback();
    }));
    return;
  }
  using ListResult = KVServerRequests::Result<KVServerRequests::List<UserRewardDataModel>>;
  KVServerRequests::GetRewardsList(WhileAlive([this, callback = std::move(callback)](ListResult result) {
    if (!result.IsSuccess()) return;
    // A good reply without a list is treated as an empty one.
    MergeRewards(result.Data ? *result.Data : std::vector<UserRewardDataModel>{});
    _rewardsLoaded = true;
    if (callback) callback();
  }));
}

// Adds to and updates the inbox but never removes: holding A and B and receiving B and C leaves A,
// B and C. Rewards leave the list elsewhere, when they are taken or when a failed take rebuilds
// it.
void RewardsAchievementsController::MergeRewards(const std::vector<UserRewardDataModel>& records) {
  for (const UserRewardDataModel& record : records) {
    // Matching by id and parsing in place keeps the object's address, so a screen holding the
    // reward sees the fresh values.
    auto known = std::find_if(_rewards.begin(), _rewards.end(),
                              [&record](const auto& reward) { return reward->Id() == record.Id; });
    if (known != _rewards.end()) {
      (*known)->Parse(record);
    } else {
      _rewards.push_back(std::make_shared<RewardModel>(record));
    }
  }
  UpdateRewardCount();
}

// Returns the first match in list order when several rewards share a type, and null when there is
// none.
std::shared_ptr<Models::RewardModel> RewardsAchievementsController::GetReward(RewardTypeEnum type) const {
  for (const auto& reward : _rewards) {
    if (reward->Type() == type) return reward;
  }
  return nullptr;
}

int RewardsAchievementsController::RankOf(AchievementTypeEnum type) const {
  const auto found = _orderOfAchievements.find(type);
  // Unlisted types share the rank after the last one: with nine entries that is 10, so they sort
  // behind all listed types.
  return found != _orderOfAchievements.end() ? found->second : static_cast<int>(_orderOfAchievements.size()) + 1;
}

void RewardsAchievementsController::LoadAchievements(Callback callback, bool background) {
  using AchievementsResult = KVServerRequests::Result<KVServerRequests::List<AchievementResultModel>>;
  KVServerRequests::GetAchievementsList(
      background, WhileAlive([this, callback = std::move(callback)](AchievementsResult result) {
        // On failure the earlier achievements stay and the callback isn't run.
        if (!result.IsSuccess()) return;
        SetAchievements(result.Data ? *result.Data : std::vector<AchievementResultModel>{});
        if (callback) callback();
      }));
}

void RewardsAchievementsController::SetAchievements(const std::vector<AchievementResultModel>& records) {
  // Pointers are sorted instead of the records to spare copies; they stay valid because `records`
  // outlives this call.
  std::vector<const AchievementResultModel*> sorted;
  sorted.reserve(records.size());
  for (const auto& record : records) sorted.push_back(&record);
  // The sort must be stable so that types of equal rank, such as two unlisted ones, keep the
  // server's order. MatchWin, an unlisted type and MatchPlay have ranks 5, 10 and 1 and come out
  // as MatchPlay, MatchWin and the unlisted type.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [this](const auto* a, const auto* b) { return RankOf(a->Type) < RankOf(b->Type); });
  // The models are built anew, not updated, so pointers taken before this call keep the old
  // values.
  _achievements.clear();
  for (const auto* record : sorted) _achievements.push_back(std::make_shared<AchievementModel>(*record));
}

// Takes one reward on the server and changes the inbox only once the answer is in. The callback
// gets false for a missing model or a refused take and true after the reward has left the list.
void RewardsAchievementsController::GainReward(const std::shared_ptr<RewardModel>& model, engine::Rect fromTr,
                                               std::function<void(bool)> callback) {
  if (!model) {
    engine::Log::Warning("RewardsAchievementsController.GainReward: no reward to take");
    if (callback) callback(false);
    return;
  }
  using TakeResult = KVServerRequests::Result<KVServerRequests::Ptr<TakedRewardResultModel>>;
  // The lambda holds its own shared pointer to the model, so the reward outlives any change to the
  // list while the request runs.
  KVServerRequests::TakeRewards(
      model->Id(), WhileAlive([this, model, fromTr, callback = std::move(callback)](TakeResult result) {
        if (!result.IsSuccess()) {
          // The reward stays ungained; the inbox is read again so rewards
          // taken elsewhere leave it.
          if (callback) callback(false);
          using ListResult = KVServerRequests::Result<KVServerRequests::List<UserRewardDataModel>>;
          // This second request starts after the callback has run with false, so the callback
          // still sees the old list.
          KVServerRequests::GetRewardsList(WhileAlive([this](ListResult list) {
            if (!list.IsSuccess()) return;
            std::vector<std::shared_ptr<RewardModel>> kept;
            // The swap empties the inbox and keeps the old objects at hand. The list is then
            // rebuilt in the server's order, reusing objects with a known id. Unlike MergeRewards
            // this drops what the server no longer lists: A and B answered by B and C become B and
            // C.
            std::swap(kept, _rewards);
            for (const auto& record : list.Data ? *list.Data : std::vector<UserRewardDataModel>{}) {
              auto known = std::find_if(kept.begin(), kept.end(),
                                        [&record](const auto& reward) { return reward->Id() == record.Id; });
              if (known != kept.end()) {
                (*known)->Parse(record);
                _rewards.push_back(*known);
              } else {
                _rewards.push_back(std::make_shared<RewardModel>(record));
              }
            }
            // The full list has just arrived, so the next LoadRewards without force needs no
            // request.
            _rewardsLoaded = true;
            UpdateRewardCount();
          }));
          return;
        }
        // std::erase compares shared pointers, so this removes that very object, not another one
        // with an equal id. Removal and the taken mark come before the count update and the
        // callback, so both work on the finished state.
        std::erase(_rewards, model);
        model->IsGained = true;
        UpdateRewardCount();
        if (callback) callback(true);
        // A take can succeed without data; the reward then counts as taken and no players are
        // shown.
        if (result.Data) AddRewardsToUI(*result.Data, fromTr);
        Analytics::AnalyticsManager::Reward(data::json::EnumToString(model->Type()));
        TutorialProgress::AddProgress(TutorialStepType::CollectReward);
      }));
}

// Takes the whole inbox with one request and hands the caller the combined contents. A failure
// leaves the inbox untouched and runs `onFailed` instead of `callback`.
void RewardsAchievementsController::GainAllRewards(std::function<void(RewardData)> callback, engine::Rect fromTr,
                                                   Callback onFailed) {
  using TakeResult = KVServerRequests::Result<KVServerRequests::Ptr<TakedRewardResultModel>>;
  KVServerRequests::TakeRewards(
      engine::Guid::Empty(),
      WhileAlive([this, fromTr, callback = std::move(callback), onFailed = std::move(onFailed)](TakeResult result) {
        if (!result.IsSuccess()) {
          if (onFailed) onFailed();
          return;
        }
        // A success without data becomes an empty grant, so the callback still runs, with default
        // contents.
        const TakedRewardResultModel granted = result.Data ? *result.Data : TakedRewardResultModel{};
        // Marked before the list is cleared, because rows may still hold these objects and can
        // then tell that they were taken.
        for (const auto& reward : _rewards) reward->IsGained = true;
        _rewards.clear();
        UpdateRewardCount();
        if (callback) callback(Models::RewardDataOf(granted));
        AddRewardsToUI(granted, fromTr);
        TutorialProgress::AddProgress(TutorialStepType::CollectReward);
      }));
}

void RewardsAchievementsController::AddRewardsToUI(const TakedRewardResultModel& result, engine::Rect fromTr) {
  // Only granted players need showing here. Contracts travel along in their pack, so a result with
  // contracts but no players ends here.
  if (!result.Players || result.Players->empty()) return;
  auto pack = std::make_shared<PackDto>();
  pack->Players = SharedCopy(*result.Players);
  if (result.Contracts) pack->Contracts = SharedCopy(*result.Contracts);
  // The handler is optional. Without one the players are only logged as not shown; the take itself
  // is already done.
  if (!grantedPlayers_) {
    engine::Log::Warning("RewardsAchievementsController.AddRewardsToUI: {} granted players and nowhere to show them",
                         pack->Players->size());
    return;
  }
  // The pack is handed over and not kept here.
  grantedPlayers_(std::move(pack), fromTr);
}

std::string_view RewardsAchievementsController::PromoAlertTitle(std::string_view message) {
  // The match is exact and case-sensitive. The returned title points into the constant table, so
  // it stays valid; an empty one means the code has no alert.
  for (const PromoAlert& alert : kPromoAlerts) {
    if (alert.message == message) return alert.title;
  }
  return {};
}

void RewardsAchievementsController::ActivateCode(const std::string& code, Callback callback) {
  using PromoResult = KVServerRequests::Result<>;
  KVServerRequests::ActivatePromocode(code, WhileAlive([callback = std::move(callback)](PromoResult result) {
    const auto& errors = result.ErrorMessages();
    const auto general = errors.find("");
    // The entry can exist with an empty list, and front() on that would be undefined.
    if (general != errors.end() && !general->second.empty()) {
      const std::string_view title = PromoAlertTitle(general->second.front());
      auto* popups = Popups::PopupsManager::Instance();
      // "expired" finds a title and shows the alert; an unlisted code gives an empty title and
      // shows nothing.
      if (!title.empty() && popups != nullptr) {
        if (auto* popup = popups->AddPopup(PopupType::AlertPopup, true, true, false)) {
          popup->HideButtons(true, false).SetTitle(title).SetButtonLabels({}, kCloseButton);
        }
      }
    }
    // Independent of the alert above: the callback runs only for a successful activation.
    if (result.IsSuccess() && callback) callback();
  }));
}

void RewardsAchievementsController::GetAdsReward(const Callback& callback) {
  engine::Log::Error("todo: fix this");
  if (callback) callback();
}

// The pushed number isn't used. The message only marks the list as out of date, so the next
// LoadRewards asks the server even without force.
void RewardsAchievementsController::OnRewardsCountMessageReceived(int) { _rewardsLoaded = false; }

void RewardsAchievementsController::OnAchievementReachedMessage(std::shared_ptr<AchievementResultModel> record) {
  if (!record) return;
  // The shared record is captured by value so that it lives until the timer fires. Unscaled time
  // keeps the delay the same when game time is slowed or paused.
  engine::Timers::After(
      AchievementPopupDelay, WhileAlive([this, record] { ShowAchievementPopup(*record); }),
      engine::TimeKind::Unscaled);
}

void RewardsAchievementsController::ShowAchievementPopup(const AchievementResultModel& record) {
  auto* popups = Popups::PopupsManager::Instance();
  // Checked when the delay is over, not when the message came; without a manager the popup is
  // skipped.
  if (popups == nullptr) return;
  // The text key is built from the type's name, so MatchPlay looks up "achievement_MATCHPLAY". A
  // new achievement type needs a text under such a key.
  const std::string key = "achievement_" + Upper(data::json::EnumToString(record.Type));
  // An absent target still fills the slot with an empty argument, so the text always gets exactly
  // one.
  const engine::FormatArg target = record.TargetValue ? engine::FormatArg(*record.TargetValue) : engine::FormatArg();
  const std::string title =
      ZRTools::Localization::LocaleManager::Instance().GetText(key, std::span<const engine::FormatArg>(&target, 1));
  if (auto* popup = popups->AddPopup(PopupType::AchievementEarnedPopup, true, true, false)) {
    popup->SetTitle(title, false).SetCallbacks([] {
      // The navigator is looked up when the callback runs, since it may not be the same, or may be
      // absent, by then.
      if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Rewards);
    });
  }
}

}  // namespace Tamvire::Game::Controllers
