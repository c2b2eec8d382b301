/*
 * Runs the team page: its field of line and staff cards, captain label, tabs, presets, swaps and
 * one-player reloads. Awake claims the single instance and subscribes to bus, chat hub, timer and
 * navigator events, and OnDestroy undoes this for the page that holds the instance. Squad changes
 * go through EPSController; the reply stores the affected ids, and FillEchelons redraws from the
 * squad lists and plays an effect on those cards. Castling state is shared by several handlers:
 * one player is stored, and the next card tap completes or cancels the swap. Replies and timers
 * that touch the page test a handle to it first.
 */
#include "team/views/EPSPage.h"

#include <algorithm>
#include <set>

#include "data/records/PresidentDto.h"
#include "data/records/SlotPlayerView.h"
#include "data/records/TrainerDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/platform/PlatformServices.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/EPSController.h"
#include "game/team/ISeasonTeamHolder.h"
#include "game/team/TeamController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/renderers/TacticalSchemeRenderer.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/ShellFacts.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Assets::Scripts::Network::KVServerRequests;
using JQW::Application::Managers::DTOs::PlayerDto;
using JQW::Application::Managers::DTOs::PresidentDto;
using JQW::Application::Managers::DTOs::TrainerDto;
using Models::EPS::PlayerTeamModel;
using Network::Data::SlotPlayerView;
using Renderers::EchelonePlayerRenderer;

// Shared by Instance, Awake and OnDestroy. Awake sets it for the first live page, and OnDestroy
// clears it when that same page goes away.
engine::Handle<EPSPage> instance_;

ZRTools::EventsSystem::EventsManager& Bus() { return ZRTools::EventsSystem::EventsManager::Instance(); }

Controllers::IGameRoot* Root() { return GameRoot::Instance(); }

// Null while there is no game root, so callers test the result. Callbacks ask for the controller
// again instead of keeping the pointer from before the request.
Controllers::EPSController* Squad() {
  Controllers::IGameRoot* root = Root();
  return root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
}

Controllers::TeamController* Team() {
  Controllers::IGameRoot* root = Root();
  return root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr;
}

std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> SeasonTeam() {
  Controllers::IGameRoot* root = Root();
  if (root == nullptr) return nullptr;
  for (Controllers::IGameController* controller : root->Controllers()) {
    // The holder is found by its interface, not by a concrete controller type. The first
    // controller that implements it decides the answer, even if its own record is null.
    if (auto* holder = dynamic_cast<Controllers::ISeasonTeamHolder*>(controller)) return holder->ModelSimple();
  }
  return nullptr;
}

Navigation::PageNavigatorManager* Navigator() {
  // Instance gives a base type, and the page list and SelectedPage are reached through the
  // concrete manager. The cast gives null for any other navigator, which AddSubPagesToNavigator
  // allows for.
  return dynamic_cast<Navigation::PageNavigatorManager*>(Navigation::PageNavigatorManager::Instance());
}

bool Has(EPSPage::Role role, EPSPage::Role flag) {
  // Roles are bit flags, so one member can carry several. A role of 5 matches flag 4 because 5 & 4
  // is 4, but not flag 2, because 5 & 2 is 0.
  return (static_cast<int>(role) & static_cast<int>(flag)) != 0;
}

// The staff member of the list with the role flag and a slot, as a card model.
template <class Staff>
std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> StaffWith(
    const Controllers::EPSController::Shared<Staff>& list, EPSPage::Role flag) {
  if (!list) return nullptr;
  for (const auto& member : *list) {
    // A member without a slot is passed over even when the role fits, so unassigned staff never
    // reach the field. If two members fit, the earlier one in the list wins.
    if (member && member->Slot && Has(member->Role, flag)) return std::make_shared<SlotPlayerView<Staff>>(member);
  }
  return nullptr;
}

void Draw(const engine::Handle<EchelonePlayerRenderer>& card, std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> model) {
  if (!card) return;
  // A null model hides the card but does not clear it, so a hidden card can still hold the model
  // it drew last. Code that walks the cards has to check that they are active as well as that they
  // have a model.
  card->gameObject().SetActive(model != nullptr);
  if (model) card->SetData(std::move(model));
}

// The squad's line players (slot above 0) in ascending slot order.
std::vector<EPSPage::PlayerModel> LinePlayers(const Controllers::EPSController& squad) {
  std::vector<EPSPage::PlayerModel> placed;
  if (!squad.PlayersList) return placed;
  for (const auto& player : *squad.PlayersList) {
    // The slot is optional, so its presence is tested before it is read. Slot 0 is left out here
    // because Captain looks it up separately.
    if (player && player->Slot() && *player->Slot() > 0) placed.push_back(player);
  }
  // The filter above guarantees that both slots have a value, so the comparison can read them
  // directly. The stable sort keeps players with equal slots in list order, so repeated redraws do
  // not swap them.
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return *a->Slot() < *b->Slot(); });
  return placed;
}

EPSPage::PlayerModel Captain(const Controllers::EPSController& squad) {
  if (!squad.PlayersList) return nullptr;
  for (const auto& player : *squad.PlayersList) {
    // An empty slot does not compare equal to 0, so a player without a slot is never taken for the
    // captain.
    if (player && player->Slot() == 0) return player;
  }
  return nullptr;
}

}  // namespace

