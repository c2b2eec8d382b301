/*
 * Loads the city map and runs the income, upgrade, placement and excellence player requests. A map
 * load overwrites most fields whole, while the other operations patch the single entry they find
 * by type or id. A headquarter upgrade chains into a map load, and slots and echelons share
 * SetPosition, which edits the squad models reached through eps_. Initialize has to run before
 * those models can be reached; without it the requests still go out, but the steps that need the
 * squad or the team are skipped.
 */
#include "game/city/CityController.h"

#include <algorithm>
#include <utility>

#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "game/progression/TutorialProgress.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"

// The model, the shared conventions, the map load, income and the building,
// headquarter and hall of fame operations. The arena, the pack and the city
// olymp are in CityControllerArena.cpp.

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

// The two pointers are borrowed from the root, and each use checks them for null. A null root
// leaves them as they were.
void CityController::Initialize(IGameRoot* root) {
  if (root == nullptr) return;
  eps_ = root->GetController<EPSController>();
  team_ = root->GetController<TeamController>();
}

// The result points into the vector behind Buildings, so it lasts only until that list is
// replaced, as a map load does. Look the building up again in each reply handler instead of
// keeping the pointer.
CityController::BuildingDto* CityController::FindBuilding(BuildingType type) const {
  if (!Buildings) return nullptr;
  const auto found =
      std::find_if(Buildings->begin(), Buildings->end(), [type](const BuildingDto& b) { return b.Type == type; });
  return found != Buildings->end() ? &*found : nullptr;
}

// An absent code equals no string, so callers compare the result with a literal directly and an
// answer without a code simply matches no alert.
std::optional<std::string> CityController::EmptyKeyCode(const BaseResult& result) {
  const std::vector<std::string> codes = result.GetErrorMessages("");
  if (codes.empty()) return std::nullopt;
  return codes.front();
}

// The slot upgrade, the slot and echelon placement and the olymp slots read their codes this way;
// the other operations that show alerts use EmptyKeyCode.
std::optional<std::string> CityController::FirstListCode(const BaseResult& result) {
  return result.FirstErrorOfFirstList();
}

void CityController::ShowAlert(std::string_view title, bool onTop) {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("CityController: alert \"{}\" not shown: no popup manager", title);
    return;
  }
  if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, onTop)) {
    popup->HideButtons(true, false).SetTitle(title).SetButtonLabels({}, kCloseButton);
  }
}

// ---------------------------------------------------------------- map and income

void CityController::LoadMap(Action onResult) {
  // Fixed when the request is sent, so the reply is handled by what was asked and not by the
  // flag's value on arrival. Two loads sent before the first answer both ask for the meta.
  const bool includeMeta = !metaReceived_;
  KVServerRequests::CityGetMap(
      includeMeta, WhileAlive(*this, [this, includeMeta, onResult = std::move(onResult)](Result<Ptr<CityDto>> result) {
        if (!result.IsSuccess()) return;
        if (!result.Data) {
          engine::Log::Warning("CityController: the city map answer is empty; nothing applied");
          return;
        }
        // The fields are complete before onResult runs. A failed or empty answer returns above
        // without calling it, which matters to UpgradeBuilding, whose headquarter branch waits for
        // this callback.
        ApplyMap(*result.Data, includeMeta);
        if (onResult) onResult();
      }));
}

