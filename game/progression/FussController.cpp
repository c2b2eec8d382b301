/*
 * Loads the fuss track and claims step rewards, keeping the last track and step table for both.
 * Each reply is first checked for known error codes, which may open an alert or clear the track,
 * and only then for success. A claim that succeeds updates the held track in place instead of
 * loading it again.
 */
#include "game/progression/FussController.h"

#include <utility>

#include "engine/events/WhileAlive.h"
#include "game/progression/ProgressionAlerts.h"
#include "net/rest/facade/KVServerRequests.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;

namespace {

constexpr std::string_view kNetworkError = "jqw.popups.rooms.networkError";

}  // namespace

FussController::StepState FussController::StateOf(int stepId, int lastCompletedStep) {
  // With step 3 completed last, steps up to 3 are Done, 4 is Current and 5 onwards are Locked.
  if (lastCompletedStep >= stepId) return StepState::Done;
  if (lastCompletedStep + 1 == stepId) return StepState::Current;
  return StepState::Locked;
}

void FussController::GetRush(FussCallback callback) {
  const bool needMeta = !Steps || Steps->empty();
  using Reply = KVServerRequests::Result<KVServerRequests::Ptr<Dto>>;
  KVServerRequests::FussGet(needMeta, engine::WhileAlive(*this, [this, callback = std::move(callback)](Reply result) {
    const auto code = ProgressionAlerts::FirstCode(result);
    if (code == "user_not_found") {
      ProgressionAlerts::CloseAlert(kNetworkError, true);
    } else if (code == "no_rush") {
      // An ended track counts as an answer, so the callback runs with null; other failures leave
      // it uncalled.
      FussDto = nullptr;
      if (callback) callback(nullptr);
      return;
    }
    if (!result.IsSuccess() || !result.Data) return;
    // Must come before the move below empties result.Data. A reply without steps leaves the held
    // table alone, as when needMeta was false.
    if (result.Data->Steps && !result.Data->Steps->empty()) Steps = result.Data->Steps;
    FussDto = std::move(result.Data);
    if (callback) callback(FussDto);
  }));
}

void FussController::TakeReward(int stepId, bool isPrem, TakeCallback callback) {
  using Reply = KVServerRequests::Result<KVServerRequests::Ptr<TakenDto>>;
  KVServerRequests::FussTakeReward(
      stepId, isPrem,
      engine::WhileAlive(*this, [this, stepId, isPrem, callback = std::move(callback)](Reply result) {
        const auto code = ProgressionAlerts::FirstCode(result);
        if (code == "user_not_found") {
          ProgressionAlerts::CloseAlert(kNetworkError, true);
        } else if (code == "no_rush") {
          ProgressionAlerts::CloseAlert("rush.popup.isFinished", true);
          FussDto = nullptr;
        } else if (code == "already_taken") {
          ProgressionAlerts::CloseAlert("rush.popup.alreadyTaken", true);
        }
        if (!result.IsSuccess()) return;
        if (FussDto && FussDto->Rewards) {
          for (auto& reward : *FussDto->Rewards) {
            // Free and premium rewards of a step share its id, so both fields must match.
            if (reward.QuestId == stepId && reward.IsPremium == isPrem) {
              reward.IsCollected = true;
              break;
            }
          }
        }
        // A success without data still gives the callback an empty record rather than null.
        auto taken = result.Data ? result.Data : std::make_shared<TakenDto>();
        if (callback) callback(std::move(taken));
      }));
}

}  // namespace Tamvire::Game::Controllers
