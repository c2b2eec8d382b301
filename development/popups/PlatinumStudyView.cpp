/*
 * Drives the overlay where a card is raised to a higher study level with other cards picked into
 * source slots. Open stores the card and a copy of the level table, then FillSlots takes the slots
 * and price from PlatinumStudyPlan and rebuilds the slot column. A slot click leads to
 * ShowSelection, whose ticks arrive over the event bus in OnPlayerSelected until SelectionOk
 * writes them to the slot; Autofill writes the slots directly. Study then sends the collected ids
 * to the squad controller, with Close as the callback. Slot ids double as indexes into _slots, so
 * the two must stay in step.
 */
#include "development/popups/PlatinumStudyView.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/records/matches/SeasonTeamDto.h"
#include "engine/core/Resources.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "game/team/EPSController.h"
#include "game/team/ISeasonTeamHolder.h"
#include "game/team/PlayerTeamModel.h"
#include "game/team/TeamController.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/views/EPSPage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/StarsDropDown.h"
#include "toolkit/widgets/StarsDropDownItem.h"

namespace Tamvire::Game::Views {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using Role = JQW::Domain::Models::Enums::Role;
namespace Plan = PlatinumStudyPlan;

constexpr std::string_view CityPageUpdateEvent = "CityPage.Update";

std::string Loc(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }
std::string Loc(std::string_view key, std::initializer_list<engine::FormatArg> args) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(key, args);
}
std::string RoleName(Role role) { return data::json::EnumToString(role); }

// Null both when there is no game root and when the root gives no such controller, so callers need
// one test for either case.
template <class T>
T* FromRoot() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

// Finds the season team through the first controller that implements ISeasonTeamHolder, so the
// order of the root's controllers decides if several do. Null without a root or a holder.
std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> SeasonTeam() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  if (root == nullptr) return nullptr;
  for (Controllers::IGameController* controller : root->Controllers()) {
    if (auto* holder = dynamic_cast<Controllers::ISeasonTeamHolder*>(controller)) return holder->ModelSimple();
  }
  return nullptr;
}

NavigationPageTypes CurrentPage() {
  const Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr ? navigator->SelectedPage() : NavigationPageTypes::None;
}

// Roles are compared as bit masks: a field role must have all of its bits inside FieldPlayers.
// Zero would pass that test trivially and is ruled out first, and the goalkeeper is accepted by a
// comparison of its own.
bool IsPlayerCard(const Network::Data::Interfaces::ISlotPlayer& card) {
  const auto role = static_cast<std::int32_t>(card.Role());
  return !card.IsStuff() &&
         (card.Role() == Role::GoalKeeper || (role != 0 && (role & static_cast<std::int32_t>(Role::FieldPlayers)) == role));
}

// The frame colour of a rarity: Gray 0 up to Excellence 6.
engine::Color FrameColor(Rarity rarity) {
  // The index is the position of the highest set bit: 8 shifts to 4, 2, 1 and gives 3, while 0 and
  // 1 both give 0. The size check stops at the last colour, so a larger value cannot index past
  // the table.
  auto bits = static_cast<std::uint32_t>(rarity);
  std::size_t index = 0;
  while (bits > 1 && index + 1 < UISettings::PlayersSlotsFrameColors.size()) {
    bits >>= 1;
    ++index;
  }
  return UISettings::PlayersSlotsFrameColors[index];
}

