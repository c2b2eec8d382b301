/*
 * Carries the arena, city token, voucher, pack and olymp requests, working on the same fields and
 * alert helpers as the map load. Each method sends one request and does its work in the reply
 * handler, updating the fields first and then calling back. The olymp answers refill fields that
 * the map load also fills, so whichever answer arrives last decides them. The arena's rivals have
 * to be loaded before a match result can be stored, and a voucher has to be held before it can be
 * exchanged.
 */
#include <algorithm>
#include <utility>

#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "game/city/CityController.h"
#include "game/progression/TutorialProgress.h"
#include "game/team/EPSController.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"

// The arena, city tokens, the bank's vouchers, the city pack and the city
// olymp: its role slots, bot ladder, tokens, shop and leaderboard.

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using engine::WhileAlive;
using Network::Data::ResultModels::Dtos::TutorialStepType;

namespace {

template <class T>
using Result = KVServerRequests::Result<T>;
template <class T>
using Ptr = KVServerRequests::Ptr<T>;

}  // namespace

// ---------------------------------------------------------------- arena

void CityController::GetRivals(Action onResult) {
  KVServerRequests::CityGetRivals(
      WhileAlive(*this, [this, onResult = std::move(onResult)](Result<List<CityRivalDto>> result) {
        if (!result.IsSuccess()) return;
        // A null answer becomes an empty list, so Rivals is never null after a successful load and
        // the sort needs no check.
        Rivals = result.Data ? result.Data : std::make_shared<std::vector<CityRivalDto>>();
        // The sort is stable, so equal rivals keep the server's order: powers 50, 30, 50 come out
        // as 30, the first 50, the second 50.
        std::stable_sort(Rivals->begin(), Rivals->end(),
                         [](const CityRivalDto& a, const CityRivalDto& b) { return a.Power < b.Power; });
        if (onResult) onResult();
      }));
}

void CityController::PlayMatch(engine::Guid rivalId, std::function<void(const CityRivalDto&)> onResult) {
  using Network::Data::DataModels::CityMatchResult;
  KVServerRequests::CityPlayMatch(
      rivalId,
      WhileAlive(*this, [this, rivalId, onResult = std::move(onResult)](Result<Ptr<CityMatchResult>> result) {
        // Without a loaded rival list there is no row for the score, so the result is dropped and
        // the caller is not called back.
        if (!result.IsSuccess() || !result.Data || !Rivals) return;
        const auto found = std::find_if(Rivals->begin(), Rivals->end(),
                                        [&rivalId](const CityRivalDto& rival) { return rival.Id == rivalId; });
        // The rivals were replaced meanwhile: the result has no row to go to.
        if (found == Rivals->end()) return;
        // Only the score changes; Power stays, so the list remains sorted.
        found->Goals = result.Data->Goals;
        found->GoalsPassed = result.Data->GoalsPassed;
        TutorialProgress::AddProgress(TutorialStepType::CityPlayMatch);
        // The reference points into Rivals and is good only until the list is replaced, so a
        // callback that needs the rival later should copy it.
        if (onResult) onResult(*found);
      }));
}

void CityController::GainToken(Action onResult) {
  using Network::Data::DataModels::CityGainTokensResponse;
  KVServerRequests::CityGainToken(
      WhileAlive(*this, [this, onResult = std::move(onResult)](Result<Ptr<CityGainTokensResponse>> result) {
        if (!result.IsSuccess() || !result.Data) return;
        // CurValue is assigned as the new balance, not added: with 3 held and 4 in the answer,
        // CityTokens becomes 4.
        CityTokens = result.Data->CurValue;
        TokenTimer = result.Data->NextAt;
        if (onResult) onResult();
      }));
}

void CityController::ExchangeVoucher(bool isCurrency, Action onResult) {
  // With no voucher nothing is sent and onResult does not run, so a caller must not wait for it in
  // that case.
  if (!Voucher) return;
  KVServerRequests::CityExchangeVoucher(
      Voucher->Id, isCurrency,
      WhileAlive(*this, [this, onResult = std::move(onResult)](Result<Ptr<VoucherDto>> result) {
        if (!result.IsSuccess()) return;
        // A null answer: no voucher is left.
        Voucher = result.Data;
        // The count travels inside the next voucher, so an answer without one also means a count
        // of 0.
        VouchersCount = result.Data ? result.Data->VouchersCount : 0;
        TutorialProgress::AddProgress(TutorialStepType::CityExchangeVoucher);
        if (onResult) onResult();
      }));
}

