#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/records/RecordSupport.h"
#include "data/records/SignInResultModel.h"
#include "data/records/competitions/RegularCupWeekDto.h"
#include "engine/events/LifetimeToken.h"
#include "engine/types/DateTime.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The weekly regular cup: the one week object the page shows (the current or
// the previous week, see IsPrev), the end of registration that the main
// screen counts down to, and the two reward lists of the help tables. It
// wraps the four "RegularCup/" requests. Main thread only.
class RegularCupsController final : public IGameController, public engine::LifetimeToken {
 public:
  using SignInResultModel = BrelloqDraskel::Data::ResultModels::SignInResultModel;
  using RegularCupWeekDto = Network::Data::ResultModels::Dtos::RegularCupWeekDto;
  using RegularCupDto = Network::Data::ResultModels::Dtos::RegularCupDto;
  using WeekCallback = std::function<void(std::shared_ptr<RegularCupWeekDto>)>;
  using CupCallback = std::function<void(std::shared_ptr<RegularCupDto>)>;
  using RewardList = Network::Data::SharedList<int>;

  // Each reward list holds this many values; the server sends both lists as
  // one, the first list first.
  static constexpr std::size_t kRewardsPerList = 120;
  static constexpr std::string_view kCloseButton = "game.common.closebutton";

  RegularCupsController() = default;
  RegularCupsController(const RegularCupsController&) = delete;
  RegularCupsController& operator=(const RegularCupsController&) = delete;

  void Initialize(IGameRoot*) override {}
  void Reset() override {}

  // The sign-in's end of registration; called while the server constants
  // read the configuration.
  void ReadConfiguration(const SignInResultModel& data) { endRegistrationDT_ = data.RegularkaEndRegistration; }

  // The current week (prev false) or the previous one. The first week
  // received becomes the held object; later ones are copied into it, so every
  // holder sees them. "processing" calls back with null; another failure
  // calls nothing back. Asking for the current week loads missing rewards first.
  void GetWeek(bool isBackground, bool prev, WeekCallback callback);
  // Loads both reward lists unless each already holds 120 values.
  void GetRewards();
  // The answer of the rewards request: the first 120 values, then the next
  // 120; the rest is ignored.
  void TakeRewards(const std::vector<int>& values);
  // The day cup of one room with its round results; "processing" and
  // "no_active_cup" call back with null, another failure calls nothing back.
  void GetCupDetails(int roomN, CupCallback callback);
  // Registers the team; the callback gets the room the server chose. Known
  // error codes open an alert; no failure calls back.
  void Participate(std::function<void(int)> callback);
  // The hub's start of registration: the held week enters Registration until ts.
  std::shared_ptr<RegularCupWeekDto> StartRegistration(const engine::DateTime& ts);
  // The hub's start of the matches: the held week's step is made one minute
  // past by the server clock, so the page's next tick reloads it.
  void EndRegistration();

  const std::shared_ptr<RegularCupWeekDto>& Week() const { return week_; }
  const std::optional<engine::DateTime>& EndRegistrationDT() const { return endRegistrationDT_; }
  void EndRegistrationDT(std::optional<engine::DateTime> value) { endRegistrationDT_ = value; }
  const RewardList& Rewards() const { return rewards_; }
  void Rewards(RewardList value) { rewards_ = std::move(value); }
  const RewardList& RewardsWeek() const { return rewardsWeek_; }
  void RewardsWeek(RewardList value) { rewardsWeek_ = std::move(value); }

  // The alert title of a registration error code; empty for codes that show nothing.
  static std::string_view ParticipateAlertTitle(std::string_view code);

 private:
  std::shared_ptr<RegularCupWeekDto> week_;
  std::optional<engine::DateTime> endRegistrationDT_;
  RewardList rewards_;
  RewardList rewardsWeek_;
};

}  // namespace Tamvire::Game::Controllers
