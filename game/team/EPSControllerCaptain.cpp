/*
 * Applies the server's answer to a captain request to PlayersList, and answers look-ups over the
 * older cards and slots from the lists already held. Both role requests end in CaptainReply, which
 * either shows one alert and stops, or empties slot 0, stores the returned player and hands its
 * model to the caller. The look-ups send nothing, and an absent list gives an empty answer.
 */
#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "game/team/EPSController.h"

// The captain's second role and role swap, and the look-ups over the older
// card models and their slots.

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;

namespace {

using CaptainResult = KVServerRequests::Result<KVServerRequests::Ptr<EPSController::PlayerDto>>;

// The alert title of a failed role request's general error.
std::string CaptainErrorTitle(bool create, const std::optional<std::string>& code) {
  if (code) {
    if (*code == "mission_active") return "captain.party.errors." + *code;
    if (*code == "tour_participated") return "captain.party.errors.tour_participated";
    // These two codes have their own titles only when a role is created: "need_level" then gives
    // "captain.errors.SR.need_level", while after a swap it falls through to the network error.
    if (create && (*code == "need_level" || *code == "same_role")) return "captain.errors.SR." + *code;
  }
  return "jqw.popups.rooms.networkError";
}

std::vector<std::shared_ptr<EPSController::CardDataClientModel>> SortedFreeCards(
    const EPSController::Shared<EPSController::CardDataClientModel>& cards,
    const std::optional<EPSController::TypePlayerCardEnum>& type) {
  std::vector<std::shared_ptr<EPSController::CardDataClientModel>> found;
  if (!cards) return found;
  for (const auto& card : *cards) {
    // A card with a SlotId is in use and is left out; without a type, cards of every rarity pass.
    if (!card || !card->Data() || card->Data()->SlotId) continue;
    if (type && card->Data()->Rarity != *type) continue;
    found.push_back(card);
  }
  // Sorts the local copy, so the order of Cards itself is unchanged; equal cards keep their list
  // order.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return *a < *b; });
  return found;
}

}  // namespace

void EPSController::ClearCaptainSlot() {
  if (!PlayersList) return;
  for (const auto& model : *PlayersList) {
    if (model && model->Slot() == 0) model->Data()->Slot = std::nullopt;
  }
}

void EPSController::CaptainReply(bool create, CaptainResult result, const PlayerCallback& callback) {
  if (!result.IsSuccess() || !result.Data) {
    // A failure without a general error (or an empty reply) reads as the network error.
    ShowAlert(CaptainErrorTitle(create, result.IsSuccess() ? std::nullopt : GeneralError(result)), true);
    return;
  }
  // Slot 0 is emptied before the reply is stored, so the previous captain does not share it with
  // the returned player.
  ClearCaptainSlot();
  if (!PlayersList) PlayersList = std::make_shared<std::vector<std::shared_ptr<PlayerTeamModel>>>();
  // A created role is always appended as a new model. A swap re-parses the model already listed
  // under that Id, so the list gains no second entry for the same player.
  std::shared_ptr<PlayerTeamModel> model = create ? nullptr : FindPlayer(PlayersList, result.Data->Id);
  if (model) {
    model->Parse(result.Data);
  } else {
    model = std::make_shared<PlayerTeamModel>(result.Data);
    PlayersList->push_back(model);
  }
  if (callback) callback(model);
}

void EPSController::CreateSecondCaptainRole(Role role, PlayerCallback callback) {
  KVServerRequests::TeamCaptainCreateSecondRole(
      role, WhileAlive([this, callback = std::move(callback)](CaptainResult result) {
        CaptainReply(true, std::move(result), callback);
      }));
}

void EPSController::SwapCaptainRole(Role role, PlayerCallback callback) {
  KVServerRequests::TeamSwapCaptainRole(role, WhileAlive([this, callback = std::move(callback)](CaptainResult result) {
                                          CaptainReply(false, std::move(result), callback);
                                        }));
}

std::vector<std::shared_ptr<EPSController::CardDataClientModel>> EPSController::GetFreeCards() const {
  return SortedFreeCards(Cards, std::nullopt);
}

std::vector<std::shared_ptr<EPSController::CardDataClientModel>> EPSController::GetCardsFiltered(
    TypePlayerCardEnum cardType) const {
  return SortedFreeCards(Cards, cardType);
}

// Unlike the free-card look-ups, this also finds cards that sit in a slot.
std::shared_ptr<EPSController::CardDataClientModel> EPSController::GetCardById(const engine::Guid& cardId) const {
  if (!Cards) return nullptr;
  for (const auto& card : *Cards) {
    if (card && card->Data() && card->Data()->Id == cardId) return card;
  }
  return nullptr;
}

std::shared_ptr<EPSController::SlotCardModel> EPSController::GetAvailableSlot() const {
  if (!Slots) return nullptr;
  for (const auto& slot : *Slots) {
    if (slot && slot->IsOpen() && !slot->CardId()) return slot;
  }
  return nullptr;
}

void EPSController::DeleteCard(const std::shared_ptr<CardDataClientModel>& card) {
  if (!card) return;
  card->DeleteModel();
  // Matches by pointer, so another model with the same Id would stay.
  if (Cards) std::erase(*Cards, card);
}

void EPSController::SetToZeroSlots() {
  if (!Slots) return;
  for (const auto& slot : *Slots) {
    if (slot) slot->ClearCard();
  }
}

}  // namespace Tamvire::Game::Controllers
