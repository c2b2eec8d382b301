/*
 * Fetches the club's details, tokens and energy and merges the replies into the local club.
 * LoadTeamInfo answers from currentTeamInfo_ while it is fresh; otherwise the reply goes through
 * ApplyTeamDetails, which fills the cache, the club and the EPSController before it raises events.
 * The smaller refreshes write only their own fields. Every reply handler tests the lifetime watch
 * first and, unlike the name and logo changes, drops its callback when the controller is gone.
 */
#include <algorithm>
#include <utility>

#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "data/records/team/SoloTokensInfo.h"
#include "shell/controllers/IGameRoot.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"

// The team-details cache and the token and energy refreshes.

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using ZRTools::EventsSystem::EventsManager;

void TeamController::LoadTeamInfo(TeamInfoCallback callback, bool, bool, bool isUpdateImmediate, bool fromLoad,
                                  bool isBackground) {
  // Needs both a fresh flag and a cached record, so until the first reply arrives each call sends
  // its own request.
  if (!needUpdateTeamInfo_ && currentTeamInfo_ && !isUpdateImmediate) {
    if (callback) callback(currentTeamInfo_);
    return;
  }
  // Cleared before sending, not in the reply: a coin or fan change during the request sets it
  // again, and clearing it later would lose that mark.
  needUpdateTeamInfo_ = false;
  KVServerRequests::GetSelfTeamInfo(
      [this, watch = LifetimeWatch(), callback = std::move(callback),
       fromLoad](KVServerRequests::Result<KVServerRequests::Ptr<TeamDto>> result) mutable {
        if (watch.expired()) return;
        if (result.IsSuccess() && result.Data) {
          // A success ends the series of failures, so the next one starts again from the shortest
          // pause.
          nextRetryPause_ = kFirstRetryPauseSeconds;
          ApplyTeamDetails(*result.Data);
          if (callback) callback(currentTeamInfo_);
          return;
        }
        // A successful reply without a club is logged here and then handled like a failure.
        if (result.IsSuccess()) engine::Log::Warning("TeamController.LoadTeamInfo: the reply holds no club");
        // Without fromLoad a failed load ends here and the callback does not run, so a caller must
        // not wait for it.
        if (fromLoad) RetryTeamInfo(std::move(callback));
      },
      isBackground);
}

void TeamController::RetryTeamInfo(TeamInfoCallback callback) {
  const float pause = nextRetryPause_;
  // Doubled for the next failure after this pause was taken: 1, 2, 4, 8, then 10 seconds from
  // there on.
  nextRetryPause_ = std::min(nextRetryPause_ * 2, kLongestRetryPauseSeconds);
  engine::Log::Warning("TeamController.LoadTeamInfo: the club did not arrive; asking again in {} s", pause);
  engine::Timers::After(
      pause, WhileAlive([this, callback = std::move(callback)]() mutable {
        // Passes fromLoad again so that a further failure keeps the series going. The update is
        // not forced, so details that another load brought during the pause can answer it without
        // a request.
        LoadTeamInfo(std::move(callback), true, true, false, true, false);
      }),
      engine::TimeKind::Unscaled);
}