// On a failure the alert comes first and requestCompleted after it; on success requestCompleted
// runs before the pack is applied. An empty answer therefore ends with requestCompleted alone.
void CityController::OpenPack(std::function<void(std::shared_ptr<PackDto>)> callback, Action requestCompleted) {
  KVServerRequests::CityOpenPack(WhileAlive(*this, [this, callback = std::move(callback),
                                                    requestCompleted =
                                                        std::move(requestCompleted)](Result<Ptr<PackDto>> result) {
    if (!result.IsSuccess()) {
      const auto code = EmptyKeyCode(result);
      if (code == "user_not_found") {
        ShowAlert(kNetworkError, true);
      } else if (code == "not_enough") {
        auto* manager = Popups::PopupsManager::Instance();
        if (auto* popup = manager != nullptr ? manager->AddPopup(PopupType::AlertPopup, true, true, false) : nullptr) {
          // The button flags are the reverse of ShowAlert's: the confirm button stays and the
          // cross is shown for closing. The popup outlives this handler, so it gets its own copy
          // of callback, and it does not capture the controller.
          popup->HideButtons(false, true)
              .SetTitle("game.main.popup.title.notenoughCityTokens")
              .SetHolderVisibility(kCloseCrossHolder, true)
              .SetCallbacks([callback] {
                if (callback) callback(nullptr);
              });
        }
      }
    }
    if (requestCompleted) requestCompleted();
    if (!result.IsSuccess()) return;
    if (!result.Data) {
      engine::Log::Warning("CityController: the city pack answer is empty; nothing applied");
      return;
    }
    const Ptr<PackDto> pack = result.Data;
    if (eps_ != nullptr) eps_->ParseBuyPackResult(*pack);
    // Without a count the pack leaves both voucher fields alone. With one, the count is updated,
    // but a voucher already held is kept and the pack's is taken only when there is none.
    if (pack->VouchersCount) {
      VouchersCount = *pack->VouchersCount;
      if (!Voucher) Voucher = pack->Voucher;
    }
    TutorialProgress::AddProgress(TutorialStepType::CityOpenPack);
    if (callback) callback(pack);
  }));
}

// ---------------------------------------------------------------- city olymp

void CityController::ApplyOlympInfo(const CityOlympInfoResponse& info) {
  // These five fields are also written by ApplyMap. GetBots and PlayOlympMatch both pass their
  // answers through here, so a field added to the ladder's state has to be handled in both
  // functions.
  OlympTokens = info.OlympTokens;
  OlympLastBot = info.OlympLastBot;
  CityOlympBots = info.CityOlympBots;
  MaxBot = info.MaxBot;
  OlympNextTokenTime = info.OlympNextTokenTime;
}

void CityController::GetBots(Action onResult) {
  KVServerRequests::CityGetBots(
      WhileAlive(*this, [this, onResult = std::move(onResult)](Result<Ptr<CityOlympInfoResponse>> result) {
        if (!result.IsSuccess() || !result.Data) return;
        ApplyOlympInfo(*result.Data);
        if (onResult) onResult();
      }));
}

void CityController::OlympSetToSlot(Role slotRole, int slotId, engine::Guid playerId, Action onResult) {
  OlympSlot(true, slotRole, slotId, playerId, std::move(onResult));
}

void CityController::OlympClearSlot(Role slotRole, int slotId, engine::Guid playerId, Action onResult) {
  OlympSlot(false, slotRole, slotId, playerId, std::move(onResult));
}

// Setting and clearing differ only in the request sent. Unlike SetPosition, clearing still names
// the player, and the collection is searched too, so a player outside the squad can be refreshed.
void CityController::OlympSlot(bool set, Role slotRole, int slotId, engine::Guid playerId, Action onResult) {
  auto reply = WhileAlive(*this, [this, onResult = std::move(onResult)](Result<Ptr<PlayerDto>> result) {
    if (!result.IsSuccess()) {
      if (FirstListCode(result) == "not_enough_gold") ShowAlert("game.main.popup.title.notenoughgold", true);
      return;
    }
    // The player's olymp slot and power come only from the answer's record.
    RefreshPlayer(result.Data, true);
    if (onResult) onResult();
  });
  // One handler serves both requests and is moved into whichever is sent.
  if (set) {
    KVServerRequests::CityOlympSetToSlot(slotRole, slotId, playerId, std::move(reply));
  } else {
    KVServerRequests::CityOlympClearSlot(slotRole, slotId, playerId, std::move(reply));
  }
}

