/*
 * Sends the club's name and logo requests and copies an accepted change into the local club. Both
 * changes follow one path: send, test the reply, update TeamInfo, raise NameLogoChangedEvent, then
 * call back. The reply may come after the controller is gone, so the lifetime watch is tested
 * before any member is read, while the callback travels inside the closure and still runs.
 */
#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/PlatformServices.h"
#include "net/rest/facade/KVServerRequests.h"
#include "data/records/shell/SetTeamDataQueryModel.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using ZRTools::EventsSystem::EventsManager;
using LeagueState = Network::Data::Enums::UserLeagueState;

std::optional<std::string> TeamController::LeaguePrefixInLeague() const {
  // The membership may be absent, and an empty prefix counts as no prefix, so callers never build
  // "[] ".
  if (!userLeague_ || userLeague_->LeaguePrefix.empty()) return std::nullopt;
  // A member holds one of the in-league roles and no state outside them; a
  // state of 0 is no membership at all.
  const auto state = static_cast<std::int32_t>(userLeague_->State);
  const auto inLeague = static_cast<std::int32_t>(LeagueState::InLeague);
  // Both tests are needed: the first refuses a state with no in-league bit, the second one that
  // mixes such a bit with another.
  if ((state & inLeague) == 0 || (state & ~inLeague) != 0) return std::nullopt;
  return userLeague_->LeaguePrefix;
}

void TeamController::ChekTeamNameAvailable(const std::string& name, ResultCallback callback) {
  if (name.empty()) {
    // Answered during the call, without a request.
    if (callback) callback(false);
    return;
  }
  ::BrelloqDraskel::Data::QueryModels::SetTeamDataQueryModel query;
  query.Name = name;
  // A check that gets no answer counts as a taken name, so the callback runs
  // even when the controller has gone in the meantime.
  KVServerRequests::CheckTeamName(query, [callback = std::move(callback)](KVServerRequests::Result<> result) {
    if (callback) callback(result.IsSuccess());
  });
}

void TeamController::ChangeName(const std::string& newName, ResultCallback callback) {
  if (newName.empty()) {
    engine::Log::Error("newName is empty!");
    if (callback) callback(false);
    return;
  }
  // The server gets the bare name; the league prefix is added only to the local copy.
  KVServerRequests::ChangeTeamName(newName, [this, watch = LifetimeWatch(), newName, callback = std::move(callback)](
                                                KVServerRequests::Result<bool> result) {
    // The watch must stay first: the && stops there when the controller is gone, so team_ is not
    // read through a dead this. A successful answer that holds false counts as a refusal.
    const bool changed = !watch.expired() && result.IsSuccess() && result.Data && team_;
    if (changed) {
      // Read when the reply arrives, so a league joined or left meanwhile is respected. Prefix
      // "ABC" and name "Lions" give "[ABC] Lions".
      const std::optional<std::string> prefix = LeaguePrefixInLeague();
      team_->TeamInfo().Name(prefix ? "[" + *prefix + "] " + newName : newName);
      EventsManager::Instance().Call(NameLogoChangedEvent);
    }
    // Stands outside the block so that refusals and a vanished controller are reported too, as
    // false.
    if (callback) callback(changed);
  });
}

void TeamController::ChangeTeamLogo(int logoId, float colorLogo, float saturationLogo, ResultCallback callback) {
  KVServerRequests::ChangeTeamLogo(
      logoId, colorLogo, saturationLogo,
      [this, watch = LifetimeWatch(), logoId, colorLogo, saturationLogo,
       callback = std::move(callback)](KVServerRequests::Result<bool> result) {
        // The same order as in ChangeName: the lifetime first, the club last.
        const bool changed = !watch.expired() && result.IsSuccess() && result.Data && team_;
        if (changed) {
          Models::TeamInfoModel& info = team_->TeamInfo();
          info.Logo(logoId);
          info.LogoColor(colorLogo);
          info.LogoSaturation(saturationLogo);
          // Raised after all three values are set, so a listener does not see a new logo with old
          // colours.
          EventsManager::Instance().Call(NameLogoChangedEvent);
          engine::PlatformServices::Analytics().TrackEvent("LogoChange", {{"LogoId", std::to_string(logoId)}});
        }
        if (callback) callback(changed);
      });
}

}  // namespace Tamvire::Game::Controllers
