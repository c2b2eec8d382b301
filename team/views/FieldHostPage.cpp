/*
 * Acts as the team page for the lines field: it answers the field's questions through
 * EchelonsFieldHost and listens to the events that cards and tactic items send on the bus. A swap
 * starts with ShowCastlingView, which records the target, and the next ShowPlayerCards sends both
 * ids to the squad controller. The controller's callbacks lead back to FillEchelons, which redraws
 * all cards from the controller's lists. Update repeats the first fill until those lists are
 * there.
 */
#include "team/views/FieldHostPage.h"

#include <algorithm>
#include <vector>

#include "data/records/PresidentDto.h"
#include "data/records/SlotPlayerView.h"
#include "data/records/TrainerDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "team/controllers/EPSController.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "team/views/FieldViewsStyle.h"
#include "team/views/TacticalSchemesView.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Renderers::EchelonePlayerRenderer;
using Network::Data::SlotPlayerView;
using JQW::Application::Managers::DTOs::PresidentDto;
using JQW::Application::Managers::DTOs::TrainerDto;

ZRTools::EventsSystem::EventsManager& Bus() { return ZRTools::EventsSystem::EventsManager::Instance(); }

Controllers::EPSController* Squad() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
}

// Roles are bit flags here, so one member can match several cards: a value of 6 matches flag 2 and
// flag 4, but not flag 1.
bool Has(FieldHostPage::Role role, FieldHostPage::Role flag) {
  return (static_cast<int>(role) & static_cast<int>(flag)) != 0;
}

// The staff member of the list with the role flag and a slot, as a card model.
template <class Staff>
std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> StaffWith(
    const Controllers::EPSController::Shared<Staff>& list, FieldHostPage::Role flag) {
  // A missing list and a list without a match both give null, which Draw turns into a hidden card.
  // With several matches the first in list order wins.
  if (!list) return nullptr;
  for (const auto& member : *list) {
    if (member && member->Slot && Has(member->Role, flag)) return std::make_shared<SlotPlayerView<Staff>>(member);
  }
  return nullptr;
}

void Draw(const engine::Handle<EchelonePlayerRenderer>& card, std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> model) {
  if (!card) return;
  card->gameObject().SetActive(model != nullptr);
  if (model) card->SetData(std::move(model));
}

}  // namespace

// Returns an empty string on success, otherwise the reason the page could not be opened. The
// search through the navigator's pages keeps a second call from adding another copy.
std::string FieldHostPage::OpenInMain() {
  auto* navigator = dynamic_cast<Navigation::PageNavigatorManager*>(Navigation::PageNavigatorManager::Instance());
  if (navigator == nullptr) return "the main scene has no page navigator";
  bool present = false;
  for (const auto& entry : navigator->_pages) {
    if (entry && entry->NavigationId() == NavigationPageTypes::EPS) present = true;
  }
  if (!present) {
    engine::GameObject* copy = engine::Resources::Instantiate(FieldViewsStyle::HostPageTemplate, &navigator->gameObject()).Get();
    if (copy == nullptr) return "the field host page has no template";
    engine::RectTransform::Of(copy)->Stretch();
    // The copy must be in the list before GotoPage below, so that the navigator can find it by its
    // id.
    navigator->_pages.emplace_back(copy->GetComponent<Navigation::BasePage>());
  }
  navigator->GotoPage(NavigationPageTypes::EPS);
  return {};
}

// The bus and the host table are handed a raw this, so each subscription made here needs its
// matching Remove in OnDestroy.
void FieldHostPage::Awake() {
  EchelonsFieldHost::SetTeamPage(this);
  Bus().Add(EchelonePlayerRenderer::ShowCastlingView, this, &FieldHostPage::OnShowCastlingView);
  Bus().Add(EchelonePlayerRenderer::HideCastlingView, this, &FieldHostPage::OnHideCastlingView);
  Bus().Add(EchelonePlayerRenderer::ShowPlayerCards, this, &FieldHostPage::OnShowPlayerCards);
  Bus().Add(Renderers::TacticalSchemeRenderer::SelectTeamEvent, this, &FieldHostPage::OnSelectTactic);
  for (std::size_t i = 0; i < _tabs.size(); ++i) {
    if (!_tabs[i]) continue;
    const int index = static_cast<int>(i);
    _tabs[i]->onClick().AddListener([this, index] { ShowView(index); });
  }
  if (_menu) _menu->gameObject().SetActive(false);
  ShowView(0);
  if (Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance()) {
    navigator->AddPageChangeHandler(this);
  }
}

// Handles only changes away from this page. The swap is ended through the bus rather than by a
// direct call, so other listeners hear it as well as OnHideCastlingView.
void FieldHostPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes) {
  if (selected == NavigationPageTypes::EPS) return;
  if (_field) {
    for (EchelonePlayerRenderer* card : _field->SlotCards()) card->CancelByPageChange();
  }
  if (isCastling_) Bus().Call(EchelonePlayerRenderer::HideCastlingView);
  HideFieldMenu();
}

void FieldHostPage::OnDestroy() {
  EchelonsFieldHost::ClearTeamPage(this);
  Bus().Remove(EchelonePlayerRenderer::ShowCastlingView, this, &FieldHostPage::OnShowCastlingView);
  Bus().Remove(EchelonePlayerRenderer::HideCastlingView, this, &FieldHostPage::OnHideCastlingView);
  Bus().Remove(EchelonePlayerRenderer::ShowPlayerCards, this, &FieldHostPage::OnShowPlayerCards);
  Bus().Remove(Renderers::TacticalSchemeRenderer::SelectTeamEvent, this, &FieldHostPage::OnSelectTactic);
}

