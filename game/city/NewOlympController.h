#pragma once

#include <functional>
#include <memory>

#include "data/records/RecordSupport.h"
#include "data/records/city/NewOlympDto.h"
#include "engine/events/LifetimeToken.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The olymp bot ladder: holds the club's standing in the ladder (`Model`,
// which is also its token wallet) and the ladder's leaderboard, and is the
// only caller of the four "Olymp/" requests. A failed answer changes
// nothing. It raises no feature events; the screens redraw from the
// callbacks they pass. Main thread only.
class NewOlympController final : public IGameController, public engine::LifetimeToken {
 public:
  using NewOlympDto = Network::Data::ResultModels::Dtos::NewOlympDto;
  using OlympTeamDto = Network::Data::ResultModels::Dtos::OlympTeamDto;
  using OlympMatchInfoDto = Network::Data::ResultModels::Dtos::OlympMatchInfoDto;
  using MatchResult = Network::HttpRequestResult<std::shared_ptr<OlympMatchInfoDto>>;
  using Action = std::function<void()>;

  NewOlympController() = default;
  NewOlympController(const NewOlympController&) = delete;
  NewOlympController& operator=(const NewOlympController&) = delete;

  void Initialize(IGameRoot* root) override { root_ = root; }
  // Keeps the standing and the leaderboard.
  void Reset() override {}

  // The club's standing; null until the first successful load.
  std::shared_ptr<NewOlympDto> Model;
  // The leaderboard by bots beaten; null until the first successful load.
  Network::Data::SharedList<OlympTeamDto> Leaderboard;

  // Loads the standing alone, in the background.
  void GetUserInfoOnly(Action callback);
  // Loads the standing, then the leaderboard; calls back with 1 once the
  // leaderboard has answered, whatever the answers were. In the foreground
  // the pair is one busy bracket: "serverRequestSended" before the first
  // request and "serverResponceRecieved" with the same key after the
  // leaderboard's answer when the standing was loaded, else
  // "serverResponceError" with the standing's errors.
  void GetOlympData(std::function<void(int)> callback, bool isBackground);
  // Buys tokens; the price is the caller's (the server prices the purchase).
  // The answer's token fields are merged into the standing.
  void BuyTokens(int count, int price, Action callback);
  // Plays the next bot. On success the answer's standing is merged, the
  // callback gets the whole result and the leaderboard is reloaded; a
  // failed attack calls nothing back.
  void PlayMatch(std::function<void(const MatchResult&)> callback);

 private:
  void LoadLeaderboard(std::function<void(bool)> then);

  IGameRoot* root_ = nullptr;
};

}  // namespace Tamvire::Game::Controllers
