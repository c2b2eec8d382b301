/*
 * Sends the 3x3 season requests through KVServerRequests and turns each answer into changes of the
 * shared season model, alerts and caller callbacks. Most methods follow one path: a failed answer
 * is sorted by its error code and ends the handler, while a good one first updates local state and
 * then runs the callback, so the caller finds the state already changed. The token, slot and
 * reward handlers write into model3X3_, which may be null by the time an answer arrives. What the
 * caller hears on failure differs between methods: a separate failed callback, a false, a null
 * list or nothing.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "game/matches/SeasonController.h"
#include "net/rest/facade/KVServerRequests.h"

// The 3x3 season's requests: the attack on another club's team, tokens, slot
// upgrades, rewards, leaders, the history and the current match.

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;

namespace {

constexpr std::string_view kNetworkError = "jqw.popups.rooms.networkError";

}  // namespace

// Runs the callback with true on success and with false only for the two busy codes. Every other
// failure leaves the callback uncalled, so a caller must not wait on it to release a locked button
// or a spinner.
void SeasonController::Attack(engine::Guid enemyId, AttackCallback callback) {
  KVServerRequests::Season3X3Attack(enemyId, WhileAlive([this, callback = std::move(callback)](
                                                          KVServerRequests::Result<> result) {
    if (!result.IsSuccess()) {
      const auto code = ErrorCode(result);
      // A failure without a code ends silently: no alert and no callback. The check also makes the
      // later uses of *code valid.
      if (!code) return;
      if (code == "no_call" || code == "user_not_found") {
        ShowAlert(kNetworkError, true, PopupType::Alert3X3Popup);
      } else if (code == "i_am_busy" || code == "is_busy") {
        // The caller is told before the alert opens, so whatever it does in response happens
        // underneath the popup.
        if (callback) callback(false);
        ShowAlert("3x3.errors." + *code, true, PopupType::Alert3X3Popup);
      } else {
        // Codes not matched above become part of the text key: a code "x" asks for
        // "league.call.errors.x". A new server code therefore needs a text under that prefix, not
        // a new branch here.
        ShowAlert("league.call.errors." + *code, true, PopupType::AlertLeaguesPopup);
      }
      return;
    }
    // The season data is requested before the caller is told, without waiting for it: the null
    // last argument means no follow-up here.
    GetSeasonData(false, false, false, true, nullptr);
    if (callback) callback(true);
  }));
}

// On any failure, failed runs first and the alert, if there is one, comes after it. Exactly one of
// the two callbacks is due for each answer, and either may be empty.
void SeasonController::BuyTokens(int count, Callback callback, Callback failed) {
  using TokensResult = KVServerRequests::Result<std::optional<int>>;
  KVServerRequests::Season3X3BuyTokens(count, WhileAlive([this, callback = std::move(callback),
                                                          failed = std::move(failed)](TokensResult result) {
                                         if (!result.IsSuccess()) {
                                           if (failed) failed();
                                           const auto code = ErrorCode(result);
                                           if (code == "not_enough_gold") {
                                             ShowAlert("game.main.popup.title.notenoughgold", false);
                                           } else if (code) {
                                             // Reached for any code other than the lack of gold. A
                                             // failure with no code shows no alert, so failed is
                                             // then the only signal.
                                             NetworkAlert();
                                           }
                                           return;
                                         }
                                         // A successful answer without a number counts as a
                                         // failure for the caller, but no alert is shown.
                                         if (!result.Data) {
                                           if (failed) failed();
                                           return;
                                         }
                                         if (model3X3_) {
                                           // The answer is the new total and replaces the old
                                           // value; it is not added to it. With 2 tokens held and
                                           // an answer of 5, the model holds 5, not 7.
                                           model3X3_->Tokens = *result.Data;
                                           // A full stock has no next token to wait for, so the
                                           // time is cleared. With a maximum of 5, an answer of 5
                                           // or 6 clears it and an answer of 4 keeps the running
                                           // time.
                                           if (model3X3_->Tokens >= model3X3_->MaxTokensCount) {
                                             model3X3_->NextTokenTime = std::nullopt;
                                           }
                                         } else {
                                           engine::Log::Warning("SeasonController.BuyTokens: no 3x3 season to take the tokens");
                                         }
                                         // The purchase succeeded on the server, so the caller is
                                         // told even when there was no model to update.
                                         if (callback) callback();
                                       }));
}

// Takes the new level from the answer, stores it for the slot, then derives the slot's bonus from
// the row of SlotsMeta with that level. Level and bonus are written independently: either can be
// skipped with a warning while the other is still stored, and the success callback runs in all
// these cases.
void SeasonController::Upgrade3X3Slot(int slotId, Callback callback, Callback failed) {
  using SlotResult = KVServerRequests::Result<std::optional<int>>;
  KVServerRequests::Season3X3UpgradeSlot(
      slotId, WhileAlive([this, slotId, callback = std::move(callback), failed = std::move(failed)](SlotResult result) {
        if (!result.IsSuccess()) {
          if (failed) failed();
          const auto code = ErrorCode(result);
          if (code == "not_enough_money") {
            ShowAlert("game.main.popup.title.notenoughmoney", false);
          } else if (code) {
            NetworkAlert();
          }
          return;
        }
        if (!result.Data) {
          if (failed) failed();
          return;
        }
        const int level = *result.Data;
        // The index comes from the caller and the lists from the server, which may leave them out.
        const auto fits = [slotId](const auto& list) {
          // The order of the tests matters: the list must exist before size() is read, and the
          // sign must be checked before the cast, which would turn -1 into a huge index. For a
          // list of 3, slots 0 to 2 fit and 3 does not.
          return list && slotId >= 0 && static_cast<std::size_t>(slotId) < list->size();
        };
        if (!model3X3_) {
          engine::Log::Warning("SeasonController.Upgrade3X3Slot: no 3x3 season to take level {}", level);
        } else if (!fits(model3X3_->SlotLevels)) {
          engine::Log::Warning("SeasonController.Upgrade3X3Slot: slot {} is outside the slot levels; level {} is not written",
                               slotId, level);
        } else {
          (*model3X3_->SlotLevels)[static_cast<std::size_t>(slotId)] = level;
        }
        if (model3X3_) {
          // Points into SlotsMeta, so it is good only while that table is unchanged; it is used
          // within this handler and not kept.
          const Season3x3SlotInfo* row = nullptr;
          if (SlotsMeta) {
            // Rows are matched by their Level value, not by position, so the table may be in any
            // order or have gaps. If two rows share a level, the first one wins.
            const auto found = std::find_if(SlotsMeta->begin(), SlotsMeta->end(),
                                            [level](const Season3x3SlotInfo& info) { return info.Level == level; });
            if (found != SlotsMeta->end()) row = &*found;
          }
          if (row == nullptr) {
            engine::Log::Warning("SeasonController.Upgrade3X3Slot: no slot table row for level {}; the bonus is kept",
                                 level);
          } else if (!fits(model3X3_->SlotBonuses)) {
            engine::Log::Warning("SeasonController.Upgrade3X3Slot: slot {} is outside the slot bonuses; it is not written",
                                 slotId);
          } else {
            (*model3X3_->SlotBonuses)[static_cast<std::size_t>(slotId)] = row->BonusPercent;
          }
        }
        if (callback) callback();
      }));
}

// Marks the reward as collected in the model and passes the answer on. The callback runs on
// success only, and the data it receives is not checked for null here.
void SeasonController::TakeReward(int rewardId, RewardCallback callback) {
  using RewardResult = KVServerRequests::Result<KVServerRequests::Ptr<SeasonRewardDto>>;
  KVServerRequests::Season3X3TakeReward(
      rewardId, WhileAlive([this, rewardId, callback = std::move(callback)](RewardResult result) {
        if (!result.IsSuccess()) {
          const auto code = ErrorCode(result);
          // Only these two codes raise an alert; other failures end quietly.
          if (code == "user_not_found") NetworkAlert();
          if (code == "already_taken") ShowAlert("rush.popup.alreadyTaken", true);
          return;
        }
        if (model3X3_ && model3X3_->Rewards) {
          for (const auto& reward : *model3X3_->Rewards) {
            // The list may hold null entries, hence the test before Id is read. The loop does not
            // stop at the first match, so duplicates of the id are all marked.
            if (reward && reward->Id == rewardId) reward->IsCollected = true;
          }
        }
        if (callback) callback(result.Data);
      }));
}

// The callback always gets an answer: the list on success, null on failure. No alert is shown, so
// the view has to treat null as its failure case.
void SeasonController::GetLeaders(LeadersCallback callback) {
  using LeadersResult = KVServerRequests::Result<KVServerRequests::List<Season3X3RatingDto>>;
  KVServerRequests::Season3X3GetLeaders(WhileAlive([callback = std::move(callback)](LeadersResult result) {
    if (callback) callback(result.IsSuccess() ? result.Data : nullptr);
  }));
}

// Same contract as GetLeaders, over a different request.
void SeasonController::GetLeadersTable(LeadersCallback callback) {
  using LeadersResult = KVServerRequests::Result<KVServerRequests::List<Season3X3RatingDto>>;
  KVServerRequests::Season3X3GetLeadersTable(WhileAlive([callback = std::move(callback)](LeadersResult result) {
    if (callback) callback(result.IsSuccess() ? result.Data : nullptr);
  }));
}

void SeasonController::GetHistory(HistoryCallback callback) {
  using HistoryResult = KVServerRequests::Result<KVServerRequests::List<MatchHistoryDto>>;
  KVServerRequests::Season3X3History(WhileAlive([this, callback = std::move(callback)](HistoryResult result) {
    // The flag is cleared only by a successful answer, so after a failure the history still counts
    // as out of date. It is cleared before the callback, which can already read the new value.
    if (result.IsSuccess()) NeedUpdateMatchHistory = false;
    if (callback) callback(result.IsSuccess() ? result.Data : nullptr);
  }));
}

// Unlike the leader lists, a failure is not passed on: the callback simply does not run.
void SeasonController::GetMatch(CurrentMatchCallback callback) {
  using MatchResult = KVServerRequests::Result<KVServerRequests::Ptr<CallMatch>>;
  KVServerRequests::Season3X3GetCurrentMatch(WhileAlive([callback = std::move(callback)](MatchResult result) {
    if (result.IsSuccess() && callback) callback(result.Data);
  }));
}

}  // namespace Tamvire::Game::Controllers
