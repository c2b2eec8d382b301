/*
 * Draws one slot card from a player model plus three consumable lists, and turns its taps into
 * events on the shared event bus. SetData stores the model and passes it to the face, the six
 * icons and the state mark; the tap handlers later read that stored model. Starting a swap shows
 * the cancel button and fades the face, and three different exits hide the button and set the
 * face's darkness again. Lift and RestoreHighlight form a pair that moves the card under an
 * overlay and back. Child parts are optional, so drawing skips those that are not set.
 */
#include "team/renderers/EchelonePlayerRenderer.h"

#include <algorithm>

#include "data/enums/GameExtensions.h"
#include "data/json/EnumTable.h"
#include "data/records/ConsumableItemView.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "game/team/EPSController.h"
#include "team/renderers/EcheloneFieldPlayer.h"
#include "team/views/EchelonsFieldHost.h"
#include "team/views/SelectorMode.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using JQW::Domain::Models::Enums::Rarity;
using Role = EchelonePlayerRenderer::Role;
using Network::Data::ConsumableItemView;
using Pages::SelectorMode;

ZRTools::EventsSystem::EventsManager& Bus() { return ZRTools::EventsSystem::EventsManager::Instance(); }

void Click() {
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->PlaySFX("click", 1, 1);
}

Controllers::EPSController* Squad() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
}

// Covers the roles that stand beside the field; OnCastlingPrepare uses it to keep them out of
// swaps.
bool IsStaffRole(Role role) {
  return role == Role::MainTrainer || role == Role::GoalkeeperTrainer || role == Role::SecondTrainer ||
         role == Role::Doctor;
}

// Returns true when the model is missing, so a handler can log and leave in one line.
bool LogNoModel(const EchelonePlayerRenderer::SlotPlayer& model) {
  if (model) return false;
  engine::Log::Error("model is null");
  return true;
}

// The first item of the list that belongs to the player and passes `also`.
template <class T, class Also>
std::shared_ptr<T> FirstOf(const std::shared_ptr<std::vector<std::shared_ptr<T>>>& list, const engine::Guid& playerId,
                           Also also) {
  // A null list, a null item or an item without a PlayerId counts as no match. If several items
  // match, the earliest in the list wins.
  if (!list) return nullptr;
  for (const auto& item : *list) {
    if (item && item->PlayerId && *item->PlayerId == playerId && also(*item)) return item;
  }
  return nullptr;
}

template <class T>
ConsumablesIconRenderer::Item ItemOf(const std::shared_ptr<T>& record) {
  // The null is handed on to the icon instead of the call being skipped, so the icon is also told
  // when the player has no such item.
  if (!record) return nullptr;
  return std::make_shared<ConsumableItemView<T>>(record);
}

// Server data may carry a rarity outside the seven card rarities; such a
// card takes the first entry of the table rather than reading past it.
engine::Color RarityColor(const std::array<engine::Color, 7>& table, Rarity rarity, std::string_view tableName) {
  const std::optional<int> index = GameExtensions::TryToIdx(rarity);
  if (!index || *index < 0 || *index >= static_cast<int>(table.size())) {
    engine::Log::Warning("{}: rarity {} has no colour; the first entry is used", tableName,
                         static_cast<int>(rarity));
    return table[0];
  }
  return table[static_cast<std::size_t>(*index)];
}

}  // namespace

void EchelonePlayerRenderer::Awake() {
  if (_cancelCastlingButton) {
    _cancelCastlingButton->onClick().AddListener([this] { OnCancelCastling(); });
    // Last among its siblings, so it lies above the tap target.
    _cancelCastlingButton->gameObject().SetAsLastSibling();
  }
  // OnDestroy removes this registration with the same event, object and method; without that the
  // bus would keep a pointer to a dead card.
  Bus().Add(HideCastlingButtonEvent, this, &EchelonePlayerRenderer::HideCastlingButton);
  WriteRoleLabel();
}

void EchelonePlayerRenderer::OnDestroy() {
  Bus().Remove(HideCastlingButtonEvent, this, &EchelonePlayerRenderer::HideCastlingButton);
}

engine::Guid EchelonePlayerRenderer::PlayerId() const { return _model ? _model->Id() : engine::Guid{}; }