// Lists are copied as shared pointers, so the fields and the answer refer to the same vectors, and
// marking the excellence players as loaded below marks the answer's players too.
void CityController::ApplyMap(const CityDto& city, bool includeMeta) {
  // BuildingsMeta stands for the whole meta block. If it is missing, the slot meta, excellence
  // players, token price and offers are left alone too, and the flag stays false so that the next
  // load asks again.
  if (includeMeta && city.BuildingsMeta) {
    BuildingsMeta = city.BuildingsMeta;
    SlotsMeta = city.SlotsMeta;
    ExcellencePlayers = city.ExcellencePlayers;
    if (ExcellencePlayers) {
      for (PlayerDto& player : *ExcellencePlayers) player.SetAsLoaded();
    }
    OlympTokenPrice = city.OlympTokenPrice;
    Offers = city.Offers;
    metaReceived_ = true;
  }
  // From here the answer wins each time, even with a null list, so anything a reply patched in
  // since the last load is replaced by what the map says.
  Buildings = city.Buildings;
  CityCurrency = city.CityCurrency;
  CityFans = city.CityFans;
  CityTokens = city.CityTokens;
  OlympCurrency = city.OlympCurrency;
  OlympTokens = city.OlympTokens;
  OlympLastBot = city.OlympLastBot;
  CityOlympBots = city.CityOlympBots;
  MaxBot = city.MaxBot;
  OlympNextTokenTime = city.OlympNextTokenTime;
  ShopLimitsBuyCount = city.ShopLimitsBuyCount;
  TokenTimer = city.TokenTimer;
  MaxFootballPower = city.MaxFootballPower;
  Voucher = city.Voucher;
  VouchersCount = city.VouchersCount;
  PackPrice = city.PackPrice;
  PackCurrency = city.PackCur;
  PackFans = city.PackFans;
  PriceUnsetCentral = city.PriceUnsetCentral;
  PriceUnsetSatellite = city.PriceUnsetSatellite;
  ResetLimitsPrice = city.ResetLimitsPrice;
  CityEchelonsOpen = city.CityEchelonsOpen;
  Slots = city.Slots;
  // These two keep their last value when the answer has none, unlike TokenTimer above, which is
  // overwritten either way.
  if (city.RivalsNextDay) RivalsNextDay = city.RivalsNextDay;
  if (city.OffersResetAt) OffersResetAt = *city.OffersResetAt;
  // Set after the fields and not cleared again here. It does not promise non-null lists, because
  // an answer may have carried null ones.
  MapLoaded = true;
}

void CityController::CollectIncome(BuildingType type, std::function<void(const IncomeCollectResponse&)> onResult) {
  KVServerRequests::CityCollectIncome(
      type, WhileAlive(*this, [this, type, onResult = std::move(onResult)](Result<Ptr<IncomeCollectResponse>> result) {
        if (!result.IsSuccess() || !result.Data) return;
        const IncomeCollectResponse& answer = *result.Data;
        // Only the accumulator needs the building; the balances below are applied even when it is
        // not found.
        if (BuildingDto* building = FindBuilding(type)) {
          building->IncomeAccumulator = answer.NewIncome;
        } else {
          engine::Log::Warning("CityController: no building of type {} to take the collected income",
                               static_cast<int>(type));
        }
        // The answer carries totals, so they are assigned and not added: with 100 held and 140 in
        // the answer, the balance becomes 140, not 240.
        CityFans = answer.CityFans;
        CityCurrency = answer.CityCurrency;
        OlympCurrency = answer.OlympCurrency;
        // Every collection but the cash box's reports the shop's step.
        TutorialProgress::AddProgress(type == BuildingType::CashBox ? TutorialStepType::CityIncomeCashbox
                                                                     : TutorialStepType::CityIncomeShop);
        if (onResult) onResult(answer);
      }));
}

// ---------------------------------------------------------------- buildings

void CityController::UpgradeBuilding(BuildingType type, std::function<void(const BuildingDto&)> onResult) {
  KVServerRequests::CityUpgradeBuilding(
      type, WhileAlive(*this, [this, type, onResult = std::move(onResult)](Result<Ptr<BuildingDto>> result) {
        if (!result.IsSuccess()) {
          // One code is read, so at most one of the three alerts appears. An unknown or absent
          // code ends here with no alert and no callback.
          const auto code = EmptyKeyCode(result);
          if (code == "not_enough_funds") ShowAlert("game.main.popup.title.notenoughCityCur", false);
          if (code == "not_enough_power") ShowAlert("city.error.notenough.power", false);
          if (code == "not_enough_level") ShowAlert("city.error.notenough.level", false);
          return;
        }
        if (!result.Data) {
          engine::Log::Warning("CityController: the building upgrade answer is empty; nothing applied");
          return;
        }
        // A shared pointer is kept because the headquarter branch needs the record after this
        // handler has returned, when the reload answers.
        const Ptr<BuildingDto> building = result.Data;
        // The held entry is overwritten in place, so the list keeps its size and order. If it is
        // missing, the caller still gets the answer's record.
        if (BuildingDto* held = FindBuilding(type)) {
          *held = *building;
        } else {
          engine::Log::Warning("CityController: no building of type {} to upgrade", static_cast<int>(type));
        }
        // The upgrade is already applied at this point, but the caller hears of it only once the
        // reload succeeds. Buildings is then the reloaded list, while the callback receives the
        // upgrade's own record.
        if (type == BuildingType::Headquarter) {
          // The slots and echelons the upgrade changed come with the reload.
          LoadMap([building, onResult] {
            if (onResult) onResult(*building);
          });
          return;
        }
        if (onResult) onResult(*building);
        if (type == BuildingType::Arena) TutorialProgress::AddProgress(TutorialStepType::CityUpgradeArena);
      }));
}