engine::Color ToColor(UISettings::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

void Enable(const engine::Handle<engine::Button>& button, bool on) {
  if (button) button->interactable(on);
}

void ShowIf(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// The static handle is shared by every call and created on the first one. Instance() fills it, and
// fills it again whenever it tests empty.
engine::Handle<PlatinumStudyView>& InstanceHandle() {
  static engine::Handle<PlatinumStudyView> view;
  return view;
}

}  // namespace

// ---- StudySlot ----

void StudySlot::Awake() {
  // The callback reads SlotId and _view at click time, so it can be registered before Setup has
  // run; until then _view is null and a click does nothing.
  engine::Handle<StudySlot> self(this);
  if (_button) {
    _button->onClick().AddListener([self] {
      if (self && self->_view != nullptr) self->_view->ShowSelection(self->SlotId);
    });
  }
}

void StudySlot::Setup(PlatinumStudyView& view, int id, const Slot& meta, Role studied) {
  _view = &view;
  SlotId = id;
  _meta = meta;
  // The choice is dropped before UpdateCount, so a slot that is set up starts at zero of its
  // needed count.
  SelectedIds.clear();
  UpdateCount();
  if (_roleText) _roleText->text(meta.GetRoleLocale(studied));
  if (_background) _background->color(FrameColor(meta.Rarity));
  const int study = meta.Study.value_or(0);
  // Five stars serve three colour tiers. Study 5 is tier 0 with 5 stars, study 7 is tier 1 with 7
  // - 5 = 2, and study 11 is tier 2 with 11 - 10 = 1. A missing study or 0 shows no stars.
  const int tier = study <= 5 ? 0 : study <= 10 ? 1 : 2;
  const int shown = study < 1 ? 0 : study - tier * 5;
  for (int i = 0; i < static_cast<int>(_stars.size()); ++i) {
    if (!_stars[i]) continue;
    _stars[i]->color(UISettings::PlatinumStudyColors[tier]);
    _stars[i]->gameObject().SetActive(i < shown);
  }
}

// Must be called after each change of SelectedIds, since nothing else redraws the text. With a
// need of 3, two cards give a white "2/3" and three a green "3/3".
void StudySlot::UpdateCount() {
  if (!_countText) return;
  const int selected = static_cast<int>(SelectedIds.size());
  _countText->text(engine::TextFormat::Format("{0}/{1}", selected, _meta.Count).text);
  _countText->color(selected == _meta.Count ? ToColor(UISettings::GreenTextColor) : engine::Color{1, 1, 1, 1});
}

}  // namespace Tamvire::Game::Views