EPSPage* EPSPage::Instance() { return instance_.Get(); }

Controllers::EPSController* EPSPage::SquadController() { return Squad(); }

std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> EPSPage::SeasonTeamRecord() { return SeasonTeam(); }

// Groups city slots by four, counting from 1: slots 1 to 4 give (1 + 3) / 4 = 1 up to (4 + 3) / 4
// = 1, and slot 5 gives 8 / 4 = 2. Zero and negative slots give 0.
int EPSPage::CityEchelonOf(int citySlot) { return citySlot > 0 ? (citySlot + 3) / 4 : 0; }

void EPSPage::Awake() {
  // The second page returns before it subscribes or wires anything, and the instance keeps
  // pointing at the first. OnDestroy relies on this and does no clean-up for a page that never
  // became the instance.
  if (instance_ && instance_.Get() != this) {
    engine::Log::Warning("EPSPage: a second team page destroys itself");
    engine::Destroy(&gameObject());
    return;
  }
  instance_ = this;
  EchelonsFieldHost::SetTeamPage(this);
  Subscribe();
  WireCard();
  for (std::size_t i = 0; i < _tabs.size(); ++i) {
    if (!_tabs[i]) continue;
    // The index is copied into the listener, because the loop counter is gone by the time the tab
    // is clicked. Tabs 0 and 1 open their own views, and a tab at 2 or above goes to the tactics
    // toggle.
    const int index = static_cast<int>(i);
    _tabs[i]->onClick().AddListener([this, index] {
      if (index == 0) {
        OnTabPlayersSelected();
      } else if (index == 1) {
        ShowView(1);
      } else {
        OnTabTacticsSelected();
      }
    });
  }
  if (_teamInfoButton) _teamInfoButton->onClick().AddListener([this] { OnGoToTeamInfo(); });
  if (_collectionButton) _collectionButton->onClick().AddListener([this] { OnGoToCollection(); });
  if (_menu) _menu->gameObject().SetActive(false);
  if (_selectPlayerPopup) _selectPlayerPopup->SetActive(false);
  if (_playerCardPage) _playerCardPage->SetActive(false);
  if (_presetSelector) {
    const auto& locale = ZRTools::Localization::LocaleManager::Instance();
    std::vector<std::string> names;
    for (const char* letter : {"A", "B", "C"}) names.push_back(locale.GetText("team.preset", {engine::FormatArg(letter)}));
    _presetSelector->ClearOptions();
    _presetSelector->AddOptions(names);
    // The first value is set without notification and before the listener is added, so building
    // the list does not send a preset activation to the controller.
    _presetSelector->SetValueWithoutNotify(0);
    _presetSelector->onValueChanged().AddListener([this](int index) { OnPresetChanged(index); });
  }
  ShowView(0);
  StartPacks();
  StartCaptain();
  WireConsumables();
  StartSelect();
  StartCollection();
}

void EPSPage::OnDestroy() {
  // A duplicate page destroyed by Awake also arrives here. Without this check it would unsubscribe
  // and clear the instance although the first page is still in use.
  if (instance_.Get() != this) return;
  Unsubscribe();
  UnwireCard();
  Renderers::PlayerInCollectionRenderer::SetFieldMenu({});
  EchelonsFieldHost::ClearTeamPage(this);
  instance_ = nullptr;
}

// Each registration made here has a matching removal in Unsubscribe with the same event, object
// and method. Add or change them in pairs, or a destroyed page can still be called by a bus, hub
// or timer that outlives it.
void EPSPage::Subscribe() {
  auto& bus = Bus();
  bus.Add(ShowSelectPlayerPopupEvent, this, &EPSPage::ShowSelectPlayer);
  bus.Add(EchelonePlayerRenderer::ShowCastlingView, this, &EPSPage::OnShowCastlingView);
  bus.Add(EchelonePlayerRenderer::HideCastlingView, this, &EPSPage::OnHideCastlingView);
  bus.Add(SelectPlayerForChangeEvent, this, &EPSPage::ChangePlayer);
  bus.Add(SelectPresidentForChangeEvent, this, &EPSPage::ChangePresident);
  bus.Add(SelectTrainerForChangeEvent, this, &EPSPage::ChangeTrainer);
  bus.Add(ShowPlayerCardsEvent, this, &EPSPage::ShowPlayerCardsPage);
  bus.Add(UpdateCollectionEvent, this, &EPSPage::ShowCollection);
  bus.Add(SelectTacticEvent, this, &EPSPage::OnSelectTactic);
  bus.Add(UpdSeasonCoinsEvent, this, &EPSPage::OnUpdSeasonCoins);
  bus.Add(PayPackBundleEvent, this, &EPSPage::OnPayPackBundle);
  bus.Add(ResetCurrentSelectionEvent, this, &EPSPage::OnResetSelection);
  bus.Add(ShowCaptainEvent, this, &EPSPage::ShowCaptain);
  SubscribeConsumables();
  bus.Add(SellCollectionPlayerEvent, this, &EPSPage::SellPlayer);
  ::WSChat& hub = ::WSChat::Instance();
  hub.OnConsumablesRealizedMessageReceived += engine::MakeDelegate(this, &EPSPage::OnConsumablesRealized);
  hub.OnUpdateSeasonStatusReceived += engine::MakeDelegate(this, &EPSPage::OnSeasonStatus);
  hub.OnCaptainLevelMessage += engine::MakeDelegate(this, &EPSPage::OnCaptainLevelReceived);
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &EPSPage::OnSecondTick));
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) {
    navigator->AddPageChangeHandler(this);
    navigator->AddPageActivateOnStartHandler(this);
  }
}