void CityController::UpgradeSlot(int slotId, std::function<void(const CitySlotDto&)> onResult) {
  using Network::Data::ResultModels::CityUpgradeSlotResultModel;
  KVServerRequests::CityUpgradeSlot(
      slotId, WhileAlive(*this, [this, onResult = std::move(onResult)](Result<Ptr<CityUpgradeSlotResultModel>> result) {
        if (!result.IsSuccess()) {
          const auto code = FirstListCode(result);
          if (code == "need_headquarter_level") ShowAlert("city.error.slotUpgradeNeedLevel", true);
          if (code == "not_enough_funds") ShowAlert("game.main.popup.title.notenoughCityCur", true);
          return;
        }
        if (!result.Data || !result.Data->Slot) {
          engine::Log::Warning("CityController: the slot upgrade answer has no slot; nothing applied");
          return;
        }
        const CityUpgradeSlotResultModel& answer = *result.Data;
        // The slot is matched by the answer's Id, and only Level and Bonus are copied, so the rest
        // of the held slot stays as the map gave it. The callback gets the answer's slot whether
        // or not a held one was found.
        if (Slots) {
          const auto found = std::find_if(Slots->begin(), Slots->end(),
                                          [&answer](const CitySlotDto& slot) { return slot.Id == answer.Slot->Id; });
          if (found != Slots->end()) {
            found->Level = answer.Slot->Level;
            found->Bonus = answer.Slot->Bonus;
          }
        }
        if (answer.Player) RefreshPlayer(answer.Player, false);
        // The answer's list is taken as the complete state, so it replaces the held one without a
        // null check.
        CityEchelonsOpen = answer.CityEchelonsOpen;
        TutorialProgress::AddProgress(TutorialStepType::CityUpgradeSlot);
        if (onResult) onResult(*answer.Slot);
      }));
}

void CityController::SetToSlot(int slotId, std::optional<engine::Guid> playerId, Action onResult) {
  SetPosition(Position::Satellite, slotId, playerId, std::move(onResult));
}

void CityController::SetToEchelon(int echelonId, std::optional<engine::Guid> playerId, Action onResult) {
  SetPosition(Position::Central, echelonId, playerId, std::move(onResult));
}

// Sends the placement and edits the squad models only after the server has accepted it, so a
// refused one needs no undoing. Slots and echelons differ in the request, the model field and the
// checklist step; everything else is shared.
void CityController::SetPosition(Position position, int id, std::optional<engine::Guid> playerId, Action onResult) {
  auto reply = WhileAlive(*this, [this, position, id, playerId,
                                  onResult = std::move(onResult)](Result<Ptr<PlayerDto>> result) {
    if (!result.IsSuccess()) {
      if (FirstListCode(result) == "not_enough_gold") ShowAlert("game.main.popup.title.notenoughgold", true);
      return;
    }
    // The returned record goes in first, so the position edits below are made on top of it.
    if (result.Data) RefreshPlayer(result.Data, false);
    const bool central = position == Position::Central;
    // Compares only the field that belongs to this kind of position, so a player in slot 2 is not
    // mistaken for the holder of echelon 2. A player without a position matches no id.
    const auto holds = [central, id](const EPSController::PlayerTeamModel& model) {
      return (central ? model.CityEchelon() : model.CitySlot()) == id;
    };
    const auto clear = [central](EPSController::PlayerTeamModel& model) {
      if (central) {
        model.CityEchelon(std::nullopt);
      } else {
        model.CitySlot(std::nullopt);
      }
    };
    // Without the squad controller or its list the model edits are skipped, but the callback still
    // runs, and so does the checklist step when a player is placed.
    const auto& players = eps_ != nullptr ? eps_->PlayersList : nullptr;
    if (playerId) {
      // One position, one player: whoever held it before has been displaced.
      if (players) {
        // The chosen player is skipped, so placing someone where they already stand is harmless.
        // With A in slot 2 and B in slot 1, moving B to slot 2 clears A here, and the step below
        // overwrites B's 1 with 2, which leaves slot 1 empty.
        for (const auto& model : *players) {
          if (model && model->Id() != *playerId && holds(*model)) clear(*model);
        }
      }
      if (auto chosen = EPSController::FindPlayer(players, *playerId)) {
        if (central) {
          chosen->CityEchelon(id);
        } else {
          chosen->CitySlot(id);
        }
      }
      TutorialProgress::AddProgress(central ? TutorialStepType::CitySetCentralPlayer
                                            : TutorialStepType::CitySetSatellitePlayer);
    } else if (players) {
      // Stopping at the first holder is enough, because the placing branch clears the other
      // holders. Emptying a position reports no checklist step.
      const auto found = std::find_if(players->begin(), players->end(),
                                      [&holds](const auto& model) { return model && holds(*model); });
      if (found != players->end()) clear(**found);
    }
    if (onResult) onResult();
  });
  if (position == Position::Central) {
    KVServerRequests::CitySetToEchelon(id, playerId, std::move(reply));
  } else {
    KVServerRequests::CitySetToSlot(id, playerId, std::move(reply));
  }
}