namespace Tamvire::Game::Views::Panels {

// The array order is the order of _roleToggles, so moving a toggle in the template means moving
// its role here. An index outside 0 to 9 gives -1, which OnRoleToggle ignores.
Role PlatinumStudyAutofill::RoleOfToggle(int index) {
  static constexpr Role roles[] = {Role::MainTrainer,   Role::SecondTrainer,   Role::GoalkeeperTrainer, Role::Doctor,
                                   Role::LeftAttacker,  Role::CentralAttacker, Role::RightAttacker,     Role::LeftDefender,
                                   Role::RightDefender, Role::GoalKeeper};
  return index >= 0 && index < 10 ? roles[index] : static_cast<Role>(-1);
}

void PlatinumStudyAutofill::Awake() {
  engine::Handle<PlatinumStudyAutofill> self(this);
  // Binds a button to a member function and passes over buttons the template leaves unset. The
  // callback tests the handle before each call instead of relying on a bare this.
  const auto bind = [self](const engine::Handle<engine::Button>& button, void (PlatinumStudyAutofill::*action)()) {
    if (!button) return;
    button->onClick().AddListener([self, action] {
      if (self) ((*self).*action)();
    });
  };
  bind(_fill, &PlatinumStudyAutofill::Fill);
  bind(_ratingShow, &PlatinumStudyAutofill::ShowRatingDrop);
  bind(_ratingApply, &PlatinumStudyAutofill::ApplyRating);
  if (_ratingReset) {
    _ratingReset->onClick().AddListener([self] {
      if (self) self->ResetRating(0);
    });
  }
  if (_rolesShow) {
    _rolesShow->onClick().AddListener([self] {
      if (self && self->_rolesDrop) self->_rolesDrop->SetActive(!self->_rolesDrop->activeSelf());
    });
  }
  for (int i = 0; i < static_cast<int>(_roleToggles.size()); ++i) {
    if (!_roleToggles[i]) continue;
    _roleToggles[i]->onValueChanged().AddListener([self, i](bool isOn) {
      if (self) self->OnRoleToggle(i, isOn);
    });
  }
}

// Runs each time the panel is shown, so both drop-downs start closed and the previous settings are
// replaced by the defaults, not kept.
void PlatinumStudyAutofill::OnEnable() {
  ShowIf(_ratingDrop, false);
  ShowIf(_rolesDrop, false);
  engine::Handle<PlatinumStudyAutofill> self(this);
  engine::Timers::NextFrame(
      1, [self] { if (self) self->SetDefaults(); }, engine::FramePoint::FixedStep, gameObject().Id());
}

void PlatinumStudyAutofill::Show(SlotPlayer target) {
  // The target is stored before activation because enabling the panel schedules SetDefaults, which
  // reads it to choose the role toggles.
  TargetPlayer = std::move(target);
  gameObject().SetActive(true);
}

// A toggle that is on means its role is left out. For a player card the goalkeeper and the card's
// own role start on; for staff, or with no target, all start off.
void PlatinumStudyAutofill::SetDefaults() {
  const bool player = TargetPlayer && IsPlayerCard(*TargetPlayer);
  for (int i = 0; i < static_cast<int>(_roleToggles.size()); ++i) {
    if (!_roleToggles[i]) continue;
    const Role role = RoleOfToggle(i);
    _roleToggles[i]->isOn(player && (role == Role::GoalKeeper || role == TargetPlayer->Role()));
  }
  if (_priority) _priority->isOn(true);
  ResetRating(DefaultMaxRating);
}

// Takes any value without checking it. 91 shows "91+", while 0, which the reset button passes,
// shows "-" in the panel and "0" in the input. It also closes the rating drop-down.
void PlatinumStudyAutofill::ResetRating(int value) {
  MaxRating = value;
  if (_ratingInput) _ratingInput->text(value < 1 ? "0" : std::to_string(value));
  if (_ratingValue) _ratingValue->text(value < 1 ? "-" : engine::TextFormat::Format("{0}+", value).text);
  ShowIf(_ratingDrop, false);
}

void PlatinumStudyAutofill::ShowRatingDrop() {
  if (_ratingInput) _ratingInput->text(std::to_string(MaxRating));
  ShowIf(_ratingDrop, true);
}

// Accepts whole positive numbers only. Rejected text leaves MaxRating as it was and the drop-down
// open, so the player can correct it.
void PlatinumStudyAutofill::ApplyRating() {
  if (!_ratingInput) return;
  const std::string& text = _ratingInput->text();
  int value = 0;
  try {
    std::size_t used = 0;
    value = std::stoi(text, &used);
    // stoi stops at the first character that is not a digit: "85a" uses 2 of 3 characters and is
    // refused here. Empty text and numbers too large for an int throw and end in the catch below.
    if (used != text.size()) return;
  } catch (const std::exception&) {
    return;
  }
  if (value < 1) return;
  MaxRating = value;
  _ratingInput->text(std::to_string(value));
  if (_ratingValue) _ratingValue->text(engine::TextFormat::Format("{0}+", value).text);
  ShowIf(_ratingDrop, false);
}

// ExcludedRoles is a set, so a toggle reporting the same state twice changes nothing.
void PlatinumStudyAutofill::OnRoleToggle(int index, bool isOn) {
  const Role role = RoleOfToggle(index);
  if (static_cast<std::int32_t>(role) == -1) return;
  if (isOn) {
    ExcludedRoles.insert(role);
  } else {
    ExcludedRoles.erase(role);
  }
  UpdateRolesText();
}

void PlatinumStudyAutofill::UpdateRolesText() {
  // This is the reading order of the names and differs from the toggle order: the goalkeeper
  // trainer comes before the second trainer. Looping over it keeps the text independent of how the
  // set sorts its roles.
  static constexpr Role order[] = {Role::MainTrainer,     Role::GoalkeeperTrainer, Role::SecondTrainer, Role::Doctor,
                                   Role::LeftAttacker,    Role::CentralAttacker,   Role::RightAttacker, Role::LeftDefender,
                                   Role::RightDefender,   Role::GoalKeeper};
  std::string text;
  for (const Role role : order) {
    if (ExcludedRoles.count(role) == 0) continue;
    if (!text.empty()) text += ", ";
    text += Loc("jqw.players.state." + RoleName(role));
  }
  if (_rolesText) _rolesText->text(text);
  ShowIf(_rolesTitle, !ExcludedRoles.empty());
}

// The panel is hidden first, then OnApply runs the view's Autofill, which reads MaxRating,
// ExcludedRoles and the priority toggle from the hidden panel.
void PlatinumStudyAutofill::Fill() {
  gameObject().SetActive(false);
  OnApply.Invoke();
}

}  // namespace Tamvire::Game::Views::Panels

