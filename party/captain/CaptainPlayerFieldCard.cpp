/*
 * Draws one slot of the party's field and takes part in a swap that spans several cards, none of
 * which holds a pointer to another. The swap button broadcasts this card's slot number; enabled
 * cards with a different number hide their buttons and treat their next click as the choice of the
 * second slot. A cancel event or a new SetData ends that mode. SetData also stores the member that
 * the click and effect code read later.
 */
#include "party/captain/CaptainPlayerFieldCard.h"

#include <string>
#include <vector>

#include "common/renderers/RatingItemRenderer.h"
#include "data/enums/GameExtensions.h"
#include "data/json/EnumTable.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/PlayerRenderer.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"

using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;
using Tamvire::Game::GameData;

void CaptainPlayerFieldCard::Awake() {
  if (_btnSwap) _btnSwap->onClick().AddListener([this] { OnSwapClick(); });
  if (_cancelCastlingButton) _cancelCastlingButton->onClick().AddListener([this] { OnCancelSwap(); });
  if (_btnClicker) _btnClicker->onClick().AddListener([this] { SecondSlotSwapSelected(); });
}

// Listening follows the enabled state: a disabled card hears neither event, so its swap mode stays
// as it was until SetData or a later event changes it.
void CaptainPlayerFieldCard::OnEnable() {
  auto& bus = EventsManager::Instance();
  bus.Add(EvtStartSwap, this, &CaptainPlayerFieldCard::OnStartSpawnEvt);
  bus.Add(EvtCancelSwap, this, &CaptainPlayerFieldCard::OnCancelSpawnEvt);
}

void CaptainPlayerFieldCard::OnDisable() {
  auto& bus = EventsManager::Instance();
  bus.Remove(EvtStartSwap, this, &CaptainPlayerFieldCard::OnStartSpawnEvt);
  bus.Remove(EvtCancelSwap, this, &CaptainPlayerFieldCard::OnCancelSpawnEvt);
}

void CaptainPlayerFieldCard::ShowButtons(bool swap, bool cancel) {
  if (_btnSwap) _btnSwap->gameObject().SetActive(swap);
  if (_cancelCastlingButton) _cancelCastlingButton->gameObject().SetActive(cancel);
}

void CaptainPlayerFieldCard::SetData(const CaptainPartyMemberDto* cap, bool canSwap) {
  _isSwapMode = false;
  if (cap != nullptr) {
    // The card keeps its own copy, so the record behind cap need not outlive this call.
    _model = *cap;
  } else {
    _model.reset();
  }
  ShowButtons(cap != nullptr && canSwap, false);
  if (_slotRole) {
    _slotRole->text(LocaleManager::Instance().GetText("jqw.players.state." + data::json::EnumToString(_slotPermanentRole)));
  }
  if (_blockEmpty) _blockEmpty->SetActive(cap == nullptr);
  if (_blockFull) _blockFull->SetActive(cap != nullptr);
  auto* settings = Tamvire::Game::Settings::GameSettings::Instance();
  using State = JQW::Domain::Models::Enums::State;
  if (cap == nullptr) {
    // An empty slot ends here: the face, team name and power widgets keep their last values, and
    // only the state image gets a fixed colour.
    if (_slotState && settings != nullptr) _slotState->color(settings->GetRoleStateColor(State::Unsuitable));
    return;
  }
  if (_faceRenderer && cap->CaptainModel) _faceRenderer->SetData(*cap->CaptainModel);
  if (_slotState && settings != nullptr && cap->CaptainModel) {
    _slotState->color(settings->GetRoleStateColor(cap->CaptainModel->State));
  }
  // Other clubs' names are their players' text.
  if (_teamName) _teamName->text(engine::EscapeRichText(cap->TeamName));
  if (_power) _power->text(ExtensionMethods::FormatPower(cap->FootballPower.value_or(0)));
}

// The broadcast carries this card's own number, which OnStartSpawnEvt ignores, so the card that
// starts the swap stays out of swap mode and shows just the cancel button.
void CaptainPlayerFieldCard::OnSwapClick() {
  EventsManager::Instance().Call<int>(EvtStartSwap, _slotNum);
  ShowButtons(false, true);
}

void CaptainPlayerFieldCard::OnCancelSwap() {
  EventsManager::Instance().Call(EvtCancelSwap);
  ShowButtons(_model.has_value(), false);
}

void CaptainPlayerFieldCard::SecondSlotSwapSelected() {
  if (_isSwapMode) {
    // The second pick sends the same event as the first, so a listener has to tell the two apart
    // by their order.
    EventsManager::Instance().Call<int>(EvtStartSwap, _slotNum);
    return;
  }
  // Not picking a slot: another club's card opens its team card.
  if (_model && _model->UserId && !GameData::IsMyUserId(*_model->UserId)) {
    Tamvire::Game::Views::Renderers::RatingItemRenderer::OpenEnemyCard(*_model->UserId);
  }
}

void CaptainPlayerFieldCard::OnStartSpawnEvt(int slot) {
  // With slot 3 picked, card 3 returns here while cards with other numbers enter swap mode and
  // hide both buttons.
  if (slot == _slotNum) return;
  _isSwapMode = true;
  ShowButtons(false, false);
}

void CaptainPlayerFieldCard::OnCancelSpawnEvt() { _isSwapMode = false; }

void CaptainPlayerFieldCard::PlayEffect() {
  std::vector<engine::ParticleSystem*> systems = gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
  std::optional<engine::Color> color;
  // A card without a captain skips the tint silently; the warning is for a captain whose rarity
  // has no entry in the colour table.
  if (_model && _model->CaptainModel) {
    // An unknown rarity plays the effect untinted.
    const std::optional<int> index = GameExtensions::TryToIdx(_model->CaptainModel->Rarity);
    if (index && *index >= 0 && *index < static_cast<int>(Tamvire::Game::UISettings::PlayersEffectColors.size())) {
      color = Tamvire::Game::UISettings::PlayersEffectColors[static_cast<std::size_t>(*index)];
    } else {
      engine::Log::Warning("CaptainPlayerFieldCard: no effect colour for the captain's rarity; the effect is not tinted");
    }
  }
  for (engine::ParticleSystem* system : systems) {
    if (color && !system->gameObject().CompareTag(NonEffectsTag)) system->startColor(*color);
  }
  // Started after the loop, so the tints are in place before the first system plays.
  if (!systems.empty()) systems.front()->Play(true);
}