void FieldHostPage::Update() {
  // Tries again each frame while the squad is not loaded; after the first success only the
  // explicit refills redraw the field.
  if (!filled_) filled_ = FillEchelons();
}

// An index outside the views hides them all. The menu closes too, since it belongs to a card of
// the field being left.
void FieldHostPage::ShowView(int index) {
  for (std::size_t i = 0; i < _views.size(); ++i) {
    if (_views[i]) _views[i]->SetActive(static_cast<int>(i) == index);
  }
  HideFieldMenu();
}

// Safe to repeat, as each card is drawn or hidden anew. The controller, the player list and the
// lines must all be present before anything is drawn.
bool FieldHostPage::FillEchelons() {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr || !squad->PlayersList || !_lines) return false;
  Draw(_lines->_secondTrainerRenderer, StaffWith(squad->PresidentsList, Role::SecondTrainer));
  Draw(_lines->_doctorRenderer, StaffWith(squad->PresidentsList, Role::Doctor));
  Draw(_lines->_mainTrainerRenderer, StaffWith(squad->TrainersList, Role::MainTrainer));
  Draw(_lines->_gkTrainerRenderer, StaffWith(squad->TrainersList, Role::GoalkeeperTrainer));
  std::vector<std::shared_ptr<Models::EPS::PlayerTeamModel>> placed;
  for (const auto& player : *squad->PlayersList) {
    // The test for a set slot comes first because the sort below dereferences Slot() without
    // checking.
    if (player && player->Slot() && *player->Slot() >= 1) placed.push_back(player);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return *a->Slot() < *b->Slot(); });
  for (std::size_t i = 0; i < _lines->_playerRenderers.size(); ++i) {
    // Cards are filled by rank, not by slot number: players in slots 7, 0 and 5 put slot 5 on card
    // 0 and slot 7 on card 1, and the remaining cards are hidden. Players sharing a slot keep
    // their list order.
    Draw(_lines->_playerRenderers[i], i < placed.size() ? placed[i] : nullptr);
  }
  return true;
}

void FieldHostPage::ShowFieldMenu(SlotPlayer model, Action onChange, Action onCastling, Action onSelectPlayer,
                                  bool is3X3) {
  if (!_menu) return;
  if (is3X3) {
    _menu->Show3X3(std::move(model), std::move(onChange), std::move(onCastling), std::move(onSelectPlayer));
  } else {
    _menu->Show(std::move(model), std::move(onChange), std::move(onCastling), std::move(onSelectPlayer));
  }
  _menu->gameObject().SetActive(true);
}

void FieldHostPage::HideFieldMenu() {
  if (_menu && _menu->gameObject().activeSelf()) _menu->gameObject().SetActive(false);
}

// The state is set before the field is highlighted, so code that asks IsCastling or
// CastlingTargetId from there on gets this swap.
void FieldHostPage::OnShowCastlingView(const Role& role, const engine::Guid& id, const bool& isSeason) {
  isCastling_ = true;
  castlingTargetId_ = id;
  isSeasonTarget_ = isSeason;
  engine::Handle<engine::GameObject>& overlay = role == Role::GoalKeeper ? _gkOverlay : _overlay;
  if (overlay) {
    overlay->SetActive(true);
    // The overlay goes in front of its siblings first; the field then receives it to lift the
    // cards over it. Without an overlay it receives null.
    overlay->SetAsLastSibling();
  }
  if (_field) _field->HighlightForSwap(id, role, overlay.Get());
}

// Both overlays are hidden because the page does not record which one the swap opened. The refill
// then redraws the cards from the controller's current data.
void FieldHostPage::OnHideCastlingView() {
  isCastling_ = false;
  if (_overlay) _overlay->SetActive(false);
  if (_gkOverlay) _gkOverlay->SetActive(false);
  if (_field) _field->RestoreHighlights();
  FillEchelons();
}

void FieldHostPage::OnShowPlayerCards(const SlotPlayer& model) {
  if (!isCastling_ || !model) return;
  // Cleared before the request goes out, so a further tap finds no swap and sends nothing. Tapping
  // the target itself also ends the swap without a request.
  isCastling_ = false;
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr || model->Id() == castlingTargetId_) return;
  // The reply may arrive after the page is destroyed, so the callback holds a handle and tests it
  // instead of capturing this.
  engine::Handle<FieldHostPage> self(this);
  auto refill = [self] {
    if (self) self->FillEchelons();
  };
  if (isSeasonTarget_) {
    squad->SwapSeasonPlayers(model->Id(), castlingTargetId_, refill);
  } else {
    squad->SwapPlayers(model->Id(), castlingTargetId_, refill);
  }
}

void FieldHostPage::OnSelectTactic(const std::string& id) {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr) return;
  engine::Handle<FieldHostPage> self(this);
  // The tactic panel is refreshed even when this page has gone by the time the reply arrives; only
  // the refill needs the page.
  squad->ActivateTactic(id, [self] {
    Bus().Call(Panels::TacticalSchemesView::Refresh);
    if (self) self->FillEchelons();
  });
}

}  // namespace Tamvire::Game::Views::Pages