void EPSPage::Unsubscribe() {
  auto& bus = Bus();
  bus.Remove(ShowSelectPlayerPopupEvent, this, &EPSPage::ShowSelectPlayer);
  bus.Remove(EchelonePlayerRenderer::ShowCastlingView, this, &EPSPage::OnShowCastlingView);
  bus.Remove(EchelonePlayerRenderer::HideCastlingView, this, &EPSPage::OnHideCastlingView);
  bus.Remove(SelectPlayerForChangeEvent, this, &EPSPage::ChangePlayer);
  bus.Remove(SelectPresidentForChangeEvent, this, &EPSPage::ChangePresident);
  bus.Remove(SelectTrainerForChangeEvent, this, &EPSPage::ChangeTrainer);
  bus.Remove(ShowPlayerCardsEvent, this, &EPSPage::ShowPlayerCardsPage);
  bus.Remove(UpdateCollectionEvent, this, &EPSPage::ShowCollection);
  bus.Remove(SelectTacticEvent, this, &EPSPage::OnSelectTactic);
  bus.Remove(UpdSeasonCoinsEvent, this, &EPSPage::OnUpdSeasonCoins);
  bus.Remove(PayPackBundleEvent, this, &EPSPage::OnPayPackBundle);
  bus.Remove(ResetCurrentSelectionEvent, this, &EPSPage::OnResetSelection);
  bus.Remove(ShowCaptainEvent, this, &EPSPage::ShowCaptain);
  UnsubscribeConsumables();
  bus.Remove(SellCollectionPlayerEvent, this, &EPSPage::SellPlayer);
  ::WSChat& hub = ::WSChat::Instance();
  hub.OnConsumablesRealizedMessageReceived -= engine::MakeDelegate(this, &EPSPage::OnConsumablesRealized);
  hub.OnUpdateSeasonStatusReceived -= engine::MakeDelegate(this, &EPSPage::OnSeasonStatus);
  hub.OnCaptainLevelMessage -= engine::MakeDelegate(this, &EPSPage::OnCaptainLevelReceived);
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &EPSPage::OnSecondTick));
  // The navigator is looked up again and may already be gone during shutdown, in which case there
  // is no handler list left to clean.
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) {
    navigator->RemovePageChangeHandler(this);
    navigator->RemovePageActivateOnStartHandler(this);
  }
}

// The navigator collects its pages from its direct children when it starts;
// the sub-pages live under this page, so they join its list afterwards, hidden.
void EPSPage::AddSubPagesToNavigator() {
  Navigation::PageNavigatorManager* navigator = Navigator();
  for (const auto& page : _subPages) {
    if (!page) continue;
    // The search keeps a page from being entered twice if this runs again on a later start.
    if (navigator != nullptr &&
        std::find(navigator->_pages.begin(), navigator->_pages.end(), page) == navigator->_pages.end()) {
      navigator->_pages.push_back(page);
    }
    // The page the navigator has already selected stays visible. Without a navigator there is no
    // selection to respect, so all the sub-pages are hidden.
    if (navigator == nullptr || navigator->SelectedPage() != page->NavigationId()) page->Hide();
  }
}

void EPSPage::OnPageActivateOnStart() {
  // The sub-pages join the navigator before anything else, and the wait for the squad comes last
  // because it may finish at once and draw the field.
  AddSubPagesToNavigator();
  HideSelectPlayer();
  if (_playerCardPage) _playerCardPage->SetActive(false);
  if (auto* popups = Popups::PopupsManager::Instance()) popups->RemovePopup(PopupType::SkillsPopup);
  WaitLoadAtStart();
}

// Checks once per frame, on the unowned frame clock since the page is hidden
// at start, until the squad list exists; then fills the field and the collection.
void EPSPage::WaitLoadAtStart() {
  Controllers::EPSController* squad = Squad();
  if (squad != nullptr && squad->PlayersList) {
    startWaitRunning_ = false;
    ShowEchelons();
    OnTabPlayersSelected();
    ShowCollection(false);
    return;
  }
  // The flag tells ShowEchelons that a wait is already under way, so a failed fill in the meantime
  // does not start a second chain of frame checks.
  startWaitRunning_ = true;
  // The callback holds a handle instead of the bare pointer. If the page is destroyed before the
  // next frame, the test fails and the chain of checks ends.
  engine::Handle<EPSPage> self(this);
  engine::Timers::NextFrame(1, [self] {
    if (self) self->WaitLoadAtStart();
  });
}

void EPSPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) {
  // Page changes reported while the loading screen is still up are ignored, so they neither redraw
  // the field nor send the analytics event.
  if (!UI::ShellFacts::LoadingScreenGone()) return;
  HideFieldMenu();
  if (_menu && _menu->gameObject().activeSelf()) {
    engine::Handle<Renderers::EcheloneFieldMenuRenderer> menu = _menu;
    engine::Timers::NextFrame(1, [menu] {
      if (menu) menu->gameObject().SetActive(false);
    });
  }
  if (_playerCardPage && _playerCardPage->activeSelf()) _playerCardPage->SetActive(false);
  if (prev == NavigationPageTypes::Skills) {
    if (_views.size() > 2 && _views[2] && _views[2]->activeSelf()) ShowView(0);
    // When the navigator reports that the move was cancelled, the handler stops here. A running
    // castling, the cards and the popups below are then left as they were, although the field menu
    // and the player card page have already been closed.
    if (auto* navigator = Navigation::PageNavigatorManager::Instance(); navigator != nullptr && navigator->CancelMovePage()) {
      engine::Log::Info(">>>");
      return;
    }
  }
  auto* popups = Popups::PopupsManager::Instance();
  const auto removeSkills = [popups] {
    if (popups != nullptr) popups->RemovePopup(PopupType::SkillsPopup);
  };
  // Leaving for a page other than Skills ends a running castling and cancels pending card actions.
  // Coming to Skills skips this block and redraws the field further down instead.
  if (selected != NavigationPageTypes::Skills) {
    switch (selected) {
      case NavigationPageTypes::Matches:
      case NavigationPageTypes::MatchPrepare:
      case NavigationPageTypes::Match:
      case NavigationPageTypes::CupPrepare:
      case NavigationPageTypes::CupRooms:
        if (_views.size() > 2 && _views[2] && _views[2]->activeSelf()) ShowView(0);
        break;
      default:
        break;
    }
    LeaveCastling();
    if (_lines) {
      for (const auto& card : _lines->_playerRenderers) {
        if (card) card->CancelByPageChange();
      }
    }
    // Collection is finished here and returns, so the switch below never sees it. It is the one
    // target that also refreshes the collection list.
    if (selected == NavigationPageTypes::Collection) {
      HideSelectPlayer();
      removeSkills();
      ShowToursAll();
      ShowCollection(false);
      return;
    }
  }
  ShowToursAll();
  switch (selected) {
    case NavigationPageTypes::EPS:
      HideSelectPlayer();
      removeSkills();
      break;
    // Skills is the case that does more than close popups: it brings the players' field to the
    // front, refills it from the current squad and records the visit.
    case NavigationPageTypes::Skills:
      HideSelectPlayer();
      removeSkills();
      OnTabPlayersSelected();
      ShowEchelons();
      engine::PlatformServices::Analytics().TrackEvent(EnterTeamPageAnalytics);
      break;
    case NavigationPageTypes::EquipmentUpgradeInfo:
      HideSelectPlayer();
      removeSkills();
      break;
    default:
      HideSelectPlayer();
      removeSkills();
      break;
  }
}

// Exactly the view with this index is left active, so an index outside the list hides them all.
// The field menu is closed too, since it belongs to a card of the view being left.
void EPSPage::ShowView(int index) {
  for (std::size_t i = 0; i < _views.size(); ++i) {
    if (_views[i]) _views[i]->SetActive(static_cast<int>(i) == index);
  }
  HideFieldMenu();
}

void EPSPage::OnTabPlayersSelected() { ShowView(0); }

// The ice-time sub-tab toggles against the players' field.
void EPSPage::OnTabTacticsSelected() {
  // The view list may hold fewer than three entries or an empty one, so both are tested before its
  // state is read. Missing counts as not shown, and the tab then asks for view 2.
  const bool iceTimeShown = _views.size() > 2 && _views[2] && _views[2]->activeSelf();
  ShowView(iceTimeShown ? 0 : 2);
}

void EPSPage::OnGoToTeamInfo() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::TeamInfo);
}

void EPSPage::OnGoToCollection() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Collection);
}

void EPSPage::ShowFieldMenu(SlotPlayer model, Action onChange, Action onCastling, Action onSelectPlayer, bool is3X3) {
  if (!_menu) return;
  // The menu is filled before it is activated, so it does not appear with the previous player's
  // data. The two variants take the same callbacks and differ in the Show method used.
  if (is3X3) {
    _menu->Show3X3(std::move(model), std::move(onChange), std::move(onCastling), std::move(onSelectPlayer));
  } else {
    _menu->Show(std::move(model), std::move(onChange), std::move(onCastling), std::move(onSelectPlayer));
  }
  _menu->gameObject().SetActive(true);
}

void EPSPage::HideFieldMenu() {
  if (_menu && _menu->gameObject().activeSelf()) _menu->gameObject().SetActive(false);
}

void EPSPage::ShowEchelons() {
  // When the squad or the field is not ready, the fill returns false and the frame-by-frame wait
  // takes over, unless one is already running.
  if (!FillEchelons() && !startWaitRunning_) WaitLoadAtStart();
}