void EchelonePlayerRenderer::SetData(SlotPlayer model) {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr) {
    // Without a squad controller the card is still drawn, but with no lists, so the player counts
    // as having no contract.
    SetData(std::move(model), nullptr, nullptr, nullptr);
    return;
  }
  SetData(std::move(model), squad->AllAvailableContracts, squad->AllAvailableEquipments, squad->AllAvailableCards);
}

void EchelonePlayerRenderer::SetData(SlotPlayer model, const Shared<ContractDto>& contracts,
                                     const Shared<EquipmentDto>& equipments, const Shared<CardDto>& cards) {
  // A null model replaces the old one but stops the drawing here: the face, icons and state mark
  // keep their last look, while the tap handlers already find no model.
  _model = std::move(model);
  if (!_model) return;
  if (_faceRenderer) _faceRenderer->SetData(*_model, true);
  // DrawConsumables indexes icons 0 to 5 without checking the size, so this test must stay in
  // front of it. With another number of icons the contract status is not updated either.
  if (_slots.size() == 6) DrawConsumables(contracts, equipments, cards);
  SetSlotState(*_model);
}

void EchelonePlayerRenderer::DrawConsumables(const Shared<ContractDto>& contracts,
                                             const Shared<EquipmentDto>& equipments, const Shared<CardDto>& cards) {
  const engine::Guid id = _model->Id();
  if (_slotsFrame) {
    _slotsFrame->color(RarityColor(UISettings::PlayersSlotsFrameColors, _model->Rarity(), "PlayersSlotsFrameColors"));
  }
  const auto any = [](const auto&) { return true; };
  std::shared_ptr<ContractDto> contract = FirstOf(contracts, id, any);
  if (_slots[0]) _slots[0]->SetData(ItemOf(contract));
  const bool came = contract != nullptr;
  // The status is written into the shared model as well as the face, because OnCancelCastling and
  // HideCastlingButton later read IsCame to decide how dark the face should be.
  _model->IsCame(came);
  if (_faceRenderer) {
    _faceRenderer->SetCameStatus(came);
    _faceRenderer->SetDark(!came, true);
  }
  if (_slots[1]) _slots[1]->SetData(ItemOf(FirstOf(equipments, id, any)));
  // Icons 2 to 5 show card slots 0 to 3: for i = 2 the card with Slot 0 is sought, for i = 5 the
  // one with Slot 3.
  for (int i = 2; i < 6; ++i) {
    if (!_slots[i]) continue;
    _slots[i]->SetData(ItemOf(FirstOf(cards, id, [i](const CardDto& card) { return card.Slot == i - 2; })));
  }
}

void EchelonePlayerRenderer::SetSlot(Role) { WriteRoleLabel(); }

void EchelonePlayerRenderer::SetSlot(const SlotDto&) { WriteRoleLabel(); }

void EchelonePlayerRenderer::SetSlot3X3(Role role) {
  // The role must be stored before the label is written, since WriteRoleLabel reads only this
  // field.
  _slotPermanentRole = role;
  WriteRoleLabel();
}

void EchelonePlayerRenderer::WriteRoleLabel() {
  if (!_slotRole) return;
  // A slot the server gave no role (0) names none, rather than showing a key.
  if (_slotPermanentRole == Role{}) {
    _slotRole->text({});
    return;
  }
  _slotRole->text(ZRTools::Localization::LocaleManager::Instance().GetText(
      "jqw.players.state." + data::json::EnumToString(_slotPermanentRole)));
}

void EchelonePlayerRenderer::SetSlotState(const ISlotPlayer& model) { SetSlotState(model.State()); }

void EchelonePlayerRenderer::SetSlotState(State state) {
  if (!_slotState) return;
  if (Settings::IGameSettings* settings = Settings::GameSettings::Instance()) {
    _slotState->color(settings->GetRoleStateColor(state));
  }
}

void EchelonePlayerRenderer::SetCameStatus(bool isCame, std::optional<int> seasonNum) {
  if (_faceRenderer) _faceRenderer->SetCameStatus(isCame, seasonNum);
}

void EchelonePlayerRenderer::SetInTeam(bool inTeam) {
  if (_faceRenderer) _faceRenderer->SetInTeam(inTeam);
}

