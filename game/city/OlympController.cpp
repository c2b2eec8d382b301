/*
 * Loads a rating standing, a list of enemies and a top list, and keeps the latest successful copy
 * of each. The full load is a chain of three requests, each sent from the handler of the one
 * before, and a failed or empty answer keeps the old value without stopping the chain. Its one
 * early exit is for a standing whose reset time shows that the new day has not begun. The other
 * operations send a single request, except that a played match is followed by a fresh top list.
 */
#include "game/city/OlympController.h"

#include <cstdint>
#include <utility>

#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using engine::WhileAlive;

namespace {

using StandingResult = KVServerRequests::Result<KVServerRequests::Ptr<OlympController::RatingDto>>;
using EnemiesResult = KVServerRequests::Result<KVServerRequests::List<OlympController::RatingEnemyDto>>;
using TopListResult = KVServerRequests::Result<KVServerRequests::List<OlympController::RatingMatchTopListItemDto>>;
using MatchResult = KVServerRequests::Result<KVServerRequests::Ptr<OlympController::RatingMatchInfoDto>>;

void ShowFixedPreloader() {
  if (auto* popups = Popups::PopupsManager::Instance()) popups->ShowFixedPreloader();
}
void RemoveFixedPreloader() {
  if (auto* popups = Popups::PopupsManager::Instance()) popups->RemoveFixedPreloader();
}

}  // namespace

void OlympController::GetUserInfoOnly(Action callback) {
  KVServerRequests::OlympGetUserInfo(false, WhileAlive(*this, [this, callback = std::move(callback)](StandingResult result) {
                                       if (result.IsSuccess() && result.Data) Model = result.Data;
                                       // Called after a failure too, with Model as it was before.
                                       if (callback) callback();
                                     }));
}

void OlympController::LoadTopList(std::function<void()> then) {
  KVServerRequests::OlympGetLeaderboard(WhileAlive(*this, [this, then = std::move(then)](TopListResult result) {
    if (result.IsSuccess() && result.Data) Leaderboard = result.Data;
    if (then) then();
  }));
}

void OlympController::GetOlympData(bool afterEnd, std::function<void(int)> callback) {
  if (!afterEnd) ShowFixedPreloader();
  // Every step goes on after any answer, so the preloader is always removed
  // and the caller always hears the end of the chain.
  auto finish = [afterEnd, callback](int code) {
    // The callback comes first, so its work is done while the preloader is still up.
    if (callback) callback(code);
    if (!afterEnd) RemoveFixedPreloader();
  };
  KVServerRequests::OlympGetUserInfo(
      !afterEnd, WhileAlive(*this, [this, afterEnd, callback, finish](StandingResult result) {
        if (afterEnd && result.IsSuccess() && result.Data) {
          // A standing without a reset time has no day to wait for.
          const auto& reset = result.Data->ResetTime;
          // A reset time already past also counts as not begun. With a reset at 1000, a clock at
          // 1000 gives 0 and stops the load, while a clock at 999 gives 1 and lets it go on.
          if (reset && GameTimer::ToUnixTimeStamp(*reset) - GameTimer::TimeStamp() < 1) {
            // Leaves before Model is assigned, so the standing and both lists still belong to the
            // same load. Calling `finish` is not needed, as no preloader was shown on this path.
            if (callback) callback(DayNotBegun);
            return;
          }
        }
        if (result.IsSuccess() && result.Data) Model = result.Data;
        KVServerRequests::OlympGetList(
            false, !afterEnd, WhileAlive(*this, [this, finish](EnemiesResult enemies) {
              if (enemies.IsSuccess() && enemies.Data) Enemies = enemies.Data;
              LoadTopList([finish] { finish(LoadCompleted); });
            }));
      }));
}

void OlympController::RefreshEnemies(Action callback) {
  KVServerRequests::OlympGetList(true, false, WhileAlive(*this, [this, callback = std::move(callback)](EnemiesResult result) {
                                   // Unlike the chained loads, a failure ends here without the
                                   // callback. A success without data does call it, with the old
                                   // list still in place.
                                   if (!result.IsSuccess()) return;
                                   if (result.Data) Enemies = result.Data;
                                   if (callback) callback();
                                 }));
}

void OlympController::BuyTokens(int count, int /*price*/, Action callback) {
  KVServerRequests::OlympBuyTokens(count, WhileAlive(*this, [this, callback = std::move(callback)](StandingResult result) {
                                     if (!result.IsSuccess() || !result.Data) return;
                                     // The standing is replaced, not merged, so a pointer taken
                                     // earlier goes on showing the old balance.
                                     Model = result.Data;
                                     if (callback) callback();
                                   }));
}

void OlympController::PlayMatch(const engine::Guid& id, std::function<void(const RatingMatchInfoDto&)> callback) {
  KVServerRequests::OlympAttack(id, WhileAlive(*this, [this, callback = std::move(callback)](MatchResult result) {
                                  if (!result.IsSuccess()) return;
                                  if (!result.Data) {
                                    engine::Log::Warning("OlympController: the rating match answer is empty");
                                    return;
                                  }
                                  // The record is lent by reference and is only sure to live for
                                  // this call, so the callback copies what it wants to keep.
                                  if (callback) callback(*result.Data);
                                  // Follows the callback, which therefore still sees the top list
                                  // from before the match.
                                  LoadTopList({});
                                }));
}

}  // namespace Tamvire::Game::Controllers