// Redraws the whole field from the controller's lists and returns false, with nothing touched, if
// the squad list or the lines object is missing. The order matters: cards are drawn first, then
// effects are matched against the new models, and the spinner gives way to the field at the end.
bool EPSPage::FillEchelons() {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr || !squad->PlayersList || !_lines) return false;
  if (Controllers::TeamController* team = Team(); team != nullptr && team->TeamData() != nullptr && _presetSelector) {
    // Presets count from 1 and the selector from 0, so active preset 2 selects entry 1. Setting it
    // without notification keeps a redraw from activating the preset again through
    // OnPresetChanged.
    _presetSelector->SetValueWithoutNotify(team->TeamData()->TeamInfo().ActivePreset() - 1);
  }
  // The second trainer and the doctor come from the presidents list, the main and goalkeeper
  // trainers from the trainers list. A role nobody holds gives null and hides its card.
  Draw(_lines->_secondTrainerRenderer, StaffWith(squad->PresidentsList, Role::SecondTrainer));
  Draw(_lines->_doctorRenderer, StaffWith(squad->PresidentsList, Role::Doctor));
  Draw(_lines->_mainTrainerRenderer, StaffWith(squad->TrainersList, Role::MainTrainer));
  Draw(_lines->_gkTrainerRenderer, StaffWith(squad->TrainersList, Role::GoalkeeperTrainer));
  // Cards beyond the line players stay hidden; players beyond the cards are not drawn.
  const std::vector<PlayerModel> placed = LinePlayers(*squad);
  // Cards are matched by order, not by slot number. Players in slots 1, 2 and 4 take cards 0, 1
  // and 2, so a gap in the slots leaves no gap on the field.
  for (std::size_t i = 0; i < _lines->_playerRenderers.size(); ++i) {
    Draw(_lines->_playerRenderers[i], i < placed.size() ? placed[i] : nullptr);
  }
  if (!JustChangedId.IsEmpty() || !JustCastleId.IsEmpty()) {
    const std::vector<engine::Handle<EchelonePlayerRenderer>> staff = {
        _lines->_secondTrainerRenderer, _lines->_doctorRenderer, _lines->_mainTrainerRenderer, _lines->_gkTrainerRenderer};
    auto cards = _lines->_playerRenderers;
    cards.insert(cards.end(), staff.begin(), staff.end());
    for (const auto& card : cards) {
      // Hidden cards may keep an old model after Draw, so inactive ones are skipped. Otherwise a
      // leftover id could start an effect on a card that is not shown.
      if (!card || !card->Model() || !card->gameObject().activeSelf()) continue;
      const engine::Guid id = card->PlayerId();
      if (id == JustChangedId || id == JustCastleId) card->PlayEffect();
    }
    // Both ids are cleared once used, so the effect plays for one redraw and later refills stay
    // quiet.
    JustChangedId = engine::Guid();
    JustCastleId = engine::Guid();
  }
  if (PlayerModel captain = Captain(*squad)) {
    // The label needs a captain who is loaded and has a level. If not, it is set after the load,
    // and the captain is looked up again then, because the squad may have changed in the meantime.
    if (captain->IsLoaded() && captain->CaptainLevel()) {
      SetCaptainLabel(captain);
    } else {
      engine::Handle<EPSPage> self(this);
      WaitAndLoadCaptain([self] {
        Controllers::EPSController* live = Squad();
        if (self && live != nullptr) self->SetCaptainLabel(Captain(*live));
      });
    }
  }
  if (_fieldSpinner) _fieldSpinner->SetActive(false);
  if (_field) _field->gameObject().SetActive(true);
  return true;
}

void EPSPage::SetCaptainLabel(const PlayerModel& captain) {
  // Accepts a null captain, which the delayed lookup in FillEchelons can pass. Without a level,
  // the label and the points mark keep their earlier state.
  if (!captain || !captain->CaptainLevel()) return;
  if (captainLevel) {
    captainLevel->text(engine::TextFormat::Format(CaptainLevelFormat, *captain->CaptainLevel()).text);
  }
  const auto& points = captain->CaptainPoints();
  // The mark is shown when the first entry of the points list is above 0. A missing or empty list
  // hides it.
  if (_captainPointsNotif) _captainPointsNotif->SetActive(points && !points->empty() && points->front() > 0);
}

void EPSPage::OnPresetChanged(int index) {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr) return;
  engine::Handle<EPSPage> self(this);
  squad->ActivatePreset(index + 1, [self, index](bool applied) {
    if (!self) return;
    Controllers::TeamController* team = Team();
    Models::TeamModel* data = team != nullptr ? team->TeamData() : nullptr;
    if (applied) {
      // The model is updated before the refill because FillEchelons sets the selector from it.
      // With the old value still in place, the selector would jump back to the previous preset.
      if (data != nullptr) data->TeamInfo().ActivePreset(index + 1);
      self->FillEchelons();
    } else if (self->_presetSelector && data != nullptr) {
      // A refused preset puts the selector back to the stored one. Choosing entry 2 asks for
      // preset 3; if that is refused while preset 1 is active, the selector returns to 1 - 1 = 0.
      self->_presetSelector->SetValueWithoutNotify(data->TeamInfo().ActivePreset() - 1);
    }
  });
}