void EchelonePlayerRenderer::ShowMenu() {
  Click();
  IEchelonsTeamHost* host = EchelonsFieldHost::TeamPage();
  if (host == nullptr) return;
  // The menu callbacks run later, when the card may be gone, so they hold a handle and test it
  // instead of using a bare pointer.
  engine::Handle<EchelonePlayerRenderer> self(this);
  host->ShowFieldMenu(
      _model, [self] { if (self) self->OnChange(); }, [self] { if (self) self->OnCastling(); },
      [self] { if (self) self->OnSelectPlayer(); }, false);
}

void EchelonePlayerRenderer::ShowMenu3X3() {
  Click();
  IEchelonsTeamHost* host = EchelonsFieldHost::TeamPage();
  if (host == nullptr) return;
  engine::Handle<EchelonePlayerRenderer> self(this);
  // The swap callback is left empty here, so this menu gets only the change and select actions.
  host->ShowFieldMenu(
      _model, [self] { if (self) self->OnChange3X3(); }, {}, [self] { if (self) self->OnSelectPlayer(); }, true);
}

void EchelonePlayerRenderer::OnSelectPlayer() {
  if (LogNoModel(_model)) return;
  // Returns before the click sound, so a tap that opens nothing stays silent.
  if (EchelonsFieldHost::CurrentPage() == NavigationPageTypes::MatchPrepare || _isPopup) return;
  Click();
  Bus().Call(ShowPlayerCards, _model);
}

void EchelonePlayerRenderer::OnChange() {
  if (LogNoModel(_model)) return;
  // The slot's own role goes before the player's. A player of another role standing in a
  // GoalKeeper slot is therefore replaced by a request for GoalKeeper; the player's role counts
  // only when the slot has none.
  const Role role = _slotPermanentRole != Role{} ? _slotPermanentRole : _model->Role();
  Bus().Call(ShowSelectPlayerPopup, role, _model->Id(),
             _model->IsSeason() ? SelectorMode::Season : SelectorMode::Common);
}

void EchelonePlayerRenderer::OnChange3X3() {
  if (LogNoModel(_model)) return;
  Bus().Call(ShowSelectPlayerPopup, _slotPermanentRole, _model->Id(), SelectorMode::Season3X3);
}

void EchelonePlayerRenderer::OnCastling() {
  if (LogNoModel(_model)) return;
  if (fieldPlayer) fieldPlayer->DisableControlPanel();
  Bus().Call(ShowCastlingView, _model->Role(), _model->Id(), _model->IsSeason());
  ShowCancel(true);
  SetFaceAlpha(SwapSourceAlpha);
}

// Serves both taps of a swap on the preparation pages. The room's IsCastling tells them apart: the
// first tap makes this card the source, the next one offers its player as the partner.
void EchelonePlayerRenderer::OnCastlingPrepare() {
  if (LogNoModel(_model)) return;
  if (_model->IsStuff() || IsStaffRole(_model->Role())) return;
  const NavigationPageTypes page = EchelonsFieldHost::CurrentPage();
  const bool match = page == NavigationPageTypes::MatchPrepare;
  if (!match && page != NavigationPageTypes::CupPrepare) return;
  IEchelonsRoomHost* room = EchelonsFieldHost::Room(page);
  // Once ready has been clicked, no swap can be started or completed from the card.
  if (room == nullptr || room->IsReadyClicked()) return;
  // The partner card only reports its player. The cancel button and the faded face belong to the
  // source card, so they are not touched here.
  if (room->IsCastling()) {
    Bus().Call(match ? PvpSelectEvent : CupsSelectEvent, _model);
    return;
  }
  Bus().Call(match ? PvpReplaceEvent : CupsReplaceEvent, _model->Role(), _model->Id());
  ShowCancel(true);
  SetFaceAlpha(SwapSourceAlpha);
}

void EchelonePlayerRenderer::OnCancelCastling() {
  ShowCancel(false);
  // With a model the face goes back to dark if the player has no contract; without one there is no
  // status to read and the face is simply not dark.
  if (LogNoModel(_model)) {
    SetFaceDark(false, false);
  } else {
    SetFaceDark(!_model->IsCame(), false);
  }
  Bus().Call(HideCastlingView);
}

// Unlike OnCancelCastling, this sends no HideCastlingView and clears the darkness whatever the
// contract status.
void EchelonePlayerRenderer::CancelByPageChange() {
  ShowCancel(false);
  SetFaceDark(false, false);
}

