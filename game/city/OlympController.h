#pragma once

#include <functional>
#include <memory>

#include "data/records/RecordSupport.h"
#include "data/records/city/RatingDto.h"
#include "engine/events/LifetimeToken.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The rating olymp: holds the club's rating standing (`Model`, also its
// token wallet), the enemies offered today and the top list, and is the only
// caller of the "Rating/" requests and of the top-list request. A failed
// answer changes nothing. It raises no feature events; the page applies a
// match's result to the standing and the enemies itself. Main thread only.
class OlympController final : public IGameController, public engine::LifetimeToken {
 public:
  using RatingDto = Network::Data::ResultModels::Dtos::RatingDto;
  using RatingEnemyDto = Network::Data::ResultModels::Dtos::RatingEnemyDto;
  using RatingMatchInfoDto = Network::Data::ResultModels::Dtos::RatingMatchInfoDto;
  using RatingMatchTopListItemDto = Network::Data::ResultModels::Dtos::RatingMatchTopListItemDto;
  using Action = std::function<void()>;

  // GetOlympData's results: the load completed, or the new day has not begun yet.
  static constexpr int LoadCompleted = 1;
  static constexpr int DayNotBegun = -1;

  OlympController() = default;
  OlympController(const OlympController&) = delete;
  OlympController& operator=(const OlympController&) = delete;

  void Initialize(IGameRoot* root) override { root_ = root; }
  // Keeps the standing and both lists.
  void Reset() override {}

  std::shared_ptr<RatingDto> Model;
  Network::Data::SharedList<RatingEnemyDto> Enemies;
  Network::Data::SharedList<RatingMatchTopListItemDto> Leaderboard;

  // Loads the standing in the foreground; calls back after any answer.
  void GetUserInfoOnly(Action callback);
  // The full load: standing, enemies, top list, one after the other, each
  // after the former's answer whatever it was. Not after the day's end: in
  // the background under the fixed preloader, which is removed at the end.
  // After the day's end (`afterEnd`): in the foreground, and when the
  // standing's reset time is less than a second ahead the server has not
  // begun the new day: the callback gets -1 and nothing changes. Otherwise
  // the callback gets 1 once the top list has answered.
  void GetOlympData(bool afterEnd, std::function<void(int)> callback);
  // A paid new list of enemies; only `Enemies` changes.
  void RefreshEnemies(Action callback);
  // Buys tokens; the price is the caller's (the server prices the purchase).
  void BuyTokens(int count, int price, Action callback);
  // Plays an enemy; on success calls back with the result and reloads the
  // top list. A failed attack calls nothing back.
  void PlayMatch(const engine::Guid& id, std::function<void(const RatingMatchInfoDto&)> callback);

 private:
  void LoadTopList(std::function<void()> then);

  IGameRoot* root_ = nullptr;
};

}  // namespace Tamvire::Game::Controllers