// The clean-up every successful change runs before its own follow-up.
void EPSPage::AfterLineChange() {
  HideSelectPlayer();
  if (_field) _field->DisableAllControlPanels();
  ClearSelectList();
}

void EPSPage::ChangePlayer(const engine::Guid& newId) {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr) return;
  // In season mode the id is set without a redraw of this field, so it can still be waiting here.
  // Clearing both ids keeps the effect of an earlier change from playing with this one.
  JustChangedId = engine::Guid();
  JustCastleId = engine::Guid();
  engine::Handle<EPSPage> self(this);
  // The mode is copied now because the field may describe another selection by the time the reply
  // comes. The request and its follow-up must use the same mode.
  const SelectorMode mode = _oldPlayerModeInChange;
  auto done = [self, newId, mode] {
    if (!self) return;
    self->AfterLineChange();
    switch (mode) {
      case SelectorMode::Common:
        self->JustChangedId = newId;
        self->FillEchelons();
        break;
      case SelectorMode::Season:
        self->JustChangedId = newId;
        Bus().Call(SeasonPageUpdateEvent);
        break;
      case SelectorMode::Season3X3:
        // The 3x3 change sets no id, so no card of this field is marked for an effect. Its page is
        // told to update through the event.
        Bus().Call(Page3X3UpdateEvent);
        break;
    }
  };
  switch (mode) {
    case SelectorMode::Common:
      squad->ChangePlayerInEchelon(newId, _oldPlayerIdInChange, done);
      break;
    case SelectorMode::Season:
      squad->ChangePlayerInSeasonEchelon(newId, _oldPlayerIdInChange, done);
      break;
    case SelectorMode::Season3X3:
      squad->ChangePlayerIn3X3(newId, _oldPlayerIdInChange, done);
      break;
  }
}

void EPSPage::AfterStaffChange(const engine::Guid& newId) {
  AfterLineChange();
  JustChangedId = newId;
  engine::Handle<EPSPage> self(this);
  if (Controllers::EPSController* squad = Squad()) {
    // Staff changes refresh the whole team and also redraw at once. The redraw that completes
    // first plays the effect and clears the id, so the other one changes the cards without
    // repeating it.
    squad->UpdateAllTeam([self] {
      if (self) self->FillEchelons();
    });
  }
  FillEchelons();
}

void EPSPage::ChangePresident(const engine::Guid& newId) {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr) return;
  JustChangedId = engine::Guid();
  JustCastleId = engine::Guid();
  engine::Handle<EPSPage> self(this);
  squad->SetPresident(newId, _oldPlayerIdInChange, [self, newId] {
    if (self) self->AfterStaffChange(newId);
  });
}

void EPSPage::ChangeTrainer(const engine::Guid& newId) {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr) return;
  JustChangedId = engine::Guid();
  JustCastleId = engine::Guid();
  engine::Handle<EPSPage> self(this);
  squad->SetTrainer(newId, _oldPlayerIdInChange, [self, newId] {
    if (self) self->AfterStaffChange(newId);
  });
}

// Starts a swap by storing the first player, the season flag and the role to highlight, then
// raises the matching overlay. Outfield roles are highlighted at once, goalkeepers after a delay.
// The next tap arrives in ShowPlayerCardsPage, which reads these fields.
void EPSPage::OnShowCastlingView(const Role& role, const engine::Guid& targetId, const bool& isSeason) {
  _isCastling = true;
  _castlingTargetId = targetId;
  _isSeasonCastling = isSeason;
  _highlightTypePlayerTeamEnum = role;
  const bool goalkeeper = Has(role, Role::GoalKeeper);
  engine::Handle<engine::GameObject>& overlay = goalkeeper ? _gkOverlay : _overlay;
  if (overlay) {
    overlay->SetActive(true);
    // Being the last sibling draws the overlay over the other children of its parent. Highlight
    // then passes the same overlay to the field.
    overlay->SetAsLastSibling();
  }
  if (!goalkeeper) {
    Highlight();
    return;
  }
  // The field shows both goalkeepers at once, so it is always on their page:
  // the start-of-swap moment, then the highlight half a second later.
  OnStartCastling.Invoke();
  engine::Handle<EPSPage> self(this);
  engine::Timers::After(
      GoalkeeperHighlightDelay,
      [self] {
        // The swap may have ended during the delay, so the flag is tested again. Otherwise cards
        // would be highlighted with no swap running. The delay uses unscaled time and so does not
        // depend on the game's time scale.
        if (self && self->_isCastling) self->Highlight();
      },
      engine::TimeKind::Unscaled);
}

void EPSPage::Highlight() {
  const bool goalkeeper = Has(_highlightTypePlayerTeamEnum, Role::GoalKeeper);
  engine::GameObject* overlay = goalkeeper ? _gkOverlay.Get() : _overlay.Get();
  if (_field) _field->HighlightForSwap(_castlingTargetId, _highlightTypePlayerTeamEnum, overlay);
}