void EchelonePlayerRenderer::HideCastlingButton() {
  ShowCancel(false);
  // This answers a broadcast that also reaches empty cards, so a missing model is not logged as an
  // error.
  SetFaceDark(_model && !_model->IsCame(), false);
}

bool EchelonePlayerRenderer::HighlightTarget(const engine::Guid& playerId, engine::GameObject* overlay) {
  if (!_model || _model->Id() != playerId) return false;
  // The result says whether the player matched, not whether the card moved: Lift may do nothing if
  // the card is already up.
  Lift(overlay, SelfPlaceholderName);
  return true;
}

void EchelonePlayerRenderer::HighlightIfNeed(Role requested, engine::GameObject* overlay) {
  if (!_model) return;
  const bool goalkeeper = _model->Role() == Role::GoalKeeper;
  // Both sides must agree on being a goalkeeper. A GoalKeeper request on another player's card
  // compares false with true and leaves it down; any other request compares false with false and
  // lifts it.
  if (goalkeeper != (requested == Role::GoalKeeper)) return;
  Lift(overlay, PlaceholderName);
}

void EchelonePlayerRenderer::Lift(engine::GameObject* overlay, std::string_view placeholderName) {
  engine::GameObject& self = gameObject();
  engine::GameObject* parent = self.parent();
  // _darkSrcRect doubles as the lifted mark. A second lift would otherwise record the overlay as
  // the card's home, and the real parent would be lost.
  if (overlay == nullptr || parent == nullptr || _darkSrcRect) return;
  _darkSrcRect = engine::Handle<engine::GameObject>(parent);
  // The index has to be read before the placeholder is inserted and the card leaves its parent.
  _darkSrcSibling = self.GetSiblingIndex();
  engine::RectTransform* placeholder = engine::RectTransform::Create(std::string(placeholderName), parent);
  // The placeholder copies the preferred size so that the layout keeps a gap of the same size and
  // the other cards do not close up.
  if (const auto* own = self.GetComponent<engine::LayoutElement>()) {
    auto* element = placeholder->gameObject().AddComponent<engine::LayoutElement>();
    element->preferredWidth(own->preferredWidth());
    element->preferredHeight(own->preferredHeight());
  }
  placeholder->gameObject().SetSiblingIndex(_darkSrcSibling);
  _placeholder = engine::Handle<engine::GameObject>(&placeholder->gameObject());
  self.SetParent(overlay, true);
}

void EchelonePlayerRenderer::RestoreHighlight() {
  if (!_darkSrcRect) return;
  gameObject().SetParent(_darkSrcRect.Get(), true);
  // The index counts within the parent, so it is set after the move. With a stored index of 3, the
  // card takes 3 and pushes the placeholder to 4; destroying the placeholder then leaves the
  // neighbours where they were.
  gameObject().SetSiblingIndex(_darkSrcSibling);
  _darkSrcRect = {};
  if (_placeholder) engine::Destroy(_placeholder.Get());
  _placeholder = {};
}

void EchelonePlayerRenderer::PlayEffect() {
  if (!_model) return;
  // A player with a tour or a tour number gets the fixed colour at index 5, whatever the rarity;
  // the others are coloured by rarity.
  const bool tour = _model->Tour().has_value() || _model->TourNumber().has_value();
  const engine::Color color =
      tour ? UISettings::PlayersEffectColors[5]
           : RarityColor(UISettings::PlayersEffectColors, _model->Rarity(), "PlayersEffectColors");
  std::vector<engine::ParticleSystem*> systems = gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
  for (engine::ParticleSystem* system : systems) {
    // Systems with the exclusion tag keep their own start colour. All colouring is done before the
    // first system is started, so the effect does not begin in an old colour.
    if (!system->gameObject().CompareTag(NonEffectsTag)) system->startColor(color);
  }
  if (!systems.empty()) systems.front()->Play(true);
}

void EchelonePlayerRenderer::ShowCancel(bool visible) {
  if (_cancelCastlingButton) _cancelCastlingButton->gameObject().SetActive(visible);
}

void EchelonePlayerRenderer::SetFaceDark(bool dark, bool fast) {
  if (_faceRenderer) _faceRenderer->SetDark(dark, fast);
}

void EchelonePlayerRenderer::SetFaceAlpha(float alpha) {
  if (_faceRenderer) _faceRenderer->SetAlpha(alpha);
}

}  // namespace Tamvire::Game::Views::Renderers