void TeamController::ApplyTeamDetails(const TeamDto& reply) {
  // A new record replaces the old one, so whoever still holds the earlier pointer keeps unchanged
  // details.
  currentTeamInfo_ = std::make_shared<TeamDetailsDataModel>(reply);
  if (team_) {
    Models::TeamInfoModel& info = team_->TeamInfo();
    UserDataModel& view = *info.UserInfo();
    info.Name(reply.Name);
    // The logo fields and token counts are optional in the reply; an absent one leaves the club's
    // value as it is.
    if (reply.LogoId) info.Logo(*reply.LogoId);
    if (reply.LogoColor) info.LogoColor(*reply.LogoColor);
    if (reply.LogoSaturation) info.LogoSaturation(*reply.LogoSaturation);
    info.ActivePreset(reply.ActivePreset);
    if (reply.CurrentSingleModeTokens) view.CurrentSingleModeTokens = *reply.CurrentSingleModeTokens;
    if (reply.CurrentSingleModeTokensPayed) view.CurrentSingleModeTokensPayed = *reply.CurrentSingleModeTokensPayed;
    if (reply.MatchesQueueTokens) view.MatchesQueueTokens = reply.MatchesQueueTokens;
    if (reply.MatchesQueueTokensPassed) view.MatchesQueueTokensPassed = reply.MatchesQueueTokensPassed;
    if (reply.TournamentsQueueTokens) view.TournamentsQueueTokens = reply.TournamentsQueueTokens;
    if (reply.TournamentsQueueTokensPassed) view.TournamentsQueueTokensPassed = reply.TournamentsQueueTokensPassed;
    // Copied without a test, unlike the counts above, so the reply's value replaces the old time
    // in any case.
    view.SingleModeNextTokenTime = reply.SingleModeNextTokenTime;
  } else {
    engine::Log::Warning("TeamController.LoadTeamInfo: no club yet; only the details are kept");
  }
  // The root is null until Initialize. The cards are parsed even when there is no club yet.
  if (EPSController* eps = root_ != nullptr ? root_->GetController<EPSController>() : nullptr) {
    eps->ParseTeamInfo(reply);
  }
  // Raised last, when the details, the club and the cards all hold the new state, and still before
  // LoadTeamInfo's callback.
  EventsManager::Instance().Call(PowersChangedEvent);
  EventsManager::Instance().Call(StatsChangedEvent);
}

void TeamController::LoadQueueInfo(Callback callback) {
  KVServerRequests::GetQueueInfo([this, watch = LifetimeWatch(), callback = std::move(callback)](
                                     KVServerRequests::Result<KVServerRequests::Ptr<TeamDto>> result) {
    // A failure ends silently: no retry and no callback.
    if (watch.expired() || !result.IsSuccess() || !result.Data) return;
    // Without a view record the tokens are not kept, but the callback still runs.
    if (UserDataModel* view = View()) {
      const TeamDto& reply = *result.Data;
      if (reply.MatchesQueueTokens) view->MatchesQueueTokens = reply.MatchesQueueTokens;
      if (reply.MatchesQueueTokensPassed) view->MatchesQueueTokensPassed = reply.MatchesQueueTokensPassed;
      if (reply.TournamentsQueueTokens) view->TournamentsQueueTokens = reply.TournamentsQueueTokens;
      if (reply.TournamentsQueueTokensPassed) view->TournamentsQueueTokensPassed = reply.TournamentsQueueTokensPassed;
    }
    if (callback) callback();
  });
}

void TeamController::GetSingleModeTokens(Callback callback) {
  using SoloTokensInfo = Network::Data::ResultModels::Dtos::SoloTokensInfo;
  KVServerRequests::GetSingleTokensInfo([this, watch = LifetimeWatch(), callback = std::move(callback)](
                                            KVServerRequests::Result<KVServerRequests::Ptr<SoloTokensInfo>> result) {
    if (watch.expired() || !result.IsSuccess() || !result.Data) return;
    if (UserDataModel* view = View()) {
      const SoloTokensInfo& reply = *result.Data;
      if (reply.CurrentSingleModeTokens) view->CurrentSingleModeTokens = *reply.CurrentSingleModeTokens;
      if (reply.CurrentSingleModeTokensPayed) view->CurrentSingleModeTokensPayed = *reply.CurrentSingleModeTokensPayed;
      // Taken over with every successful reply, even when the counts are absent.
      view->SingleModeNextTokenTime = reply.SingleModeNextTokenTime;
    }
    if (callback) callback();
  });
}

void TeamController::UpdateEnergy(int energyCost, Callback callback) {
  // No club counts as 0 energy, which leads to a request for any cost of 0 or more.
  const int energy = team_ ? team_->energy() : 0;
  // Full energy or more than the cost needs no request. With 40 energy a cost of 30 calls back at
  // once, while 40 asks the server, because the test is strict; a cost of 0 asks unless the energy
  // is full.
  if (energy == MaxEnergy || (energyCost != 0 && energyCost < energy)) {
    if (callback) callback();
    return;
  }
  KVServerRequests::UpdateEnergyList(
      [this, watch = LifetimeWatch(), callback = std::move(callback)](KVServerRequests::Result<int> result) {
        if (watch.expired() || !result.IsSuccess()) return;
        // Stores the value and raises the energy event before the callback, so the callback can
        // check the price against the new energy.
        UpdateEnergyValue(result.Data);
        if (callback) callback();
      });
}

}  // namespace Tamvire::Game::Controllers