void EPSPage::LeaveCastling() {
  // Does nothing when no swap is running, so page changes can call it freely. Unlike
  // OnHideCastlingView it neither raises the goalkeeper event nor redraws the field.
  if (!_isCastling) return;
  _isCastling = false;
  if (_overlay) _overlay->SetActive(false);
  if (_gkOverlay) _gkOverlay->SetActive(false);
  if (_field) _field->RestoreHighlights();
}

void EPSPage::OnHideCastlingView() {
  OnEndGkCastling.Invoke();
  if (_overlay) _overlay->SetActive(false);
  if (_gkOverlay) _gkOverlay->SetActive(false);
  _isCastling = false;
  if (_field) _field->RestoreHighlights();
  FillEchelons();
}

// One event has two meanings, chosen by the castling flag. Normally a tap opens the player's card;
// during castling it names the second player of the swap.
void EPSPage::ShowPlayerCardsPage(const SlotPlayer& model) {
  if (!model) return;
  if (!_isCastling) {
    JustChangedId = engine::Guid();
    JustCastleId = engine::Guid();
    ShowCard(model);
    return;
  }
  // The first player and the season flag are copied for the reply, since another castling may
  // overwrite the fields before it arrives.
  const engine::Guid first = _castlingTargetId;
  const bool season = _isSeasonCastling;
  LeaveCastling();
  Controllers::EPSController* squad = Squad();
  // Tapping the first player again cancels: castling has already been left at this point and no
  // request is sent.
  if (squad == nullptr || model->Id() == first) return;
  engine::Handle<EPSPage> self(this);
  const engine::Guid tapped = model->Id();
  auto done = [self, tapped, first, season] {
    if (!self) return;
    // Both players of the pair are stored, so the redraw plays the effect on the two cards that
    // changed places. A season swap leaves the redraw to the listeners of its event.
    self->JustCastleId = tapped;
    self->JustChangedId = first;
    if (season) {
      Bus().Call(SeasonPageUpdateEvent);
    } else {
      self->FillEchelons();
    }
  };
  if (season) {
    squad->SwapSeasonPlayers(tapped, first, done);
  } else {
    // A refused swap redraws the lines as they are, with no swap effect.
    squad->SwapPlayers(tapped, first, done, [self] {
      if (self) self->FillEchelons();
    });
  }
}

// The refill after a tactic takes every card by the field rule, so no card
// keeps the line-up from before the change.
void EPSPage::OnSelectTactic(const std::string& id) {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr) return;
  engine::Handle<EPSPage> self(this);
  squad->ActivateTactic(id, [self] {
    if (!self) return;
    self->OnTabPlayersSelected();
    Controllers::EPSController* live = Squad();
    if (live == nullptr) return;
    // The tactic is activated first and the team is then loaded again, because the refill reads
    // the controller's lists. Filling before the second reply would draw the old line-up.
    live->UpdateAllTeam([self] {
      // The refresh event is raised before the page is tested, so other listeners hear of the new
      // tactic even if this page has been destroyed meanwhile.
      Bus().Call(TacticRefreshEvent);
      if (!self) return;
      self->FillEchelons();
      self->OnFieldAnimation.Invoke();
    });
  });
}

void EPSPage::OnConsumablesRealized(std::shared_ptr<Network::Data::ResultModels::Dtos::ConsumablesDto> dto) {
  if (!dto) return;
  if (Controllers::EPSController* squad = Squad()) squad->UpdateConsumables(*dto);
}

// ---- One-player reloads ----

void EPSPage::FetchPlayer(const engine::Guid& id, std::function<void(const PlayerModel&, bool inSquad)> apply,
                          std::function<void()> missing) {
  // Loads one player's details and parses them into the model already held, looking in the squad
  // first and then in the collection. The apply callback is told which list matched, and missing
  // runs when neither has the player. A failed request or a reply for another id calls neither, so
  // callers must not count on a callback.
  engine::Handle<EPSPage> self(this);
  KVServerRequests::GetTeamPlayerDetails(
      id, [self, id, apply = std::move(apply),
           missing = std::move(missing)](KVServerRequests::Result<KVServerRequests::Ptr<PlayerDto>> result) {
        if (!self || !result.IsSuccess() || !result.Data) return;
        if (result.Data->Id != id) {
          engine::Log::Warning("EPSPage: the details asked for {} came for {}; they are not applied", id.ToString(),
                               result.Data->Id.ToString());
          return;
        }
        Controllers::EPSController* squad = Squad();
        PlayerModel model;
        bool inSquad = false;
        if (squad != nullptr) {
          model = Controllers::EPSController::FindPlayer(squad->PlayersList, id);
          inSquad = model != nullptr;
          if (!model) model = Controllers::EPSController::FindPlayer(squad->CollectionList, id);
        }
        if (!model) {
          engine::Log::Warning("EPSPage: the player {} is in neither the squad nor the collection", id.ToString());
          if (missing) missing();
          return;
        }
        // The existing model is updated in place, so the lists and an open card that share it see
        // the new details. It is given its own copy of the reply.
        model->Parse(std::make_shared<PlayerDto>(*result.Data));
        if (apply) apply(model, inSquad);
      });
}

