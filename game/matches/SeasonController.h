#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/MatchRecords.h"
#include "data/records/PackDto.h"
#include "data/records/RewardRecords.h"
#include "data/records/matches/CallMatch.h"
#include "data/records/matches/MatchHistoryDto.h"
#include "data/records/matches/Season3X3TeamDto.h"
#include "data/records/matches/SeasonInfoResponse.h"
#include "data/records/matches/SeasonRecords.h"
#include "data/records/matches/SeasonTeamDto.h"
#include "engine/events/LifetimeToken.h"
#include "engine/events/WhileAlive.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/controllers/IGameController.h"
#include "shell/popups/PopupType.h"
#include "game/team/ISeasonTeamHolder.h"

namespace Tamvire::Game::Controllers {

class EPSController;
class TeamController;

// The controller of both season modes: the simple season (a ladder of bots
// played with a separate season team and paid in season coins) and the 3x3
// season (three club players in upgradable slots, tokens, a reward track,
// leaders and a history). It holds one model per mode, present while that
// mode is active, and the 3x3 slot level table; it sends the server's Season
// requests, merges their replies, turns error codes into alerts and follows
// the hub's season coins and season status messages. Replies apply when they
// arrive, so of several requests in flight the last reply wins. Main thread
// only.
class SeasonController final : public IGameController, public ISeasonTeamHolder, public engine::LifetimeToken {
 public:
  using Season3X3TeamDto = Network::Data::DataModels::Season3X3TeamDto;
  using Season3x3SlotInfo = Network::Data::DataModels::Season3x3SlotInfo;
  using SeasonInfoResponse = Network::Data::ResultModels::Dtos::SeasonInfoResponse;
  using SeasonBotResult = Network::Data::ResultModels::Dtos::SeasonBotResult;
  using SeasonMatchInfoDto = Network::Data::ResultModels::Dtos::SeasonMatchInfoDto;
  using SeasonRewardDto = Network::Data::ResultModels::Dtos::SeasonRewardDto;
  using Season3X3RatingDto = Network::Data::ResultModels::Dtos::Season3X3RatingDto;
  using PackDto = Network::Data::ResultModels::Dtos::PackDto;
  using CallMatch = Network::Data::ResultModels::Dtos::CallMatch;
  using MatchHistoryDto = Network::Data::ResultModels::Dtos::MatchHistoryDto;
  template <class T>
  using List = Network::Data::SharedList<T>;

  using Callback = std::function<void()>;
  using MatchInfoCallback = std::function<void(const std::shared_ptr<SeasonMatchInfoDto>&)>;
  using PackCallback = std::function<void(const std::shared_ptr<PackDto>&)>;
  using AttackCallback = std::function<void(bool)>;
  using RewardCallback = std::function<void(const std::shared_ptr<SeasonRewardDto>&)>;
  using LeadersCallback = std::function<void(const List<Season3X3RatingDto>&)>;
  using HistoryCallback = std::function<void(const List<MatchHistoryDto>&)>;
  using CurrentMatchCallback = std::function<void(const std::shared_ptr<CallMatch>&)>;

  static constexpr std::string_view UpdateCoinsEvent = "SeasonPage.UpdateCoins";

  // The virtual members are defined here, so the class has no key function:
  // its type information is emitted wherever it is named, and the team
  // library below can look the controller up by type without linking this one.
  SeasonController() = default;
  ~SeasonController() override { Unsubscribe(); }
  SeasonController(const SeasonController&) = delete;
  SeasonController& operator=(const SeasonController&) = delete;

  // Keeps the root; subscribes to the hub's season coins and status the first time only.
  void Initialize(IGameRoot* root) override {
    root_ = root;
    Subscribe();
  }
  // A resume after a short pause changes nothing here.
  void Reset() override {}
  // Drops the simple season model.
  void Clear();

  const std::shared_ptr<SeasonTeamDto>& ModelSimple() const override { return modelSimple_; }
  // Merges the 3x3 placeholders that a season reply from the start brought
  // before the squad was loaded.
  void SquadLoaded() override;
  const std::shared_ptr<Season3X3TeamDto>& Model3X3() const { return model3X3_; }
  // The 3x3 slot level table: none until a season reply brings a non-empty one.
  List<Season3x3SlotInfo> SlotsMeta;
  // Set after a 3x3 match ended, so the history is read again; a history
  // reply clears it.
  bool NeedUpdateMatchHistory = false;
  // The first season reply has arrived, whatever its outcome.
  bool FirstFetchDone() const { return firstFetchDone_; }

  // Every callback may be empty. `failed` runs after a failure that does not
  // run `callback` (every code but "season_not_active", which calls back), so
  // a caller waiting for the season (a page hidden while it loads) can recover.
  void GetSeasonData(bool needBots, bool needTeam, bool fromStart, bool isBkg, Callback callback,
                     Callback failed = {});
  void GetSeasonResults(bool isBkg, Callback callback);
  // The callback gets the match's reply, or none when it failed.
  void PlayMatch(int botId, MatchInfoCallback callback);
  void OpenSeasonPack(PackCallback callback, bool x10);
  void Attack(engine::Guid enemyId, AttackCallback callback);
  // Both spend gold: `callback` runs after the server agreed, `failed` after
  // it refused or did not answer, so a button locked for the request opens again.
  void BuyTokens(int count, Callback callback, Callback failed = {});
  void Upgrade3X3Slot(int slotId, Callback callback, Callback failed = {});
  void TakeReward(int rewardId, RewardCallback callback);
  // The lists, or none when the request failed.
  void GetLeaders(LeadersCallback callback);
  void GetLeadersTable(LeadersCallback callback);
  void GetHistory(HistoryCallback callback);
  // Called back only on success.
  void GetMatch(CurrentMatchCallback callback);

 private:
  using BaseResult = ::Network::BaseHttpRequestResult;

  // The reply's error code: the first one under the empty key, if any.
  static std::optional<std::string> ErrorCode(const BaseResult& result);
  static void ShowAlert(std::string_view title, bool onTop, PopupType type = PopupType::AlertPopup);
  static void NetworkAlert();
  // The shared handling of "user_not_found" and "season_not_active"; true
  // when the reply failed and its handler must stop.
  bool SeasonFailure(const BaseResult& result, const Callback& callback);
  void ApplySeasonInfo(const SeasonInfoResponse& reply, bool fromStart);
  // False when the squad is not loaded yet; the merge then waits for it.
  bool MergePlaceholders(const Season3X3TeamDto& season) const;
  void OnCoinsMessage(int coins);
  void OnStatusMessage(bool isActive);
  void RefreshStatistics() const;
  void Subscribe();
  // Runs `action` only while this controller exists.
  template <class F>
  auto WhileAlive(F action) const {
    return engine::WhileAlive(*this, std::move(action));
  }
  void Unsubscribe();

  IGameRoot* root_ = nullptr;
  std::shared_ptr<SeasonTeamDto> modelSimple_;
  std::shared_ptr<Season3X3TeamDto> model3X3_;
  // A season reply from the start came before the squad: its placeholders
  // join the squad's lists when they arrive.
  bool placeholdersWaiting_ = false;
  bool firstFetchDone_ = false;
  bool eventsSubscribed_ = false;
};

}  // namespace Tamvire::Game::Controllers
