/*
 * Sends the sale, upgrade, melting and platinum study requests, and repeats the result of each
 * successful reply on the local lists. Every reply handler is wrapped in WhileAlive, so a reply
 * that arrives after the controller is gone changes nothing and calls nobody back. A handler first
 * leaves on failure, then refreshes the record that was improved, then removes the entries that
 * were given up, and calls the caller last, so the callback sees the finished lists. Use counts
 * and the academy bonus are applied directly to the lists, without a request.
 */
#include <algorithm>
#include <type_traits>
#include <utility>

#include "data/records/ConsumableItemView.h"
#include "data/records/matches/SeasonTeamDto.h"
#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "game/team/EPSController.h"

// Consumables sold, upgraded and worn out, players and staff melted into
// platinum or sacrificed to a platinum study, and the league academy's bonus.

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using Network::Data::ConsumableItemView;
using Network::Data::QueryModels::ConsumableType;
using Network::Data::QueryModels::MeltPlatinumRequest;
using Network::Data::QueryModels::SellSingleConsumableRequest;
using Network::Data::QueryModels::UpgradeConsumableRequest;
using Rarity = JQW::Domain::Models::Enums::Rarity;

namespace {

constexpr std::string_view kNetworkError = "jqw.popups.rooms.networkError";
constexpr std::string_view kNotEnoughGold = "game.main.popup.title.notenoughgold";

bool In(const std::vector<engine::Guid>& ids, const engine::Guid& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The Id of a list entry: a record's member, a player model's answer.
template <class T>
engine::Guid IdOf(const T& entry) {
  if constexpr (std::is_same_v<T, EPSController::PlayerTeamModel>) {
    return entry.Id();
  } else {
    return entry.Id;
  }
}

// Removes from a consumable list every free item of `rarity` whose Id is
// named. An item without a rarity never matches.
template <class T>
void RemoveFree(const EPSController::Shared<T>& list, Rarity rarity, const std::vector<engine::Guid>* ids) {
  if (!list) return;
  std::erase_if(*list, [&](const std::shared_ptr<T>& item) {
    // A null `ids` drops the name test, so every free item of the rarity goes; the bulk sale
    // relies on this, while upgrades pass the Ids they gave up. An item with a PlayerId is placed
    // on a player and stays even when it is named.
    return item && !item->PlayerId && item->Rarity == rarity && (ids == nullptr || In(*ids, item->Id));
  });
}

// Returns the listed record itself and not a copy, so a Parse on the result is seen by everyone
// who holds that record. An absent list and an unknown Id both give null.
template <class T>
std::shared_ptr<T> FindById(const EPSController::Shared<T>& list, const engine::Guid& id) {
  if (!list) return nullptr;
  const auto found = std::find_if(list->begin(), list->end(), [&id](const auto& item) { return item && item->Id == id; });
  return found != list->end() ? *found : nullptr;
}

// Looks at the Id alone, with no test of rarity or placement. Ids the list does not hold are
// ignored, which lets callers run one mixed set of Ids over several lists.
template <class T>
void RemoveNamed(const EPSController::Shared<T>& list, const std::vector<engine::Guid>& ids) {
  if (list) std::erase_if(*list, [&ids](const std::shared_ptr<T>& entry) { return entry && In(ids, IdOf(*entry)); });
}

// Takes the new use counts of one kind; Ids the list does not hold are skipped.
template <class T>
void ApplyUses(const EPSController::Shared<T>& list,
               const Network::Data::SharedList<EPSController::ConsumablesDto::LightModel>& counts) {
  if (!list || !counts) return;
  for (const auto& light : *counts) {
    if (auto item = FindById(list, light.Id)) item->Parse(light);
  }
}

// Removes the items placed on a player that have less than one use left; an
// absent count never qualifies, and free items stay whatever their count.
template <class T>
void RemoveWornOut(const EPSController::Shared<T>& list) {
  if (!list) return;
  std::erase_if(*list, [](const std::shared_ptr<T>& item) {
    return item && item->PlayerId && item->UsesCount && *item->UsesCount < 1;
  });
}

// Which of the sale and upgrade codes a reply carries decides its alert.
struct AlertRow {
  std::string_view code;
  std::string_view title;
  bool onTop;
};

// A code that is not in the table shows no alert at all, so a new server code needs a row here to
// become visible to the player.
constexpr AlertRow kSaleAlerts[] = {
    {"user_not_found", kNetworkError, true},
    {"team_not_exist", kNetworkError, true},
    {"not_found", kNetworkError, true},
    {"is_in_slot", kNetworkError, true},
};
// The shortage of funds is the one row with its own title, and the one not shown on top. Upgrades
// report it as "not_enough_money", melting as "not_enough_gold", which is why the two tables stay
// separate.
constexpr AlertRow kUpgradeAlerts[] = {
    {"user_not_found", kNetworkError, true}, {"team_not_exist", kNetworkError, true},
    {"max_level", kNetworkError, true},      {"card_not_in_use", kNetworkError, true},
    {"card_not_found", kNetworkError, true}, {"wrong_src_count", kNetworkError, true},
    {"not_enough_money", kNotEnoughGold, false},
};
constexpr AlertRow kMeltAlerts[] = {
    {"user_not_found", kNetworkError, true}, {"team_not_exist", kNetworkError, true},
    {"max_level", kNetworkError, true},      {"card_not_in_use", kNetworkError, true},
    {"card_not_found", kNetworkError, true}, {"wrong_src_count", kNetworkError, true},
    {"not_enough_gold", kNotEnoughGold, false},
};

}  // namespace

// Shows the alert of a failed reply's general error when its table lists it.
template <std::size_t N>
static void ShowTableAlert(const ::Network::BaseHttpRequestResult& result, const AlertRow (&table)[N],
                           void (*show)(std::string_view, bool, bool)) {
  // Only the first code under the empty key counts; later ones are ignored. `show` is passed in
  // because ShowAlert is private to the controller and this free function cannot name it. A
  // function pointer carries no default arguments, so the localizable flag is given explicitly.
  const std::vector<std::string> codes = result.GetErrorMessages("");
  if (codes.empty()) return;
  for (const AlertRow& row : table) {
    if (codes.front() == row.code) {
      show(row.title, row.onTop, true);
      return;
    }
  }
}

// The request needs the item's kind, which the interface does not tell, so the concrete view type
// is probed in turn. The view also yields the record behind the item, which is what the lists
// hold.
void EPSController::SellSingleConsumable(const std::shared_ptr<IConsumableItem>& item, Callback callback) {
  if (!item) {
    engine::Log::Warning("EPSController.SellSingleConsumable: no item; nothing is sent");
    return;
  }
  SellSingleConsumableRequest request;
  request.ItemId = item->Id();
  // Holds a record of any of the three kinds under one type. The reply handler captures it, which
  // keeps the record alive until the answer comes, so its address cannot be reused by another
  // record in the meantime.
  std::shared_ptr<void> record;
  if (auto* contract = dynamic_cast<ConsumableItemView<ContractDto>*>(item.get())) {
    request.Type = ConsumableType::Contract;
    record = contract->Record();
  } else if (auto* equipment = dynamic_cast<ConsumableItemView<EquipmentDto>*>(item.get())) {
    request.Type = ConsumableType::Equipment;
    record = equipment->Record();
  } else if (auto* card = dynamic_cast<ConsumableItemView<CardDto>*>(item.get())) {
    request.Type = ConsumableType::Card;
    record = card->Record();
  }
  using SaleResult = KVServerRequests::Result<bool>;
  KVServerRequests::SellSingleConsumable(
      request, WhileAlive([this, type = request.Type, record, callback = std::move(callback)](SaleResult result) {
        if (!result.IsSuccess()) {
          ShowTableAlert(result, kSaleAlerts, &EPSController::ShowAlert);
          return;
        }
        // Compares addresses, not Ids: exactly the record that was offered for sale leaves the
        // list, and a separate record with an equal Id would stay.
        const auto removeFrom = [&record](auto& list) {
          if (list) std::erase_if(*list, [&record](const auto& entry) { return entry == record; });
        };
        switch (type) {
          case ConsumableType::Contract: removeFrom(AllAvailableContracts); break;
          case ConsumableType::Equipment: removeFrom(AllAvailableEquipments); break;
          case ConsumableType::Card: removeFrom(AllAvailableCards); break;
          default: engine::Log::Warning("EPSController.SellSingleConsumable: an item of no kind; nothing is removed");
        }
        if (callback) callback();
      }));
}

// The reply says only whether the sale succeeded, so the handler keeps a copy of the request and
// works out from its flags what was sold.
void EPSController::SellManyConsumables(const SellManyConsumablesRequest& request, Callback callback) {
  using SaleResult = KVServerRequests::Result<bool>;
  KVServerRequests::SellManyConsumables(
      request, WhileAlive([this, request, callback = std::move(callback)](SaleResult result) {
        if (!result.IsSuccess()) {
          ShowTableAlert(result, kSaleAlerts, &EPSController::ShowAlert);
          return;
        }
        // Each flag is paired with the rarity it sells. With ContractsBlue and CardsGreen set, for
        // example, all free Blue contracts and all free Green cards go, while equipment and items
        // placed on players stay.
        const std::pair<bool, Rarity> contracts[] = {{request.ContractsGreen, Rarity::Green},
                                                     {request.ContractsBlue, Rarity::Blue},
                                                     {request.ContractsYellow, Rarity::Yellow},
                                                     {request.ContractsViolet, Rarity::Violet}};
        const std::pair<bool, Rarity> equipment[] = {{request.EquipmentsGreen, Rarity::Green},
                                                     {request.EquipmentsBlue, Rarity::Blue},
                                                     {request.EquipmentsYellow, Rarity::Yellow},
                                                     {request.EquipmentsViolet, Rarity::Violet}};
        const std::pair<bool, Rarity> cards[] = {{request.CardsGreen, Rarity::Green},
                                                 {request.CardsBlue, Rarity::Blue},
                                                 {request.CardsYellow, Rarity::Yellow},
                                                 {request.CardsViolet, Rarity::Violet}};
        for (const auto& [set, rarity] : contracts) {
          if (set) RemoveFree(AllAvailableContracts, rarity, nullptr);
        }
        for (const auto& [set, rarity] : equipment) {
          if (set) RemoveFree(AllAvailableEquipments, rarity, nullptr);
        }
        for (const auto& [set, rarity] : cards) {
          if (set) RemoveFree(AllAvailableCards, rarity, nullptr);
        }
        if (callback) callback();
      }));
}

// Serves cards and equipment alike; the `if constexpr` branches choose the list and the request
// for each kind. The template is defined in this source file, so its instantiations come from
// UpgradeCard and UpgradeEquipment below.
template <class Item>
void EPSController::Upgrade(const std::shared_ptr<Item>& item, const std::vector<engine::Guid>& src, bool isSeason,
                            int targetLevel, Callback callback) {
  constexpr bool isCard = std::is_same_v<Item, CardDto>;
  const char* operation = isCard ? "UpgradeCard" : "UpgradeEquipment";
  if (!item) {
    engine::Log::Warning("EPSController.{}: no item; nothing is sent", operation);
    return;
  }
  using UpgradeResult = KVServerRequests::Result<KVServerRequests::Ptr<Item>>;
  // `item` and `src` are captured by value because the reply comes after this call has returned
  // and the caller's own variables may be gone.
  auto onReply = WhileAlive([this, item, src, isSeason, operation, callback = std::move(callback)](UpgradeResult result) {
    if (!result.IsSuccess() || !result.Data) {
      ShowTableAlert(result, kUpgradeAlerts, &EPSController::ShowAlert);
      return;
    }
    const Item& reply = *result.Data;
    // The caller's record is refreshed first, and the look-up and the rarity test below read it in
    // its new state.
    item->Parse(reply);
    const auto season = isSeason ? SeasonTeam() : nullptr;
    if (isSeason && !season) engine::Log::Warning("EPSController.{}: no season team to refresh", operation);
    Shared<Item> owner;
    if constexpr (isCard) {
      owner = isSeason ? (season ? season->Cards : nullptr) : AllAvailableCards;
    } else {
      owner = isSeason ? (season ? season->Equipment : nullptr) : AllAvailableEquipments;
    }
    // The caller may hold a different object from the one in the list, so the listed record takes
    // the reply as well. When both are the same object, the second Parse only repeats the first. A
    // missing record is warned about, and the rest of the reply is still applied.
    if (auto held = FindById(owner, item->Id)) {
      held->Parse(reply);
    } else {
      WarnMissing(operation, isCard ? "card" : "equipment item", item->Id);
    }
    if (isSeason) {
      // A season upgrade consumes only the season team's own equipment and cards; the club's lists
      // and all contracts are left alone. Without a season team nothing is removed, but the
      // callback still runs.
      if (season) {
        RemoveFree(season->Equipment, Rarity::Violet, &src);
        RemoveFree(season->Cards, Rarity::Violet, &src);
      }
    } else {
      // A card gives up items of its rarity as it is after the upgrade when
      // that is Excellence; everything else gives up Violet items.
      Rarity source = Rarity::Violet;
      if constexpr (isCard) {
        if (item->Rarity == Rarity::Excellence) source = Rarity::Excellence;
      }
      // The given-up items may be of mixed kinds, so the same Ids are tried on all three lists. An
      // item goes only if it is named, free and of the source rarity.
      RemoveFree(AllAvailableContracts, source, &src);
      RemoveFree(AllAvailableEquipments, source, &src);
      RemoveFree(AllAvailableCards, source, &src);
    }
    if (callback) callback();
  });
  const UpgradeConsumableRequest request{item->Id, src, targetLevel};
  if constexpr (isCard) {
    KVServerRequests::UpgradeCard(request, isSeason, std::move(onReply));
  } else {
    KVServerRequests::UpgradeEquipment(request, isSeason, std::move(onReply));
  }
}

void EPSController::UpgradeCard(const std::shared_ptr<CardDto>& item, const std::vector<engine::Guid>& src,
                                bool isSeason, int targetLevel, Callback callback) {
  Upgrade(item, src, isSeason, targetLevel, std::move(callback));
}

void EPSController::UpgradeEquipment(const std::shared_ptr<EquipmentDto>& item, const std::vector<engine::Guid>& src,
                                     bool isSeason, int targetLevel, Callback callback) {
  Upgrade(item, src, isSeason, targetLevel, std::move(callback));
}

void EPSController::RemeltToPlatinum(const std::vector<engine::Guid>& src, PackCallback callback) {
  using MeltResult = KVServerRequests::Result<KVServerRequests::Ptr<PackDto>>;
  // `src` is copied into both the request and the handler, since the reply does not repeat which
  // entries were melted.
  KVServerRequests::RemeltToPlatinum(
      MeltPlatinumRequest{src}, WhileAlive([this, src, callback = std::move(callback)](MeltResult result) {
        if (!result.IsSuccess() || !result.Data) {
          ShowTableAlert(result, kMeltAlerts, &EPSController::ShowAlert);
          return;
        }
        // The sacrificed entries leave before the pack's new ones arrive.
        RemoveNamed(CollectionList, src);
        RemoveNamed(TrainersList, src);
        RemoveNamed(PresidentsList, src);
        // Adds the new platinum entry the same way as any pack's content and flags the club record
        // for reload, so no separate insertion is needed here.
        ParseBuyPackResult(*result.Data);
        if (callback) callback(result.Data);
      }));
}

// `id` is the player who improves and `list` names those given up for it. `isSeason` takes
// precedence: when it is set, `inTeam` is not looked at. A failed or empty reply ends silently,
// with no alert and no call to `action`.
void EPSController::StudyPlatinumPlayer(engine::Guid id, const std::vector<engine::Guid>& list, int level,
                                        bool inTeam, bool isSeason, Callback action) {
  using StudyResult = KVServerRequests::Result<KVServerRequests::Ptr<PlayerDto>>;
  KVServerRequests::StudyPlatinum(
      id, list, level, isSeason,
      WhileAlive([this, id, list, inTeam, isSeason, action = std::move(action)](StudyResult result) {
        if (!result.IsSuccess() || !result.Data) return;
        if (isSeason) {
          const auto season = SeasonTeam();
          CopyIntoSeason(season, id, result.Data, "StudyPlatinumPlayer");
          // CopyIntoSeason copes with an absent season team by itself, but reading its Players
          // does not, hence the test here.
          if (season) RemoveNamed(season->Players, list);
        } else {
          if (auto model = FindPlayer(inTeam ? PlayersList : CollectionList, id)) {
            model->Parse(result.Data);
          } else {
            WarnMissing("StudyPlatinumPlayer", inTeam ? "team player" : "collection player", id);
          }
          // Only the collection gives up players; the squad keeps its own.
          RemoveNamed(CollectionList, list);
        }
        if (action) action();
      }));
}

// Shared by both staff studies. `staff` is one of the lists of `eps`, and the improved member is
// refreshed before anything is removed. Players, trainers and presidents can all be given up for a
// staff member, so the Ids are tried on all three lists.
template <class Staff>
static void StudyStaffReply(EPSController& eps, EPSController::Shared<Staff>& staff, const engine::Guid& id,
                            const std::vector<engine::Guid>& list, const Staff& reply, const char* operation) {
  if (auto member = FindById(staff, id)) {
    member->Parse(reply);
  } else {
    EPSController::WarnMissing(operation, "staff member", id);
  }
  RemoveNamed(eps.CollectionList, list);
  RemoveNamed(eps.TrainersList, list);
  RemoveNamed(eps.PresidentsList, list);
}

void EPSController::StudyPlatinumTrainer(engine::Guid id, const std::vector<engine::Guid>& list, int level,
                                         Callback action) {
  using StudyResult = KVServerRequests::Result<KVServerRequests::Ptr<TrainerDto>>;
  KVServerRequests::StudyPlatinumTrainer(
      id, list, level, WhileAlive([this, id, list, action = std::move(action)](StudyResult result) {
        if (!result.IsSuccess() || !result.Data) return;
        StudyStaffReply(*this, TrainersList, id, list, *result.Data, "StudyPlatinumTrainer");
        if (action) action();
      }));
}

void EPSController::StudyPlatinumDoc(engine::Guid id, const std::vector<engine::Guid>& list, int level,
                                     Callback action) {
  using StudyResult = KVServerRequests::Result<KVServerRequests::Ptr<PresidentDto>>;
  KVServerRequests::StudyPlatinumDoc(
      id, list, level, WhileAlive([this, id, list, action = std::move(action)](StudyResult result) {
        if (!result.IsSuccess() || !result.Data) return;
        StudyStaffReply(*this, PresidentsList, id, list, *result.Data, "StudyPlatinumDoc");
        if (action) action();
      }));
}

// Counts must be applied before the removal, or an item used up by this very report would stay
// until the next one. For example, a placed card with 1 use that is reported at 0 is first set to
// 0 and then removed; a free card at 0 stays.
void EPSController::UpdateConsumables(const ConsumablesDto& dto) {
  ApplyUses(AllAvailableEquipments, dto.Equipment);
  ApplyUses(AllAvailableCards, dto.Cards);
  ApplyUses(AllAvailableContracts, dto.Contracts);
  RemoveWornOut(AllAvailableEquipments);
  RemoveWornOut(AllAvailableCards);
  RemoveWornOut(AllAvailableContracts);
}

// Adds `sign` times the bonus to each total, and covers only the players in PlayersList, not the
// collection. Nothing records whether the bonus is currently in, so the calls must alternate: a
// total of 50 with a bonus of 5 goes to 45 on disabling and back to 50 on enabling, but a second
// disabling in a row would give 40.
void EPSController::ChangeAcademyEffect(double sign) {
  if (!PlayersList) return;
  for (const auto& model : *PlayersList) {
    if (!model || !model->Data()->Skills) continue;
    for (auto& skill : *model->Data()->Skills) {
      // Both values are optional; a skill that lacks either is left as it is, so no total is made
      // up from a bonus alone.
      if (!skill.AcademyBonus || !skill.TotalPoints) continue;
      skill.TotalPoints = *skill.TotalPoints + sign * *skill.AcademyBonus;
    }
  }
}

void EPSController::DisableAcademyEffect() { ChangeAcademyEffect(-1); }

void EPSController::EnableAcademyEffect() { ChangeAcademyEffect(1); }

}  // namespace Tamvire::Game::Controllers
