/*
 * Sends the regular cup requests and folds the answers into one held week and two reward lists.
 * The first week answer becomes the held object and later ones are parsed into it, so pointers
 * handed out earlier stay current. StartRegistration and EndRegistration change that same object
 * without a request. Failures reach a caller only as a null result for a few codes; Participate
 * turns known codes into an alert instead.
 */
#include "game/competitions/RegularCupsController.h"

#include <algorithm>
#include <vector>

#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using engine::WhileAlive;
using Network::Data::ResultModels::Dtos::RegularCupState;

namespace {

template <class T>
using Result = KVServerRequests::Result<T>;
template <class T>
using Ptr = KVServerRequests::Ptr<T>;

// The first error code under the empty key, if any.
std::optional<std::string> CodeOf(const Network::BaseHttpRequestResult& result) {
  const std::vector<std::string> codes = result.GetErrorMessages("");
  if (codes.empty()) return std::nullopt;
  return codes.front();
}

// A null or short list counts as incomplete, so after an answer with too few values the next
// GetRewards asks again.
bool Complete(const RegularCupsController::RewardList& list) {
  return list && list->size() >= RegularCupsController::kRewardsPerList;
}

}  // namespace

// The views point at string literals, so they outlive `code`.
std::string_view RegularCupsController::ParticipateAlertTitle(std::string_view code) {
  if (code == "cache_error" || code == "user_not_found") return "jqw.popups.rooms.networkError";
  if (code == "already_participant") return "regularka.errors.already_participant";
  if (code == "registration_finished") return "regularka.errors.registration_finished";
  if (code == "max_participants") return "regularka.errors.max_participants";
  return {};
}

// The rewards request goes out first but is not waited for: the callback may run while the reward
// lists are still missing.
void RegularCupsController::GetWeek(bool isBackground, bool prev, WeekCallback callback) {
  if (!prev) GetRewards();
  KVServerRequests::RegularkaGetCurrentWeek(
      isBackground, prev,
      WhileAlive(*this, [this, prev, callback = std::move(callback)](Result<Ptr<RegularCupWeekDto>> result) {
        if (!result.IsSuccess()) {
          // A failure without a code yields nullopt, which never equals "processing", so it ends
          // silently.
          if (CodeOf(result) == "processing" && callback) callback(nullptr);
          return;
        }
        if (!result.Data) {
          engine::Log::Warning("RegularCupsController: the week answer is empty; nothing applied");
          return;
        }
        if (!week_) {
          week_ = result.Data;
        } else if (week_ != result.Data) {
          // Current and previous week share this object, so asking for one overwrites the other
          // for every holder.
          week_->Parse(*result.Data);
        }
        // Must follow the merge, as it tests the new state. A previous week says nothing about the
        // current registration and leaves the time alone.
        if (!prev && week_->State != RegularCupState::Registration) endRegistrationDT_.reset();
        week_->IsPrev = prev;
        if (week_->Cups) {
          // Sorts a copy and swaps it in, so a holder of the old list never sees it reordered.
          // Rooms 2, 1, 2 become 1, 2, 2, with the two equal rooms in the server's order.
          auto ordered = std::make_shared<std::vector<RegularCupDto>>(*week_->Cups);
          std::stable_sort(ordered->begin(), ordered->end(),
                           [](const RegularCupDto& a, const RegularCupDto& b) { return a.RoomNumber < b.RoomNumber; });
          week_->Cups = std::move(ordered);
        }
        if (callback) callback(week_);
      }));
}

void RegularCupsController::GetRewards() {
  // One short list is enough to reload both, since they arrive in a single answer.
  if (Complete(rewards_) && Complete(rewardsWeek_)) return;
  KVServerRequests::RegularkaGetRewards(WhileAlive(*this, [this](Result<RewardList> result) {
    if (!result.IsSuccess() || !result.Data) return;
    TakeRewards(*result.Data);
  }));
}

void RegularCupsController::TakeRewards(const std::vector<int>& values) {
  // Both ends are clamped to the input size: 150 values give 120 and 30, 300 give 120 and 120, and
  // none give two empty, non-null lists.
  const std::size_t first = std::min(values.size(), kRewardsPerList);
  const std::size_t second = std::min(values.size(), 2 * kRewardsPerList);
  rewards_ = std::make_shared<std::vector<int>>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(first));
  rewardsWeek_ = std::make_shared<std::vector<int>>(values.begin() + static_cast<std::ptrdiff_t>(first),
                                                    values.begin() + static_cast<std::ptrdiff_t>(second));
}

void RegularCupsController::GetCupDetails(int roomN, CupCallback callback) {
  KVServerRequests::RegularkaGetCupDetails(
      roomN, WhileAlive(*this, [callback = std::move(callback)](Result<Ptr<RegularCupDto>> result) {
        if (!callback) return;
        if (!result.IsSuccess()) {
          const auto code = CodeOf(result);
          if (code == "processing" || code == "no_active_cup") callback(nullptr);
          return;
        }
        if (!result.Data) {
          engine::Log::Warning("RegularCupsController: the cup details answer is empty; nothing shown");
          return;
        }
        callback(result.Data);
      }));
}

void RegularCupsController::Participate(std::function<void(int)> callback) {
  KVServerRequests::RegularkaParticipate(WhileAlive(*this, [callback = std::move(callback)](Result<int> result) {
    // The code is tested before IsSuccess, so a failure that carries none falls through to the
    // silent return below.
    if (const auto code = CodeOf(result)) {
      const std::string_view title = ParticipateAlertTitle(*code);
      if (title.empty()) return;
      auto* manager = Popups::PopupsManager::Instance();
      if (manager == nullptr) {
        engine::Log::Warning("RegularCupsController: alert \"{}\" not shown: no popup manager", title);
        return;
      }
      if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, true)) {
        popup->HideButtons(true, false).SetTitle(title).SetButtonLabels({}, kCloseButton, true);
      }
      return;
    }
    if (!result.IsSuccess()) return;
    if (callback) callback(result.Data);
  }));
}

// Returns null when no week has been read yet; nothing is created for it.
std::shared_ptr<RegularCupsController::RegularCupWeekDto> RegularCupsController::StartRegistration(
    const engine::DateTime& ts) {
  if (week_) {
    week_->State = RegularCupState::Registration;
    week_->NextStepAt = ts;
  }
  return week_;
}

void RegularCupsController::EndRegistration() {
  if (!week_) return;
  week_->State = RegularCupState::Registration;
  // At 12:00 the step becomes 11:59, already due, while the state stays Registration until a
  // reload brings the new one.
  week_->NextStepAt = GameTimer::GetUtcDateTime().AddMinutes(-1);
}

}  // namespace Tamvire::Game::Controllers