// The squad is searched first, so a player found there is not looked up in the collection. A null
// player or an unknown id does nothing, which lets callers pass an answer's record unchecked.
void CityController::RefreshPlayer(const std::shared_ptr<PlayerDto>& player, bool collection) const {
  if (!player || eps_ == nullptr) return;
  auto model = EPSController::FindPlayer(eps_->PlayersList, player->Id);
  if (!model && collection) model = EPSController::FindPlayer(eps_->CollectionList, player->Id);
  if (model) model->Parse(player);
}

// Exchanges the source player for the one in the answer: the new player joins the collection, the
// source's contract, equipment and cards are handed over, and the source is then removed from the
// collection.
void CityController::GetExcellencePlayer(engine::Guid srcId, int excId,
                                         std::function<void(std::shared_ptr<PlayerDto>)> callback) {
  KVServerRequests::CityGetExcellencePlayer(
      srcId, excId,
      WhileAlive(*this, [this, srcId, callback = std::move(callback)](Result<Ptr<PlayerDto>> result) {
        if (!result.IsSuccess()) {
          const auto code = EmptyKeyCode(result);
          if (code == "user_not_found" || code == "player_not_found" || code == "wrong_player") {
            ShowAlert(kNetworkError, true);
          } else if (code == "not_enough") {
            // Built here and not through ShowAlert because the close cross has to be hidden as
            // well.
            if (auto* manager = Popups::PopupsManager::Instance()) {
              if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, false)) {
                popup->HideButtons(true, false)
                    .SetTitle("game.main.popup.title.notenoughCityFans")
                    .SetButtonLabels({}, kCloseButton)
                    .SetHolderVisibility(kCloseCrossHolder, false);
              }
            }
          }
          return;
        }
        if (!result.Data) {
          engine::Log::Warning("CityController: the excellence study answer is empty; nothing applied");
          return;
        }
        const Ptr<PlayerDto> player = result.Data;
        if (eps_ != nullptr) {
          // The collection may still be null at this point; it is created so that the new player
          // has a place to go and the removal below can dereference it.
          if (!eps_->CollectionList) eps_->CollectionList = std::make_shared<std::vector<std::shared_ptr<EPSController::PlayerTeamModel>>>();
          eps_->CollectionList->push_back(std::make_shared<EPSController::PlayerTeamModel>(player));
          // Rewrites the owner of the first matching item only, whereas the card loop below
          // rewrites every match: a source with two cards passes on both.
          const auto moveFirst = [&](auto& list) {
            if (!list) return;
            const auto found = std::find_if(list->begin(), list->end(),
                                            [&](const auto& item) { return item && item->PlayerId == srcId; });
            if (found != list->end()) (*found)->PlayerId = player->Id;
          };
          moveFirst(eps_->AllAvailableContracts);
          moveFirst(eps_->AllAvailableEquipments);
          if (eps_->AllAvailableCards) {
            for (const auto& card : *eps_->AllAvailableCards) {
              if (card && card->PlayerId == srcId) card->PlayerId = player->Id;
            }
          }
          // Removes by the source's Id after the new model was added, so this relies on the
          // answer's player having a different Id; with the same one the new model would go too.
          auto& collection = *eps_->CollectionList;
          collection.erase(std::remove_if(collection.begin(), collection.end(),
                                          [&srcId](const auto& model) { return model && model->Id() == srcId; }),
                           collection.end());
        }
        // Runs before the callback and does not depend on eps_, since the server has answered with
        // the new player either way.
        if (team_ != nullptr) team_->NeedUpdateTeamInfo(true);
        if (callback) callback(player);
      }));
}

}  // namespace Tamvire::Game::Controllers
