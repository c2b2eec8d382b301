/*
 * Fetches the rush record and takes its step rewards from the server, turning known refusal codes
 * into alerts. GetRush stores the normalised reply in RushDto, and TakeReward later marks rewards
 * in that same object, so whoever kept the pointer from the callback sees the change. WhileAlive
 * drops a reply that comes after the controller is gone.
 */
#include "game/progression/RushController.h"

#include <algorithm>
#include <utility>

#include "engine/events/WhileAlive.h"
#include "game/progression/ProgressionAlerts.h"
#include "net/rest/facade/KVServerRequests.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;

namespace {

constexpr std::string_view kNetworkError = "jqw.popups.rooms.networkError";

}  // namespace

void RushController::Normalise(Dto& record) {
  if (!record.RewardLevels || record.RewardLevels->empty()) return;
  // Sorting must come first, because back() is then the largest threshold: levels {30, 10, 20}
  // with 45 points become {10, 20, 30} and 30 points.
  std::sort(record.RewardLevels->begin(), record.RewardLevels->end());
  record.Points = std::min(record.Points, record.RewardLevels->back());
}

void RushController::GetRush(RushCallback callback) {
  using Reply = KVServerRequests::Result<KVServerRequests::Ptr<Dto>>;
  KVServerRequests::RushGet(engine::WhileAlive(*this, [this, callback = std::move(callback)](Reply result) {
    const auto code = ProgressionAlerts::FirstCode(result);
    if (code == "user_not_found") {
      ProgressionAlerts::CloseAlert(kNetworkError, true);
    } else if (code == "no_rush") {
      RushDto = nullptr;
      // Unlike the other failures, this one runs the callback, so the caller learns that no event
      // is on.
      if (callback) callback(nullptr);
      return;
    }
    if (!result.IsSuccess() || !result.Data) return;
    Normalise(*result.Data);
    RushDto = std::move(result.Data);
    if (callback) callback(RushDto);
  }));
}

void RushController::TakeReward(int rewardId, TakeCallback callback) {
  using Reply = KVServerRequests::Result<KVServerRequests::Ptr<TakenDto>>;
  KVServerRequests::RushTakeReward(
      rewardId, engine::WhileAlive(*this, [this, rewardId, callback = std::move(callback)](Reply result) {
        const auto code = ProgressionAlerts::FirstCode(result);
        if (code == "user_not_found") {
          ProgressionAlerts::CloseAlert(kNetworkError, true);
        } else if (code == "no_rush") {
          ProgressionAlerts::CloseAlert("rush.popup.isFinished", true);
          RushDto = nullptr;
        } else if (code == "already_taken") {
          ProgressionAlerts::CloseAlert("rush.popup.alreadyTaken", true);
        }
        if (!result.IsSuccess()) return;
        // The record may be absent by the time the reply arrives; the take still counts and the
        // callback still runs.
        if (RushDto && RushDto->Rewards) {
          for (auto& reward : *RushDto->Rewards) {
            if (reward.Id == rewardId) reward.IsCollected = true;
          }
        }
        // A success without a body yields a default object, so the callback never gets null.
        auto taken = result.Data ? result.Data : std::make_shared<TakenDto>();
        if (callback) callback(std::move(taken));
      }));
}

}  // namespace Tamvire::Game::Controllers