void EPSPage::UpdateCurrentPlayerData() {
  if (!currentPlayer) return;
  const engine::Guid id = currentPlayer->Id();
  // Season players are kept in the season team record, not in the lists FetchPlayer searches, so
  // they take their own path. The reply is checked against the requested id there too.
  if (currentPlayer->IsSeason()) {
    engine::Handle<EPSPage> self(this);
    KVServerRequests::GetTeamPlayerDetails(
        id, [self, id](KVServerRequests::Result<KVServerRequests::Ptr<PlayerDto>> result) {
          if (!self || !result.IsSuccess() || !result.Data || result.Data->Id != id) return;
          const auto season = SeasonTeam();
          std::shared_ptr<PlayerDto> entry;
          if (season && season->Players) {
            for (const auto& record : *season->Players) {
              if (record && record->Id == id) entry = record;
            }
          }
          if (!entry) {
            engine::Log::Warning("EPSPage: the season player {} is not in the season team", id.ToString());
            return;
          }
          entry->Parse(*result.Data);
          entry->SetAsLoaded();
          // The card is rebuilt if it still shows this player. The update event below is sent in
          // either case, since the record itself has changed.
          if (self->currentPlayer && self->currentPlayer->Id() == id) {
            self->currentPlayer = std::make_shared<PlayerTeamModel>(entry);
            self->ShowCard(self->currentPlayer);
          }
          Bus().Call(SeasonPageUpdateEvent);
        });
    return;
  }
  engine::Handle<EPSPage> self(this);
  FetchPlayer(
      id,
      [self, id](const PlayerModel& model, bool) {
        if (!self) return;
        // The card moves on when the user steps to another member meanwhile;
        // the reply then refreshes the member it asked for and leaves the card.
        const bool stillShown = self->currentPlayer && self->currentPlayer->Id() == id;
        if (stillShown) self->currentPlayer = model;
        if (const std::optional<int> citySlot = model->CitySlot()) {
          Controllers::EPSController* squad = Squad();
          // For example, city slot 6 gives echelon (6 + 3) / 4 = 2. The first squad player whose
          // city echelon is 2 is then reloaded as well, and the loop stops there.
          const int echelon = CityEchelonOf(*citySlot);
          if (squad != nullptr && squad->PlayersList) {
            for (const auto& player : *squad->PlayersList) {
              if (player && player->CityEchelon() == echelon) {
                self->UpdateCityCentralPlayer(player->Id());
                break;
              }
            }
          }
        }
        if ((model->CitySlot() || model->CityEchelon()) && EchelonsFieldHost::CurrentPage() == NavigationPageTypes::City) {
          Bus().Call(HeadquarterUpdateEvent);
        }
        if (stillShown) self->ShowCard(self->currentPlayer);
      },
      {});
}

void EPSPage::UpdateCityCentralPlayer(const engine::Guid& id) {
  FetchPlayer(
      id, [](const PlayerModel&, bool) { Bus().Call(HeadquarterUpdateEvent); },
      [] { Bus().Call(HeadquarterUpdateEvent); });
}

// With both callbacks empty, the one effect is that the held model takes the new details. Nothing
// is redrawn from here.
void EPSPage::Update3x3Player(const engine::Guid& id) { FetchPlayer(id, {}, {}); }

// Steps over the slots the squad holds (0 and above), wrapping from the
// highest to the lowest and back, so slots nobody holds are never shown.
EPSPage::PlayerModel EPSPage::NeighbourPlayer(int direction) const {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr || !squad->PlayersList || !currentPlayer || direction == 0) return nullptr;
  // The set sorts the slots and drops duplicates, which the searches below need. Players without a
  // slot or with a negative one are left out.
  std::set<int> held;
  for (const auto& player : *squad->PlayersList) {
    if (player && player->Slot() && *player->Slot() >= 0) held.insert(*player->Slot());
  }
  if (held.empty()) return nullptr;
  // A player without a slot counts as -1, below all held slots. Stepping forward then starts at
  // the lowest slot, and stepping back wraps to the highest.
  const int current = currentPlayer->Slot().value_or(-1);
  int target = 0;
  if (direction > 0) {
    // Finds the first slot above the current one. With slots 0, 1 and 4 held, 1 leads to 4, and
    // from 4 there is none above, so it wraps to 0.
    auto next = held.upper_bound(current);
    target = next != held.end() ? *next : *held.begin();
  } else {
    // Finds the current slot or the next one above it, and the entry before that is the answer.
    // With slots 0, 1 and 4, 4 leads to 1, while 0 is the first entry and wraps to 4. A single
    // held slot leads back to itself.
    auto next = held.lower_bound(current);
    target = next != held.begin() ? *std::prev(next) : *held.rbegin();
  }
  for (const auto& player : *squad->PlayersList) {
    if (player && player->Slot() == target) return player;
  }
  return nullptr;
}

void EPSPage::StepToNeighbour(int direction) {
  PlayerModel next = NeighbourPlayer(direction);
  if (!next) return;
  // The flag is set before ShowCard so that it is already in place when the card opens. Without a
  // neighbour, both the flag and the card stay as they are.
  _saveCardsScroll = true;
  ShowCard(next);
}

}  // namespace Tamvire::Game::Views::Pages