void CityController::BuyTokens(int count, int /*price*/, Action callback) {
  KVServerRequests::CityBuyOlympToken(
      count, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<CityOlympInfoResponse>> result) {
        if (!result.IsSuccess() || !result.Data) return;
        // Only the tokens and their timer are taken. Applying the whole answer through
        // ApplyOlympInfo would also replace the bots, the last bots beaten list and MaxBot, which
        // a purchase leaves as they are.
        OlympTokens = result.Data->OlympTokens;
        OlympNextTokenTime = result.Data->OlympNextTokenTime;
        if (callback) callback();
      }));
}

void CityController::PlayOlympMatch(Role role, std::function<void(std::shared_ptr<CityOlympMatchResult>)> callback) {
  KVServerRequests::CityPlayOlympMatch(
      role, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<CityOlympMatchResult>> result) {
        if (!result.IsSuccess() || !result.Data) return;
        const Ptr<CityOlympMatchResult> answer = result.Data;
        ApplyOlympInfo(*answer);
        // A level arrives only with some answers; without one the building is untouched. Only
        // Level is written, so its other fields wait for the next map load or upgrade.
        if (answer->BuildingLevel) {
          if (BuildingDto* olymp = FindBuilding(BuildingType::Olymp)) {
            olymp->Level = *answer->BuildingLevel;
          } else {
            engine::Log::Warning("CityController: no olymp building to take the level {}", *answer->BuildingLevel);
          }
        }
        if (callback) callback(answer);
      }));
}

void CityController::BuyInShop(int lotId, Action callback) {
  KVServerRequests::CityBuyInShop(
      lotId, WhileAlive(*this, [this, lotId, callback = std::move(callback)](Result<std::optional<int>> result) {
        if (!result.IsSuccess()) {
          const auto code = EmptyKeyCode(result);
          if (code == "user_not_found" || code == "limit") ShowAlert(kNetworkError, true);
          if (code == "not_enough") ShowAlert("game.main.popup.title.notenoughCityCur", true);
          return;
        }
        // A success without a count changes nothing and does not call back.
        if (!result.Data) return;
        // Lots count from 1 and the list from 0, so lot 3 updates index 2. Lot 0 would wrap to a
        // huge index; the lotId check below rejects it, and the size check rejects lots past the
        // end. The callback runs even when the count is not kept.
        const std::size_t index = static_cast<std::size_t>(lotId - 1);
        if (lotId >= 1 && ShopLimitsBuyCount && index < ShopLimitsBuyCount->size()) {
          (*ShopLimitsBuyCount)[index] = *result.Data;
        } else {
          engine::Log::Warning("CityController: offer {} has no purchase count; the count {} is not kept", lotId,
                               *result.Data);
        }
        if (callback) callback();
      }));
}

void CityController::ResetLimits(Action callback) {
  KVServerRequests::CityResetLimits(
      WhileAlive(*this, [this, callback = std::move(callback)](Result<std::optional<bool>> result) {
        if (!result.IsSuccess()) {
          const auto code = EmptyKeyCode(result);
          if (code == "user_not_found") ShowAlert(kNetworkError, true);
          if (code == "not_enough") ShowAlert("game.main.popup.title.notenoughCityCur", true);
          return;
        }
        // Data is an optional bool, so this comparison turns away both a missing value and false;
        // testing only for presence would let false through and reset the counts.
        if (result.Data != true) return;
        // The counts are zeroed in place, so the list keeps its length and BuyInShop's indexes
        // still fit.
        if (ShopLimitsBuyCount) std::fill(ShopLimitsBuyCount->begin(), ShopLimitsBuyCount->end(), 0);
        if (callback) callback();
      }));
}

void CityController::GetLeaderboard(Role role, Action callback) {
  KVServerRequests::CityGetLeaderboard(
      role, WhileAlive(*this, [this, callback = std::move(callback)](Result<List<OlympTeamDto>> result) {
        if (!result.IsSuccess()) return;
        // A null answer is stored as it is, unlike in GetRivals, so readers have to check. One
        // list serves all roles, and loading another role replaces it.
        Leaderboard = result.Data;
        if (callback) callback();
      }));
}

}  // namespace Tamvire::Game::Controllers