namespace Tamvire::Game::Views {

// Creates the view on demand and returns the same one while its handle holds. Null when there is
// no EPSPage to host it or the template gives no view, so callers must test the result.
PlatinumStudyView* PlatinumStudyView::Instance() {
  engine::Handle<PlatinumStudyView>& view = InstanceHandle();
  if (view) return view.Get();
  // Over the main pages and the tab bar, under the popups: beside the page
  // container, so the navigator hiding the team page leaves the study shown.
  engine::GameObject* host = nullptr;
  if (Pages::EPSPage* page = Pages::EPSPage::Instance()) {
    engine::GameObject* pages = page->gameObject().parent();
    host = pages != nullptr && pages->parent() != nullptr ? pages->parent() : &page->gameObject();
  }
  if (host == nullptr) return nullptr;
  view = engine::Resources::Instantiate<PlatinumStudyView>(TemplateName, host);
  if (view) {
    // Kept hidden until Open, which fills in the card and the table before it activates the
    // object.
    view->gameObject().SetActive(false);
  }
  return view.Get();
}

void PlatinumStudyView::Awake() {
  engine::Handle<PlatinumStudyView> self(this);
  const auto bind = [self](const engine::Handle<engine::Button>& button, void (PlatinumStudyView::*action)()) {
    if (!button) return;
    button->onClick().AddListener([self, action] {
      if (self) ((*self).*action)();
    });
  };
  bind(_studyButton, &PlatinumStudyView::Study);
  bind(_closeButton, &PlatinumStudyView::Close);
  bind(_selectionOk, &PlatinumStudyView::SelectionOk);
  bind(_selectionCancel, &PlatinumStudyView::SelectionCancel);
  if (_autofillButton) {
    _autofillButton->onClick().AddListener([self] {
      if (self && self->_autofill) self->_autofill->Show(self->_playerTeamModel);
    });
  }
  if (_autofill) {
    _autofill->OnApply.Add([self] {
      if (self) self->Autofill();
    });
  }
  if (_levels) {
    _levels->SelectedChanged.Add([self](int level) {
      if (self) self->SelectLevel(level);
    });
  }
  // The list draws its rows from this view through GetItemCount and SetCell, so each change of
  // _listSelectToChange has to be followed by a Refresh.
  if (_list) _list->DataSource(this);
}

// The _listening flag keeps the subscription single, so one tick is not handled twice. OnDisable
// must remove it with the same event, object and method.
void PlatinumStudyView::OnEnable() {
  if (_listening) return;
  Bus::Instance().Add(SelectPlayerForPlatinum, this, &PlatinumStudyView::OnPlayerSelected);
  _listening = true;
}

void PlatinumStudyView::OnDisable() {
  if (!_listening) return;
  Bus::Instance().Remove(SelectPlayerForPlatinum, this, &PlatinumStudyView::OnPlayerSelected);
  _listening = false;
}

// Covers destruction while still subscribed; if OnDisable has already run, the flag turns this
// call into a no-op.
void PlatinumStudyView::OnDestroy() { OnDisable(); }

// Resets what an earlier study left behind before the object is shown, so neither an open
// selection nor an old slot index carries over. A null card leaves the view untouched.
void PlatinumStudyView::Open(SlotPlayer pm, const Levels* meta, bool fromSmallPopup) {
  if (!pm) return;
  _playerTeamModel = std::move(pm);
  // The table is copied, so the caller's pointer need not outlive this call. A null pointer
  // becomes an empty table, which offers no level and ends in the disabled branch below.
  _meta = meta != nullptr ? *meta : Levels{};
  _fromSmallPopup = fromSmallPopup;
  _listSelectToChange.clear();
  _selectedIdsTemp.clear();
  _selectedSlot = -1;
  ShowIf(_selection, false);
  if (_autofill) _autofill->gameObject().SetActive(false);
  gameObject().SetActive(true);
  gameObject().SetAsLastSibling();
  Enable(_studyButton, false);
  const bool staff = _playerTeamModel->IsStuff();
  if (_title) _title->text(Loc(staff ? "kv2.study.titleStaff" : "kv2.study.title"));
  if (_title2) _title2->text(Loc(staff ? "kv2.study.title2Staff" : "kv2.study.title2"));
  const int current = _playerTeamModel->PlatinumStudy().value_or(0);
  // Only the levels the table holds are offered; a card at the top level
  // has none and cannot be studied.
  const std::vector<int> offered = Plan::Offered(_meta, current);
  if (_levels) _levels->gameObject().SetActive(!offered.empty());
  if (offered.empty()) {
    engine::Log::Warning("PlatinumStudyView: no study level above {} in the table; the study is disabled", current);
    _targetLevel = current;
    // With the target equal to the current level this still clears the slots of the previous card
    // and refreshes the description and price.
    FillSlots();
    Enable(_studyButton, false);
    return;
  }
  _targetLevel = offered.front();
  if (_levels) {
    _levels->CreateList(offered.front(), offered.back(), _playerTeamModel->Rarity() == Rarity::Excellence);
    // The list holds every level of the range; a gap in the table is not offered.
    if (_levels->_content) {
      // If the table holds 3, 4 and 6 for a card at level 2, the list is made for 3 to 6 and the
      // row of 5 is removed here. SelectLevel refuses such a level as well.
      for (engine::GameObject* row : _levels->_content->gameObject().Children()) {
        const auto* item = row->GetComponent<StarsDropDownItem>();
        if (item != nullptr && _meta.find(item->Value()) == _meta.end()) engine::Destroy(row);
      }
    }
  }
  FillSlots();
}

void PlatinumStudyView::SelectLevel(int level) {
  if (_meta.find(level) == _meta.end()) {
    engine::Log::Warning("PlatinumStudyView: level {} is not in the study table", level);
    return;
  }
  _targetLevel = level;
  FillSlots();
  // The rebuilt slots are empty, so cards picked for the former level no longer count and the
  // button waits for new ones.
  Enable(_studyButton, false);
}

// Rebuilds the slot column from scratch for _targetLevel; the selections go with the old slot
// objects. _slots holds bare pointers, so it is cleared together with their destruction.
void PlatinumStudyView::FillSlots() {
  for (StudySlot* slot : _slots) {
    if (slot != nullptr) engine::Destroy(&slot->gameObject());
  }
  _slots.clear();
  _priceSum = 0;
  if (!_playerTeamModel) return;
  const int current = _playerTeamModel->PlatinumStudy().value_or(0);
  const Plan::Plan plan = Plan::For(_meta, current, _targetLevel);
  _priceSum = plan.price;
  if (!plan.complete) {
    engine::Log::Warning("PlatinumStudyView: the study table lacks a level between {} and {}; only the levels it holds count",
                         current, _targetLevel);
  }
  if (_slotContainer) {
    for (const auto& meta : plan.slots) {
      auto object = engine::Instantiate(_slotTemplate, _slotContainer.Get());
      StudySlot* slot = object ? object->GetComponent<StudySlot>() : nullptr;
      if (slot == nullptr) continue;
      object->SetActive(true);
      // The id is the size of _slots before the push, so it equals the slot's index even when an
      // earlier object was skipped for lacking a StudySlot. ShowSelection and CandidatesFor index
      // by it.
      slot->Setup(*this, static_cast<int>(_slots.size()), meta, _playerTeamModel->Role());
      _slots.push_back(slot);
    }
  }
  const bool staff = _playerTeamModel->IsStuff();
  if (_description) {
    _description->text(Loc(staff ? "game.eps.study.descrStaff" : "game.eps.study.descr", {plan.effectPercent}));
  }
  if (_price) {
    // Season cards show no price, in line with Study, which skips the gold check for them.
    _price->gameObject().SetActive(!_playerTeamModel->IsSeason());
    _price->text(std::to_string(_priceSum));
  }
}

// Cards that could serve as sources, before any slot rule. A season card draws on the season team
// alone and never falls back to the collection; without a team the pool is empty.
std::vector<PlatinumStudyView::SlotPlayer> PlatinumStudyView::Pool() const {
  std::vector<SlotPlayer> pool;
  if (_playerTeamModel && _playerTeamModel->IsSeason()) {
    const auto season = SeasonTeam();
    if (season && season->Players) {
      for (const auto& player : *season->Players) {
        // Only players outside the line-up qualify; a missing slot and -1 both mean that.
        if (player && (!player->Slot || *player->Slot == -1)) {
          pool.push_back(std::make_shared<Models::EPS::PlayerTeamModel>(player));
        }
      }
    }
    return pool;
  }
  if (auto* squad = FromRoot<Controllers::EPSController>()) pool = DevelopmentPools::CollectionAndFreeStaff(*squad);
  return pool;
}

std::vector<PlatinumStudyView::SlotPlayer> PlatinumStudyView::CandidatesFor(int slotId) const {
  std::vector<SlotPlayer> out;
  if (slotId < 0 || slotId >= static_cast<int>(_slots.size()) || !_playerTeamModel) return out;
  const StudySlot& slot = *_slots[slotId];
  for (SlotPlayer& card : Pool()) {
    if (!card || card->Id() == _playerTeamModel->Id()) continue;
    if (!Plan::Fits(slot.Meta(), *card, _playerTeamModel->Role())) continue;
    // One card may fill only one slot. This slot's own picks are let through, so they stay in the
    // list and can be unticked.
    const bool elsewhere = std::any_of(_slots.begin(), _slots.end(), [&](const StudySlot* other) {
      return other != nullptr && other->SlotId != slotId &&
             std::find(other->SelectedIds.begin(), other->SelectedIds.end(), card->Id()) != other->SelectedIds.end();
    });
    if (!elsewhere) out.push_back(std::move(card));
  }
  return out;
}

void PlatinumStudyView::ShowSelection(int slotId) {
  if (slotId < 0 || slotId >= static_cast<int>(_slots.size())) return;
  if (_list) _list->gameObject().SetActive(false);
  ShowIf(_selection, true);
  // Ticks work on a copy, so SelectionCancel can drop it and leave the slot's confirmed choice
  // unchanged.
  _selectedIdsTemp = _slots[slotId]->SelectedIds;
  _selectedSlot = slotId;
  // Set before the rows are drawn, since they consult this flag: a slot needing 3 with 1 held
  // leaves it true, with 3 held false.
  CanSelectMore = static_cast<int>(_selectedIdsTemp.size()) < _slots[slotId]->NeedCount();
  UpdateSelectionTitle();
  // Confirming stays off until a tick changes the choice, even if the slot was already full when
  // opened.
  Enable(_selectionOk, false);
  _listSelectToChange = CandidatesFor(slotId);
  DevelopmentPools::SortByRatingRarityRole(_listSelectToChange);
  ShowIf(_noCandidates, _listSelectToChange.empty());
  if (_list) {
    _list->Refresh();
    // The list comes back after two end-of-frame waits, once its rows are placed.
    engine::Handle<PlatinumStudyView> self(this);
    engine::Timers::NextFrame(
        2, [self] { if (self && self->_list) self->_list->gameObject().SetActive(true); },
        engine::FramePoint::EndOfFrame, gameObject().Id());
  }
}

void PlatinumStudyView::UpdateSelectionTitle() {
  if (!_selectionTitle || _selectedSlot < 0) return;
  _selectionTitle->text(Loc("game.eps.study.choise.title",
                            {static_cast<int>(_selectedIdsTemp.size()), _slots[_selectedSlot]->NeedCount()}));
}

// Called for a row of _listSelectToChange; the mark comes from the temporary ids, so a row
// scrolled out and back keeps its tick.
void PlatinumStudyView::SetCell(engine::GameObject& cell, int row) {
  if (row < 0 || row >= GetItemCount()) return;
  auto* renderer = cell.GetComponent<Renderers::PlayerInCollectionRenderer>();
  if (renderer == nullptr) return;
  const SlotPlayer& card = _listSelectToChange[row];
  renderer->SetData(card);
  renderer->SetMark(std::find(_selectedIdsTemp.begin(), _selectedIdsTemp.end(), card->Id()) != _selectedIdsTemp.end());
  if (!card->IsSeason()) {
    auto* squad = FromRoot<Controllers::EPSController>();
    // Staff always count as present; a player does only with a contract known to the squad
    // controller.
    renderer->SetCameStatus(card->IsStuff() || (squad != nullptr && DevelopmentPools::HasContract(*squad, card->Id())));
  }
  if (renderer->_collectionClicker) {
    engine::Handle<Renderers::PlayerInCollectionRenderer> handle(renderer);
    // Cells are reused for other rows. Without the removal each reuse would add another listener,
    // and one click would toggle the card several times.
    renderer->_collectionClicker->onClick().RemoveAllListeners();
    renderer->_collectionClicker->onClick().AddListener([handle] {
      if (handle) handle->OnSelectForStudy();
    });
  }
}

// Applies one tick from the list. For a slot needing 2, the first tick keeps CanSelectMore true
// and confirming off, the second reverses both, and an untick switches back.
void PlatinumStudyView::OnPlayerSelected(engine::Guid id, bool selected) {
  // The city's hall of fame raises the same event for its own list.
  if (CurrentPage() == NavigationPageTypes::City) return;
  if (_selectedSlot < 0 || _selectedSlot >= static_cast<int>(_slots.size())) return;
  if (selected) {
    // A repeated event for a card already ticked must not count it twice towards the need.
    if (std::find(_selectedIdsTemp.begin(), _selectedIdsTemp.end(), id) == _selectedIdsTemp.end()) {
      _selectedIdsTemp.push_back(id);
    }
  } else {
    std::erase(_selectedIdsTemp, id);
  }
  UpdateSelectionTitle();
  CanSelectMore = static_cast<int>(_selectedIdsTemp.size()) < _slots[_selectedSlot]->NeedCount();
  Enable(_selectionOk, !CanSelectMore);
}

void PlatinumStudyView::SelectionOk() {
  if (_selectedSlot < 0 || _selectedSlot >= static_cast<int>(_slots.size())) return;
  StudySlot& slot = *_slots[_selectedSlot];
  slot.SelectedIds = _selectedIdsTemp;
  _selectedIdsTemp.clear();
  slot.UpdateCount();
  // With -1 stored, later tick events are ignored until another slot is opened.
  _selectedSlot = -1;
  ShowIf(_selection, false);
  UpdateStudyButton();
}

void PlatinumStudyView::SelectionCancel() {
  _listSelectToChange.clear();
  if (_list) _list->Refresh();
  ShowIf(_selection, false);
  _selectedIdsTemp.clear();
  _selectedSlot = -1;
}

// The empty test matters because all_of is true for no slots, which would enable the button for a
// card with nothing to study.
void PlatinumStudyView::UpdateStudyButton() {
  Enable(_studyButton, !_slots.empty() && std::all_of(_slots.begin(), _slots.end(), [](const StudySlot* slot) {
                         return slot != nullptr && slot->Full();
                       }));
}

// Replaces the whole choice, including cards picked by hand. Without a panel it runs with no
// rating limit, no excluded roles and no priority.
void PlatinumStudyView::Autofill() {
  const int maxRating = _autofill ? _autofill->MaxRating : 0;
  const std::set<Role> excluded = _autofill ? _autofill->ExcludedRoles : std::set<Role>{};
  const bool priority = _autofill && _autofill->IsPriority();
  // The pass starts from empty slots; the picks of earlier slots of this
  // pass are then no longer candidates of the later ones.
  for (StudySlot* slot : _slots) {
    if (slot != nullptr) slot->SelectedIds.clear();
  }
  for (StudySlot* slot : _slots) {
    if (slot == nullptr) continue;
    std::vector<engine::Guid> ids;
    for (const SlotPlayer& card : Plan::AutofillPick(CandidatesFor(slot->SlotId), slot->Meta(), maxRating, excluded,
                                                     priority)) {
      ids.push_back(card->Id());
    }
    // Stored before the next slot is visited, since CandidatesFor reads it to leave these cards
    // out; earlier slots thus choose first. A slot left at "1/2" keeps the study button off.
    slot->SelectedIds = std::move(ids);
    slot->UpdateCount();
  }
  UpdateStudyButton();
}

// Counts on UpdateStudyButton having enabled the button only with full slots; it does not count
// the ids itself.
void PlatinumStudyView::Study() {
  if (!_playerTeamModel || _slots.empty()) return;
  const bool season = _playerTeamModel->IsSeason();
  if (!season) {
    auto* team = FromRoot<Controllers::TeamController>();
    // A missing team controller is treated like too little gold: the shop opens and nothing is
    // sent.
    if (team == nullptr || !team->CanBuyForGold(_priceSum)) {
      if (auto* navigator = Navigation::PageNavigatorManager::Instance()) {
        navigator->GotoPage(NavigationPageTypes::Shop);
      }
      return;
    }
  }
  std::vector<engine::Guid> ids;
  for (const StudySlot* slot : _slots) ids.insert(ids.end(), slot->SelectedIds.begin(), slot->SelectedIds.end());
  auto* squad = FromRoot<Controllers::EPSController>();
  if (squad == nullptr) {
    engine::Log::Warning("PlatinumStudyView: no squad controller to study through; nothing sent");
    return;
  }
  engine::Handle<PlatinumStudyView> self(this);
  const auto done = [self] {
    if (self) self->Close();
  };
  const Role role = _playerTeamModel->Role();
  const engine::Guid id = _playerTeamModel->Id();
  // The role picks the controller call: both main and goalkeeper trainers share one, second
  // trainer and doctor another, and every other role is studied as a player.
  if (role == Role::MainTrainer || role == Role::GoalkeeperTrainer) {
    squad->StudyPlatinumTrainer(id, ids, _targetLevel, done);
  } else if (role == Role::SecondTrainer || role == Role::Doctor) {
    squad->StudyPlatinumDoc(id, ids, _targetLevel, done);
  } else {
    const std::optional<int> slot = _playerTeamModel->Slot();
    // Tells the controller whether the card is in the line-up, where -1 again means no slot, and
    // whether it is a season card.
    squad->StudyPlatinumPlayer(id, ids, _targetLevel, slot.has_value() && *slot != -1, season, done);
  }
}

// Serves both the close button and the end of a study, so it refreshes the pages in either case.
void PlatinumStudyView::Close() {
  ShowIf(_selection, false);
  if (_autofill) _autofill->gameObject().SetActive(false);
  gameObject().SetActive(false);
  // This copy keeps the card alive through the calls below, even if one of them opens the view
  // with another card.
  SlotPlayer card = _playerTeamModel;
  if (!card) return;
  if (Pages::EPSPage* page = Pages::EPSPage::Instance()) page->CloseStudy(_fromSmallPopup, card);
  // Cards placed in the city also appear on the headquarters and city pages, which are told to
  // redraw.
  if (card->CityEchelon() || card->CitySlot()) {
    Bus::Instance().Call(Pages::EPSPage::HeadquarterUpdateEvent);
    Bus::Instance().Call(CityPageUpdateEvent);
  }
  // The 3x3 page is refreshed only while it is the selected page.
  if (card->Season3x3Slot() && CurrentPage() == NavigationPageTypes::Season3X3) {
    Bus::Instance().Call(Pages::EPSPage::Page3X3UpdateEvent);
  }
}

}  // namespace Tamvire::Game::Views
