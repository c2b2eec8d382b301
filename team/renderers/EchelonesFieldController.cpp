/*
 * Wires the taps of the field and staff cards and keeps the field cards in the order of the
 * squad's tactic. Start installs the handlers, arranges the cards once and then listens for tactic
 * changes, except in popup or season mode, where the arrangement is left alone. A tap goes to the
 * card's swap handling on the preparation pages and to its menu elsewhere. For a swap,
 * HighlightForSwap lifts the eligible cards and RestoreHighlights must follow to put them back.
 */
#include "team/renderers/EchelonesFieldController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "shell/root/GameRoot.h"
#include "game/team/EPSController.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "team/renderers/TacticalSlotOrder.h"
#include "team/views/EchelonsFieldHost.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using SlotDto = JQW::Application::Managers::DTOs::SlotDto;

std::string IdText(const std::optional<int>& id) { return id ? std::to_string(*id) : std::string(); }

}  // namespace

void EchelonesFieldController::Start() {
  InitPlayerCards(FieldPlayerCards);
  for (EcheloneFieldPlayer* staff : StaffCards()) InitPlayerCard(staff);
  if (_isPopup || _isSeason) return;
  Rearrange();
  // Rearrange is overloaded, so the cast picks the version without arguments; the removal in
  // OnDestroy needs the same one.
  ZRTools::EventsSystem::EventsManager::Instance().Add(TacticRefreshEvent, this,
                                                       static_cast<void (EchelonesFieldController::*)()>(
                                                           &EchelonesFieldController::Rearrange));
  // Start may return before subscribing, and this flag lets OnDestroy remove only what was added.
  listening_ = true;
}

void EchelonesFieldController::OnDestroy() {
  if (!listening_) return;
  ZRTools::EventsSystem::EventsManager::Instance().Remove(
      TacticRefreshEvent, this,
      static_cast<void (EchelonesFieldController::*)()>(&EchelonesFieldController::Rearrange));
}

void EchelonesFieldController::InitPlayerCards(const std::vector<engine::Handle<EcheloneFieldPlayer>>& cards) {
  for (const auto& card : cards) InitPlayerCard(card.Get());
}

void EchelonesFieldController::InitPlayerCard(EcheloneFieldPlayer* card) {
  if (card == nullptr || _isPopup) return;
  engine::Button* button = card->GetButton();
  if (button == nullptr) return;
  // Clearing first makes repeated calls harmless: a card set up twice still reacts once per tap.
  // It also drops listeners that others put on the button.
  button->onClick().RemoveAllListeners();
  engine::Handle<EcheloneFieldPlayer> target(card);
  engine::Handle<EchelonesFieldController> self(this);
  button->onClick().AddListener([self, target] {
    if (self && target) self->OnTap(target.Get());
  });
}

void EchelonesFieldController::OnTap(EcheloneFieldPlayer* card) {
  EchelonePlayerRenderer* renderer = card->Card();
  if (renderer == nullptr) return;
  const NavigationPageTypes page = EchelonsFieldHost::CurrentPage();
  if (page == NavigationPageTypes::MatchPrepare || page == NavigationPageTypes::CupPrepare) {
    renderer->OnCastlingPrepare();
    return;
  }
  // While a swap partner is being chosen the menu stays closed, but the card's control panel is
  // still enabled.
  if (!EchelonsFieldHost::IsCastling()) renderer->ShowMenu();
  card->EnableControlPanel();
}

void EchelonesFieldController::Rearrange() {
  // The controller is looked up on first use and kept; while it is not found, each later call
  // tries again.
  if (_epsController == nullptr) {
    if (Controllers::IGameRoot* root = GameRoot::Instance()) {
      _epsController = root->GetController<Controllers::EPSController>();
    }
  }
  if (_epsController == nullptr || !_epsController->Tactic.Slots || EchelonsFieldHost::IsCastling()) return;
  Rearrange(_epsController->Tactic);
}

void EchelonesFieldController::Rearrange(TacticDto& tactic) {
  if (tactic.Slots) {
    std::vector<SlotDto>& slots = *tactic.Slots;
    // The tactic comes in by reference, so this sorts the caller's own slots, not a copy.
    SortSlotsById(slots);
    // With 12 slots and 10 cards, for example, only indexes 0 to 9 are arranged and the warning
    // below is logged.
    const std::size_t count = std::min(slots.size(), FieldPlayerCards.size());
    const bool missingId = std::any_of(slots.begin(), slots.end(), [](const SlotDto& s) { return !s.Id; });
    if (slots.size() != FieldPlayerCards.size() || missingId) {
      engine::Log::Warning("Lines field: tactic \"{}\" has {} slots{} for {} cards; only what fits is arranged",
                           tactic.Id, slots.size(), missingId ? " (some without an Id)" : "",
                           FieldPlayerCards.size());
    }
    for (std::size_t a = 0; a < count; ++a) {
      EcheloneFieldPlayer* card = FieldPlayerCards[a].Get();
      if (card == nullptr) continue;
      if (EchelonePlayerRenderer* renderer = card->Card()) renderer->SetSlot(slots[a]);
      // Each card goes in front of the one before it, so cards under one parent end in reverse:
      // three cards finish as 2, 1, 0.
      card->gameObject().SetAsFirstSibling();
      card->gameObject().name("Slot #" + IdText(slots[a].Id) + " (" + std::to_string(a) + ")");
    }
  }
  for (EcheloneFieldPlayer* staff : StaffCards()) {
    if (EchelonePlayerRenderer* renderer = staff->Card()) renderer->SetSlot(Role{});
  }
}

void EchelonesFieldController::DisableAllControlPanels() {
  for (const auto& card : FieldPlayerCards) {
    if (card) card->DisableControlPanel();
  }
}

void EchelonesFieldController::HighlightForSwap(const engine::Guid& targetId, Role targetRole,
                                                engine::GameObject* overlay) {
  for (EchelonePlayerRenderer* card : SlotCards()) {
    // The target is lifted by its player id even if its role would not qualify; the role rule
    // applies only to the remaining cards.
    if (!card->HighlightTarget(targetId, overlay)) card->HighlightIfNeed(targetRole, overlay);
  }
}

void EchelonesFieldController::RestoreHighlights() {
  // Cards that were not lifted ignore the call, so there is no need to remember which ones were.
  for (EchelonePlayerRenderer* card : SlotCards()) card->RestoreHighlight();
}

std::vector<EchelonePlayerRenderer*> EchelonesFieldController::SlotCards() const {
  std::vector<EchelonePlayerRenderer*> cards;
  for (const auto& card : FieldPlayerCards) {
    // Empty entries are left out, so a position in the result can differ from the index in
    // FieldPlayerCards.
    if (EchelonePlayerRenderer* renderer = card ? card->Card() : nullptr) cards.push_back(renderer);
  }
  return cards;
}

std::vector<EcheloneFieldPlayer*> EchelonesFieldController::StaffCards() const {
  std::vector<EcheloneFieldPlayer*> staff;
  for (const auto* card : {&_secondTrainerRenderer, &_doctorRenderer, &_mainTrainerRenderer, &_gkTrainerRenderer}) {
    // Unset staff cards are dropped here, which is why callers use the pointers without a null
    // check.
    if (*card) staff.push_back(card->Get());
  }
  return staff;
}

}  // namespace Tamvire::Game::Views::Renderers
