#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "data/records/competitions/LeagueDto.h"
#include "data/records/competitions/UserLeagueDto.h"
#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// Stands in for the controller of user leagues until that feature is built.
// The operations on another club are recorded and never answered.
class LeagueController final : public ControllerStandIn, public StandInResponceHandler<LeagueController> {
 public:
  using Callback = std::function<void()>;
  using AttackCallback = std::function<void(bool)>;

  LeagueController() : ControllerStandIn("LeagueController") {}

  // The signed-in user's membership: the one set last, else the sign-in's.
  std::shared_ptr<::UserLeagueDto> UserLeague() const {
    if (userLeague_) return userLeague_;
    return LastSignInResult() ? LastSignInResult()->UserLeague : nullptr;
  }
  void UserLeague(std::shared_ptr<::UserLeagueDto> value) { userLeague_ = std::move(value); }
  // The signed-in user's league with the invites it has sent, once read.
  const std::shared_ptr<Network::Data::DataModels::LeagueDto>& League() const { return league_; }
  void League(std::shared_ptr<Network::Data::DataModels::LeagueDto> value) { league_ = std::move(value); }

  void GetLeague(Callback callback) { Record("GetLeague", {}, std::move(callback)); }
  void InviteUser(const engine::Guid& userId, Callback callback) { Record("InviteUser", userId, std::move(callback)); }
  void ExcludeFromLeague(const engine::Guid& userId, Callback callback) {
    Record("ExcludeFromLeague", userId, std::move(callback));
  }
  void Attack(const engine::Guid& enemyId, AttackCallback callback) { Record("Attack", enemyId, std::move(callback)); }

 private:
  std::shared_ptr<::UserLeagueDto> userLeague_;
  std::shared_ptr<Network::Data::DataModels::LeagueDto> league_;
};

}  // namespace Tamvire::Game::Controllers
