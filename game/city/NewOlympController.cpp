/*
 * Loads and caches a ladder standing and its leaderboard through asynchronous requests, and
 * reports back through the callbacks it is given. Each answer arrives in a lambda wrapped in
 * WhileAlive with this controller; a success with data either replaces the cached pointer or is
 * merged into the object already held. The combined load is a chain: the leaderboard is asked for
 * only once the standing has answered. A played match also ends in a leaderboard reload, while a
 * token purchase leaves the leaderboard alone.
 */
#include "game/city/NewOlympController.h"

#include <utility>

#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "game/city/OlympRequestKeys.h"
#include "net/rest/facade/KVServerRequests.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using engine::WhileAlive;

namespace {

using StandingResult = KVServerRequests::Result<KVServerRequests::Ptr<NewOlympController::NewOlympDto>>;
using LeaderboardResult = KVServerRequests::Result<KVServerRequests::List<NewOlympController::OlympTeamDto>>;

}  // namespace

void NewOlympController::GetUserInfoOnly(Action callback) {
  KVServerRequests::NewOlympGetUserInfo(WhileAlive(*this,
                                                   [this, callback = std::move(callback)](StandingResult result) {
                                                     if (result.IsSuccess() && result.Data) Model = result.Data;
                                                     // Runs after a failure as well, so a caller must not
                                                     // take the call as proof that Model is fresh or even
                                                     // non-null.
                                                     if (callback) callback();
                                                   }),
                                        true);
}

void NewOlympController::LoadLeaderboard(std::function<void(bool)> then) {
  KVServerRequests::NewOlympGetLeaderboard(WhileAlive(*this,
                                                      [this, then = std::move(then)](LeaderboardResult result) {
                                                        // A success without data still reports true,
                                                        // although the old leaderboard stays in place.
                                                        const bool ok = result.IsSuccess();
                                                        if (ok && result.Data) Leaderboard = result.Data;
                                                        if (then) then(ok);
                                                      }),
                                           true);
}

void NewOlympController::GetOlympData(std::function<void(int)> callback, bool isBackground) {
  // One busy key for the pair of requests, from the request layer's counter,
  // so two loads started together never share one.
  const int key = isBackground ? 0 : OlympRequestKeys::Next();
  // A background load keeps key 0 and announces nothing at any later stage, so that 0 never
  // reaches an event.
  if (!isBackground) OlympRequestKeys::AnnounceSent(key);
  KVServerRequests::NewOlympGetUserInfo(
      WhileAlive(*this,
                 [this, key, isBackground, callback = std::move(callback)](StandingResult result) mutable {
                   // Both tests are needed: a success without data would otherwise replace a
                   // loaded standing with null.
                   const bool standingLoaded = result.IsSuccess() && result.Data != nullptr;
                   if (standingLoaded) Model = result.Data;
                   if (!isBackground && !standingLoaded) {
                     if (result.IsSuccess()) {
                       engine::Log::Warning("NewOlympController: the ladder standing answer is empty");
                     }
                     OlympRequestKeys::AnnounceError(result);
                   }
                   // Sent even when the standing failed. The leaderboard's own outcome is ignored
                   // here: a foreground load ends in "received" or "error" by the standing alone,
                   // and in just one of them.
                   LoadLeaderboard([key, isBackground, standingLoaded, callback = std::move(callback)](bool) {
                     if (!isBackground && standingLoaded) OlympRequestKeys::AnnounceReceived(key);
                     if (callback) callback(1);
                   });
                 }),
      true);
}

void NewOlympController::BuyTokens(int count, int /*price*/, Action callback) {
  KVServerRequests::NewOlympBuyTokens(count, WhileAlive(*this, [this, callback = std::move(callback)](StandingResult result) {
                                        if (!result.IsSuccess() || !result.Data) return;
                                        // Merging into the held object keeps the pointer unchanged
                                        // for anyone who has a copy of it.
                                        if (Model) {
                                          Model->ParseTokens(*result.Data);
                                        } else {
                                          Model = result.Data;
                                        }
                                        if (callback) callback();
                                      }));
}

void NewOlympController::PlayMatch(std::function<void(const MatchResult&)> callback) {
  KVServerRequests::NewOlympAttack(WhileAlive(*this, [this, callback = std::move(callback)](MatchResult result) {
    if (!result.IsSuccess()) return;
    if (result.Data && result.Data->UserOlympInfo) {
      if (Model) {
        Model->Parse(*result.Data->UserOlympInfo);
      } else {
        Model = result.Data->UserOlympInfo;
      }
    }
    // Model is already up to date here, so the callback may read it. The result's Data can still
    // be null and has to be checked there.
    if (callback) callback(result);
    LoadLeaderboard({});
  }));
}

}  // namespace Tamvire::Game::Controllers
