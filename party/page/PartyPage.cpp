/*
 * Runs the party page: it loads the party record through the party controller and draws either the
 * no-party state or the member view with its missions, week, talents and chat tabs. The record
 * kept by the controller is the shared state. Requests change it, and their callbacks redraw the
 * blocks from it instead of passing data along. FillPage picks the state by whether the party has
 * a name, and FillInParty then opens the missions tab through its toggle. Bus events, the currency
 * push and the one-second tick also lead to redraws, and several of them first check that this
 * page is the selected one. What Awake subscribes has to be taken back in OnDestroy.
 */
#include "party/page/PartyPage.h"

#include "team/renderers/ConsumablesItemRenderer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/renderers/RatingItemRenderer.h"
#include "competitions/leagues/InviteItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Timers.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "common/VisualEffectsManager.h"
#include "data/records/PackDto.h"
#include "game/team/EPSController.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "progression/popups/ProgressionPopupsStyle.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RichText.h"
#include "game/party/PartyController.h"
#include "game/social/ChatController.h"
#include "game/team/TeamController.h"
#include "engine/events/Delegate.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "party/captain/CaptainPartyPage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

using Renderers::InviteItemRenderer;
using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;

namespace {

// A handle that is not set is skipped, so the fill methods can switch blocks without testing each
// one first.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

bool Showing(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

bool On(const engine::Handle<engine::Toggle>& toggle) { return toggle && toggle->isOn(); }

// Reads the club's material from the team record at the moment of the call, and gives 0 while the
// controller or its record is missing. Callers that animate a counter therefore call it after the
// record has been updated.
int Material() {
  auto* root = GameRoot::Instance();
  auto* teams = root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr;
  return teams != nullptr && teams->TeamData() != nullptr ? teams->TeamData()->material() : 0;
}

}  // namespace

void PartyPage::Awake() {
  // Registers this page as the current instance; OnDestroy withdraws it.
  _instance = engine::Handle<PartyPage>(this);
  if (auto* root = GameRoot::Instance()) {
    _controller = root->GetController<Controllers::PartyController>();
    _chatController = root->GetController<Controllers::ChatController>();
  }
  // These listeners fire for both directions of a toggle. The handlers return at once on false, so
  // the tab being left does no work and the tab being entered does the switching.
  if (_toggleMissions) _toggleMissions->onValueChanged().AddListener([this](bool on) { OnMissionsToggle(on); });
  if (_toggleWeek) _toggleWeek->onValueChanged().AddListener([this](bool on) { OnWeekToggle(on); });
  if (_toggleTalents) _toggleTalents->onValueChanged().AddListener([this](bool on) { OnTalentsToggle(on); });
  if (_toggleChat) _toggleChat->onValueChanged().AddListener([this](bool on) { OnChatToggle(on); });
  if (_prizesHelp) _prizesHelp->onClick().AddListener([this] { ShowPrizes(); });
  if (_talentButton) _talentButton->onClick().AddListener([this] { TakeTalentCard(); });
  for (const auto& button : _boosterButtons) {
    // All booster buttons open the same panel, so the handler does not need to know which one was
    // tapped.
    if (button) button->onClick().AddListener([this] { ShowBoosters(); });
  }
  // Party rows: the place, the own party marked; a tap raises "Party.Popup".
  if (_weekLeadersTable) {
    _weekLeadersTable->ItemCallback([this](engine::GameObject& row, int index) {
      // A row can be asked for after the week or party record has changed, so the data is checked
      // again for each row instead of being captured when the table is filled.
      if (!_controller || !_controller->PartyWeek || !_controller->PartyWeek->Leaderboard || !_controller->Party) return;
      const auto& parties = *_controller->PartyWeek->Leaderboard;
      if (index < 0 || index >= static_cast<int>(parties.size())) return;
      auto* renderer = row.GetComponent<Renderers::RatingItemRenderer>();
      if (renderer == nullptr) return;
      const auto& entry = parties[static_cast<std::size_t>(index)];
      renderer->SetModel(entry, index + 1, entry.Id == _controller->Party->Id);
      // The delay grows with the row: index 0 waits 2 steps, index 3 waits 5. The flag is up only
      // while FillWeekLeaders refreshes the table, so rows drawn later, for instance by scrolling,
      // appear without the animation.
      if (_animateLeaders) renderer->PlayAppear(static_cast<float>(index + 2) * LeaderAppearStep);
    });
  }
  if (_create) {
    _create->onClick().AddListener([this] {
      if (!_controller || !_partyName) return;
      // The name goes as typed; the request encodes it.
      _controller->CreateParty(_partyName->text(), [this] {
        // The created party is already the controller's record here, so the page goes straight to
        // the member view without another load.
        SetActive(_noPartyBlock, false);
        FillInParty();
      });
    });
  }
  if (_invitesButton) {
    _invitesButton->onClick().AddListener([this] {
      // Invitations and settings take the place of the member block. FillInParty reverses this by
      // showing the member block and hiding both of them.
      SetActive(_memberBlock, false);
      SetActive(_invitesBlock, true);
      FillInvites();
    });
  }
  if (_settingsButton) {
    _settingsButton->onClick().AddListener([this] {
      SetActive(_memberBlock, false);
      SetActive(_settingsBlock, true);
    });
  }
  if (_exit) _exit->onClick().AddListener([this] { ConfirmExit(); });
  auto& bus = EventsManager::Instance();
  bus.Add(InviteItemRenderer::PartyAcceptEvent, this, &PartyPage::OnAccept);
  bus.Add(InviteItemRenderer::PartyDeclineEvent, this, &PartyPage::OnDecline);
  bus.Add(Controllers::PartyController::kUiEvent, this, &PartyPage::OnUi);
  bus.Add(Controllers::PartyController::kUiInvitesEvent, this, &PartyPage::OnUiInvites);
  bus.Add(PartyPopupEvent, this, &PartyPage::ShowPartyPopup);
  bus.Add(Renderers::PartyMissionRenderer::SelectEvent, this, &PartyPage::OnSelect);
  bus.Add(TakeRushRewardEvent, this, &PartyPage::OnTakeRushReward);
  // The team controller leaves the currency push to this page while it is shown.
  WSChat::Instance().OnUpdateCurrenciesReceived += engine::MakeDelegate(this, &PartyPage::OnCurrencies);
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &PartyPage::OnSecondsTick));
  // Set after the push and the timer are hooked up, so that OnDestroy detaches those two only if
  // Awake has attached them.
  _subscribed = true;
}

// Takes back what Awake and the running animations have registered. The bus, the push, the timer
// and the effects manager outlive the page, and a handler left behind would be called on a
// destroyed object.
void PartyPage::OnDestroy() {
  auto& bus = EventsManager::Instance();
  bus.Remove(InviteItemRenderer::PartyAcceptEvent, this, &PartyPage::OnAccept);
  bus.Remove(InviteItemRenderer::PartyDeclineEvent, this, &PartyPage::OnDecline);
  bus.Remove(Controllers::PartyController::kUiEvent, this, &PartyPage::OnUi);
  bus.Remove(Controllers::PartyController::kUiInvitesEvent, this, &PartyPage::OnUiInvites);
  bus.Remove(PartyPopupEvent, this, &PartyPage::ShowPartyPopup);
  bus.Remove(Renderers::PartyMissionRenderer::SelectEvent, this, &PartyPage::OnSelect);
  bus.Remove(TakeRushRewardEvent, this, &PartyPage::OnTakeRushReward);
  if (_fillTween) _fillTween->Kill();
  // The landing handler is attached only while a material flight is under way, so it is removed
  // here only if that flight has not landed yet.
  if (_awaitLanding) {
    if (auto* effects = VisualEffectsManager::Instance()) {
      effects->OnAllTweensComplete -= engine::MakeDelegate(this, &PartyPage::OnMaterialLanded);
    }
  }
  if (_subscribed) {
    WSChat::Instance().OnUpdateCurrenciesReceived -= engine::MakeDelegate(this, &PartyPage::OnCurrencies);
    GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &PartyPage::OnSecondsTick));
  }
  _subscribed = false;
  // Cleared only when it still points to this page; a newer page that has registered itself in its
  // own Awake keeps its place.
  if (_instance.Get() == this) _instance = {};
}

// Goes through pointers to the four handles so that one loop can serve all the tabs. A tab missing
// from the layout is skipped.
void PartyPage::SetTogglesInteractable(bool on) {
  for (const auto* toggle : {&_toggleMissions, &_toggleWeek, &_toggleTalents, &_toggleChat}) {
    if (*toggle) (*toggle)->interactable(on);
  }
}

// Entry to the page. A party already in memory is drawn at once, then the tabs are locked and a
// fresh record is requested, whose answer redraws the page and unlocks them. Locking comes after
// the first draw and keeps the user from changing tabs while the record is being replaced.
void PartyPage::GoHere() {
  if (!_controller) return;
  if (_controller->Party) FillPage();
  SetTogglesInteractable(false);
  LoopLockIsLoading = true;
  // The answer may come after the page is destroyed. The handle then tests false, where a plain
  // pointer would dangle.
  engine::Handle<PartyPage> self(this);
  _controller->LoadParty(
      [self] {
        // The flag does not belong to one page object, so it is lowered before the test of the
        // handle. Otherwise a page destroyed during the load would leave it raised.
        LoopLockIsLoading = false;
        if (!self) return;
        // The user went on to the captain party page, which is loading: its
        // own answer draws it, and this page does not take the navigator back.
        auto* navigator = Navigation::PageNavigatorManager::Instance();
        if (navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::PartyCaptains &&
            CaptainPartyPage::LoopLockIsLoading) {
          return;
        }
        self->SetTogglesInteractable(true);
        self->FillPage();
      },
      [self] {
        // A failed load gives the tabs back; the page keeps what it shows.
        LoopLockIsLoading = false;
        if (self) self->SetTogglesInteractable(true);
      });
}

// Draws the page from the current record, and brings the navigator here first if another page is
// selected. Clear runs before either state is filled, so no block of the previous state stays
// visible.
void PartyPage::FillPage() {
  if (!_controller || !_controller->Party) return;
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (navigator != nullptr && navigator->SelectedPage() != NavigationPageTypes::Party) {
    navigator->GotoPage(NavigationPageTypes::Party);
  }
  Clear();
  const auto& party = *_controller->Party;
  if (party.Name.empty()) {
    // A record without a name is the no-party state; without an invitation
    // list it shows an empty one.
    if (!party.Invites) engine::Log::Warning("PartyPage: a no-party record without an invitation list");
    FillNoParty();
  } else {
    FillInParty();
  }
}

// Returns the blocks to a neutral state in which neither the member view nor the no-party view
// shows; FillInParty or FillNoParty has to follow. The talents block is not touched here: ShowTab
// hides it when the missions tab is drawn.
void PartyPage::Clear() {
  SetActive(_memberBlock, false);
  SetActive(_noPartyBlock, false);
  if (_invitesButton) _invitesButton->gameObject().SetActive(false);
  SetActive(_invitesBlock, false);
  SetActive(_settingsBlock, false);
  SetActive(_missionsTab, true);
  SetActive(_weekBlock, false);
  SetActive(_chatBlock, false);
}

// Expects a loaded record, which both callers have checked. The name field is emptied on every
// call, and the record's invitations are listed as received ones, since there is no party that
// could have sent them.
void PartyPage::FillNoParty() {
  SetActive(_memberBlock, false);
  SetActive(_noPartyBlock, true);
  if (_partyName) _partyName->text(std::string());
  FillList(_receivedList.Get(), _receivedEmpty.Get(), true);
}

// Draws the header and then hands over to the missions tab. It is also called directly after a
// party is created or a mission is selected, so it hides the invitations and settings itself and
// does not count on Clear having run.
void PartyPage::FillInParty() {
  if (!_controller || !_controller->Party) return;
  const auto& party = *_controller->Party;
  SetActive(_memberBlock, true);
  SetActive(_invitesBlock, false);
  SetActive(_settingsBlock, false);
  // A record without a member list counts as zero members.
  const int members = party.Members ? static_cast<int>(party.Members->size()) : 0;
  // The party name is other players' text.
  if (_name) _name->text(engine::EscapeRichText(party.Name));
  if (_membersCount) _membersCount->text(engine::TextFormat::Format(MembersFormat, members).text);
  // The animated counter takes precedence and the plain label serves as the fallback. SetText
  // shows the figure at once, whereas later changes use AnimateValue.
  if (_materialCounter) {
    _materialCounter->SetText(Material());
  } else if (_material) {
    _material->text(std::to_string(Material()));
  }
  // Only the leader gets the invitations button. Clear has hidden it, so it has to be decided
  // again on each fill.
  if (_invitesButton) _invitesButton->gameObject().SetActive(IsLeader());
  // The missions tab comes first; when it is already on its handler runs again.
  if (On(_toggleMissions) || !_toggleMissions) {
    // Setting a toggle that is already on raises no change, so the handler is called by hand to
    // refresh the missions. With the toggle off, setting it runs the same handler through its
    // listener, and calling it here as well would fill the tab twice.
    OnMissionsToggle(true);
  } else {
    _toggleMissions->isOn(true);
  }
}

// Shows the one block given and hides the other three by comparing pointers. The boosters panel
// lies over the tabs and is closed with every switch. A null block hides them all.
void PartyPage::ShowTab(engine::GameObject* block) {
  SetActive(_boostersPanel, false);
  for (const auto* tab : {&_missionsTab, &_weekBlock, &_chatBlock, &_talentsBlock}) {
    if (*tab) (*tab)->SetActive(tab->Get() == block);
  }
}

void PartyPage::OnMissionsToggle(bool on) {
  if (!on) return;
  // The block is shown before it is filled, so that the cards are active when they receive their
  // data.
  ShowTab(_missionsTab.Get());
  FillMissions();
}

void PartyPage::OnWeekToggle(bool on) {
  if (!on || !_controller) return;
  ShowTab(_weekBlock.Get());
  engine::Handle<PartyPage> self(this);
  // The tab opens at once with what it last showed, and the ladder or leaderboard follows when the
  // week arrives. FillWeek checks the toggle again, as the user may have moved on by then.
  _controller->LoadPartyWeek([self] {
    if (self) self->FillWeek();
  });
}

void PartyPage::OnTalentsToggle(bool on) {
  if (!on) return;
  ShowTab(_talentsBlock.Get());
  FillTalents();
}

// Refreshes the card list and the material for callers outside this page's own flow.
void PartyPage::GotTalents() { FillTalents(); }

// Redraws the price, the material and the list of talent cards. The rows are a pool: it grows up
// to the largest number of cards seen, and rows not needed this time are hidden and kept for the
// next fill.
void PartyPage::FillTalents() {
  if (_talentPrice) _talentPrice->text(std::to_string(GameData::GSConstData().TalentCardPrice()));
  if (_talentMaterial) _talentMaterial->SetText(Material());
  using CardDto = JQW::Application::Managers::DTOs::CardDto;
  std::vector<std::shared_ptr<CardDto>> cards;
  auto* root = GameRoot::Instance();
  auto* squad = root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
  if (squad != nullptr && squad->AllAvailableCards) {
    for (const auto& card : *squad->AllAvailableCards) {
      // Takes cards of the Excellence rarity that carry no player id; a card tied to a player is
      // left out.
      if (card && !card->PlayerId && card->Rarity == JQW::Domain::Models::Enums::Rarity::Excellence) cards.push_back(card);
    }
  }
  // Best bonus first, cards without one last, ties as listed.
  std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
    // With a bonus missing, the card that has one goes first. Two cards without a bonus compare as
    // equal in both directions, which the sort needs for a consistent order.
    if (!a->TalentBonus || !b->TalentBonus) return a->TalentBonus.has_value() && !b->TalentBonus.has_value();
    return *a->TalentBonus > *b->TalentBonus;
  });
  const engine::Template row{std::string(Renderers::TeamRenderersStyle::ConsumablesItemTemplate)};
  while (_consumableItems.size() < cards.size() && _talentList) {
    engine::Handle<engine::GameObject> made = engine::Instantiate(row, &_talentList->gameObject());
    auto* renderer = made ? made->GetComponent<Renderers::ConsumablesItemRenderer>() : nullptr;
    // A row that could not be made ends the loop. The pool would not grow, so the loop condition
    // would stay true for good.
    if (renderer == nullptr) break;
    _consumableItems.emplace_back(renderer);
  }
  for (std::size_t i = 0; i < _consumableItems.size(); ++i) {
    if (!_consumableItems[i]) continue;
    _consumableItems[i]->gameObject().SetActive(i < cards.size());
    // The pool may be longer than the list; without this stop the index would run past the last
    // card.
    if (i >= cards.size()) continue;
    // Even and odd rows get a different flag, so the first row and every second one after it share
    // the same value.
    _consumableItems[i]->SetModel(cards[i], i % 2 == 0);
    _consumableItems[i]->DisableClick();
    _consumableItems[i]->HideSellButton();
  }
  SetActive(_talentEmpty, cards.empty());
}

// Requests one card and shows it in a popup. The counters and the list are refreshed whether or
// not a card came back, so the page matches the records after a refusal too.
void PartyPage::TakeTalentCard() {
  if (!_controller) return;
  engine::Handle<PartyPage> self(this);
  _controller->GetCard([self](std::shared_ptr<JQW::Application::Managers::DTOs::CardDto> card) {
    if (!self) return;
    if (card) {
      // The popup takes packs, so the single card is wrapped in a pack of one.
      auto pack = std::make_shared<Network::Data::ResultModels::Dtos::PackDto>();
      pack->Cards = std::make_shared<std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::CardDto>>>(
          std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::CardDto>>{card});
      auto* popups = Game::Popups::PopupsManager::Instance();
      Game::Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::OpenedTalentsPopup) : nullptr;
      if (popup != nullptr) {
        // The callback raises the collection event when the popup reports back, so other listeners
        // update then and not while the card is being revealed.
        popup->SetCallbacks({}, [] {
          EventsManager::Instance().Call(Game::Popups::ProgressionPopupsStyle::UpdateCollectionEvent, true);
        });
        if (auto* reveal = popup->As<Game::Popups::OpenedStaffPackPopup>()) reveal->DisableConsumablesEffect().SetDataTalents({}, pack);
      }
    }
    // Read when the answer arrives, not before the request, so both counters run to the material
    // as the team record then has it.
    const int material = Material();
    if (self->_materialCounter) self->_materialCounter->AnimateValue(material, UI::Components::TextIconControl::kCountDuration);
    if (self->_talentMaterial) self->_talentMaterial->AnimateValue(material, UI::Components::TextIconControl::kCountDuration);
    self->FillTalents();
  });
}

void PartyPage::OnChatToggle(bool on) {
  if (!on) return;
  ShowTab(_chatBlock.Get());
  if (_chatController == nullptr) return;
  // The history goes to the chat controller, and the event tells the chat view to draw it. This
  // page holds no messages itself.
  _chatController->LoadPartyChatHistory([] { EventsManager::Instance().Call(FillChatSilentEvent); });
}

// Chooses between the two forms of the week: with a leaderboard in the record the leaders are
// shown, without one the reward ladder. It does nothing if the user left the week tab while the
// record was loading.
void PartyPage::FillWeek() {
  if (!On(_toggleWeek) || !_controller || !_controller->PartyWeek) return;
  const bool leaders = _controller->PartyWeek->Leaderboard != nullptr;
  SetActive(_weekLadder, !leaders);
  SetActive(_weekLeaders, leaders);
  // Writes the countdown now; otherwise the timer labels would keep their old text until the next
  // second.
  OnSecondsTick();
  if (leaders) {
    FillWeekLeaders();
  } else {
    FillLadder();
  }
}

// Finds the user's own entry in the party. The pointer leads into the controller's record, so it
// must not be kept beyond the current call: a reload can replace the list.
const Network::Data::DataModels::Party::PartyMemberDto* PartyPage::OwnMember() const {
  if (!_controller || !_controller->Party || !_controller->Party->Members) return nullptr;
  for (const auto& member : *_controller->Party->Members) {
    if (member.UserId && GameData::IsMyUserId(*member.UserId)) return &member;
  }
  return nullptr;
}

// Draws progress along the ladder, places the level marks, shows the opened stages and then fills
// the reward rows.
void PartyPage::FillLadder() {
  if (!_controller || !_controller->Party || !_controller->PartyWeek) return;
  const auto& week = *_controller->PartyWeek;
  const std::vector<int> levels = week.RewardLevels ? *week.RewardLevels : std::vector<int>{};
  // The last level is taken as the top of the ladder, which relies on the list being in ascending
  // order. Without levels the top is 0.
  const int top = levels.empty() ? 0 : levels.back();
  // Points past the top level show the top level and a full bar.
  const int shown = std::min(_controller->Party->Points, top);
  if (_ladderProgress) _ladderProgress->text(engine::TextFormat::Format(ProgressFormat, shown, top).text);
  if (_ladderFill) {
    // Stops the previous run first, as two tweens on the same bar would both write its fill.
    if (_fillTween) _fillTween->Kill();
    // The test avoids a division by zero when the week has no levels.
    const float fill = top > 0 ? static_cast<float>(shown) / static_cast<float>(top) : 0.0f;
    _fillTween = engine::TweenFillAmount(_ladderFill.Get(), fill, LadderFillSeconds);
  }
  for (std::size_t i = 0; i < _ladderMarks.size(); ++i) {
    LadderMark& mark = _ladderMarks[i];
    if (!mark.holder) continue;
    const bool last = i + 1 == _ladderMarks.size();
    // Marks beyond the levels have nothing to show.
    const bool visible = last ? !levels.empty() : i + 1 < levels.size();
    mark.holder->gameObject().SetActive(visible);
    if (!visible) continue;
    // The last mark gets its text but is not moved, since its place in the layout already stands
    // for the top.
    if (last) {
      if (mark.points) mark.points->text(std::to_string(top));
      continue;
    }
    const engine::GameObject* parent = mark.holder->gameObject().parent();
    const engine::RectTransform* holder = parent != nullptr ? engine::RectTransform::Of(parent) : nullptr;
    const float width = holder != nullptr ? holder->rect().width : 0.0f;
    const engine::Vector2 at = mark.holder->anchoredPosition();
    // Places the mark in proportion to its level: on a bar 600 wide with a top of 400, level 200
    // lands at 300. The height from the layout is kept.
    mark.holder->anchoredPosition({top > 0 ? width * static_cast<float>(levels[i]) / static_cast<float>(top) : 0.0f, at.y});
    if (mark.points) mark.points->text(std::to_string(levels[i]));
  }
  // A user not found among the members, or a flag that is absent, counts as a stage not yet
  // unlocked.
  const auto* own = OwnMember();
  SetActive(_stage2Open, own != nullptr && own->Stage2Unlocked.value_or(false));
  SetActive(_stage3Open, own != nullptr && own->Stage3Unlocked.value_or(false));
  FillLadderRewards(true);
}

// Fills the reward rows in id order. Opening the ladder passes true and lets the rows appear one
// after another; after a reward is taken, false updates them in place without shrinking them
// again.
void PartyPage::FillLadderRewards(bool animate) {
  if (!_controller || !_controller->Party || !_controller->PartyWeek) return;
  const auto& week = *_controller->PartyWeek;
  std::vector<Network::Data::ResultModels::Dtos::RushRewardDto> sorted;
  // Sorted as a copy, so the order in the controller's record stays as received.
  if (week.Rewards) sorted = *week.Rewards;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  // A row per reward: missing rows are made, surplus rows hidden.
  const engine::Template row{std::string(Renderers::RushRewardRenderer::Template)};
  while (_ladderRewards.size() < sorted.size() && _ladderRows) {
    engine::Handle<engine::GameObject> made = engine::Instantiate(row, &_ladderRows->gameObject());
    auto* renderer = made ? made->GetComponent<Renderers::RushRewardRenderer>() : nullptr;
    // Without a renderer the pool cannot grow, and continuing would repeat this attempt endlessly.
    if (renderer == nullptr) break;
    _ladderRewards.emplace_back(renderer);
  }
  const auto* own = OwnMember();
  const bool stage2 = own != nullptr && own->Stage2Unlocked.value_or(false);
  const bool stage3 = own != nullptr && own->Stage3Unlocked.value_or(false);
  const std::vector<int> levels = week.RewardLevels ? *week.RewardLevels : std::vector<int>{};
  for (std::size_t i = 0; i < _ladderRewards.size(); ++i) {
    if (!_ladderRewards[i]) continue;
    engine::GameObject& object = _ladderRewards[i]->gameObject();
    object.SetActive(i < sorted.size());
    if (i >= sorted.size()) continue;
    _ladderRewards[i]->SetData(sorted[i], stage2, stage3, levels, _controller->Party->Points);
    if (!animate) continue;
    // The row is active but scaled to nothing until its timer fires, so it takes its place in the
    // list before it becomes visible. The first row waits 2 steps, the next 3.
    object.localScale({0, 0, 1});
    // The timer may fire after the row is destroyed, so it holds a handle and checks it. Unscaled
    // time lets the rows appear even when game time is paused.
    engine::Handle<engine::GameObject> handle(&object);
    engine::Timers::After(static_cast<float>(i + 2) * LeaderAppearStep, [handle] {
      if (handle) handle->localScale({1, 1, 1});
    }, engine::TimeKind::Unscaled);
  }
}

void PartyPage::OnMaterialLanded() {
  if (auto* effects = VisualEffectsManager::Instance()) {
    // Detaches itself first, so one flight leads to one count and later effects elsewhere do not
    // trigger it again.
    effects->OnAllTweensComplete -= engine::MakeDelegate(this, &PartyPage::OnMaterialLanded);
  }
  _awaitLanding = false;
  // The figure comes from the team record, which OnCurrencies has updated without animating it
  // while the ladder was showing.
  if (_materialCounter) _materialCounter->AnimateValue(Material(), UI::Components::TextIconControl::kCountDuration);
}

// Claims the reward and shows what came of it. The rows are redrawn even when there is no result,
// so that their state follows the record after a failed claim as well.
void PartyPage::OnTakeRushReward(int rewardId, engine::Rect point) {
  if (!_controller) return;
  engine::Handle<PartyPage> self(this);
  _controller->TakeReward(rewardId, [self, point](std::shared_ptr<PartyRushRewardTakenDto> result) {
    if (!self) return;
    if (result) self->ShowTakenReward(*result, point);
    self->FillLadderRewards(false);
  });
}

// Shows a taken reward in two independent parts: currency flies from the tapped place, and cards,
// contracts, equipment or players open in a popup. One reward can bring both.
void PartyPage::ShowTakenReward(const PartyRushRewardTakenDto& result, engine::Rect point) {
  using Network::Data::ResultModels::Dtos::PackDto;
  auto* root = GameRoot::Instance();
  auto* teams = root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr;
  auto* squad = root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
  if (teams != nullptr) teams->NeedUpdateTeamInfo(true);
  if (const auto& currency = result.Currency) {
    Network::Data::ResultModels::Dtos::RewardData reward;
    // Absent amounts become 0, which the tests below treat as nothing to show.
    reward.Money = currency->Money.value_or(0);
    reward.Gold = currency->Gold.value_or(0);
    reward.PartyMaterial = currency->PartyMaterial.value_or(0);
    reward.CaptainExp = currency->CaptainExp.value_or(0);
    reward.LeagueCurrency = 0;
    auto* effects = VisualEffectsManager::Instance();
    if (effects != nullptr && reward.PartyMaterial > 0) {
      // Only the party material flies, to the header counter; the counter
      // then counts up to the club's material.
      effects->FlyRewards(point.center(), reward, _materialCounter.Get());
      // A second reward taken before the first has landed starts another flight but does not
      // attach the handler again; otherwise the counter would be animated twice.
      if (!_awaitLanding) {
        effects->OnAllTweensComplete += engine::MakeDelegate(this, &PartyPage::OnMaterialLanded);
        _awaitLanding = true;
      }
    } else if (effects != nullptr && (reward.Money > 0 || reward.Gold > 0 || reward.CaptainExp > 0)) {
      effects->FlyRewards(point.center(), reward, true);
    }
  }
  auto pack = std::make_shared<PackDto>(PackDto::CreateFromSeasonRewardResult(result));
  const bool goods = (result.Cards && !result.Cards->empty()) || (result.Contracts && !result.Contracts->empty()) ||
                     (result.Equipments && !result.Equipments->empty());
  // A reward of pure currency ends here, without a popup. Empty lists count as no goods, while
  // players count by their mere presence.
  if (!goods && !result.Players) return;
  // The squad controller takes in the pack before the popup is opened, so a missing popup does not
  // keep the goods from reaching it.
  if (squad != nullptr) squad->ParseBuyPackResult(*pack);
  auto* popups = Game::Popups::PopupsManager::Instance();
  // Players decide the kind of popup even when other goods are present, and the same test picks
  // the matching data call below.
  const PopupType type = result.Players ? PopupType::OpenedStaffPackPopup : PopupType::OpenedTalentsPopup;
  Game::Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(type) : nullptr;
  if (popup == nullptr) return;
  popup->SetCallbacks({}, [] {
    EventsManager::Instance().Call(Game::Popups::ProgressionPopupsStyle::UpdateCollectionEvent, true);
  });
  auto* reveal = popup->As<Game::Popups::OpenedStaffPackPopup>();
  if (reveal == nullptr) return;
  if (result.Players) {
    const engine::RectTransform* own = engine::RectTransform::Of(&gameObject());
    reveal->SetData(2, own != nullptr ? engine::RectTransformUtility::GetScreenRect(*own) : engine::Rect{}, pack);
  } else {
    reveal->SetDataTalents(point, pack);
  }
}

// Expects a week with a leaderboard, which FillWeek has checked. The flag is raised just around
// the refresh, so the row callback animates the rows of this fill and no later ones.
void PartyPage::FillWeekLeaders() {
  _animateLeaders = true;
  if (_weekLeadersTable) {
    _weekLeadersTable->RowCount(static_cast<int>(_controller->PartyWeek->Leaderboard->size()));
    _weekLeadersTable->Refresh();
  }
  _animateLeaders = false;
}

// Builds the prize list by place, turning gaps between places into ranges. For places 1, 2, 3 and
// 10 the first three each get a line of their own, and 10 gives a line from 4 to 10, as the
// previous entry ended at 3.
std::string PartyPage::PrizesText(const std::vector<PartyWeekReward>& rewards) {
  auto& locale = LocaleManager::Instance();
  // A copy is sorted because the ranges are derived from the preceding entry and would come out
  // wrong in any other order.
  std::vector<PartyWeekReward> ordered = rewards;
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.Place < b.Place; });
  std::string text = "<align=\"left\">" + locale.GetText("party.week.prizesLine0") + "\n";
  int prev = 0;
  for (const auto& reward : ordered) {
    text += "\n";
    if (reward.Place == prev + 1) {
      text += locale.GetText("party.week.prizesLine1", {engine::FormatArg(reward.Place), engine::FormatArg(reward.Material)});
    } else {
      text += locale.GetText("party.week.prizesLine2", {engine::FormatArg(prev + 1), engine::FormatArg(reward.Material),
                                                         engine::FormatArg(reward.Place)});
    }
    // The next range starts after this place, so this has to be set after the line is written.
    prev = reward.Place;
  }
  return text;
}

void PartyPage::ShowPrizes() {
  if (!_controller || !_controller->PartyWeek) return;
  std::vector<PartyWeekReward> rewards;
  // Without reward data the list stays empty, and the popup shows just the heading line.
  if (_controller->PartyWeek->LeaderboardRewardsMeta) rewards = *_controller->PartyWeek->LeaderboardRewardsMeta;
  auto* popups = Game::Popups::PopupsManager::Instance();
  Game::Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::AlertPopup) : nullptr;
  if (popup == nullptr) return;
  popup->SetTitle(PrizesText(rewards), false).HideButtons(true, false).SetButtonLabels({}, "game.common.closebutton", true);
}

void PartyPage::ShowBoosters() {
  // Filled before it is shown, so the panel does not flash old figures.
  FillBoosters();
  SetActive(_boostersPanel, true);
}

// Writes the booster figures of the party and the state of the user's own two boosters. It also
// runs with each fill of the missions, so a panel opened later is already up to date.
void PartyPage::FillBoosters() {
  if (!_controller || !_controller->Party) return;
  const auto& party = *_controller->Party;
  const auto* own = OwnMember();
  const bool first = own != nullptr && own->BoostUnlocked.value_or(false);
  const bool second = own != nullptr && own->BoostExpUnlocked.value_or(false);
  auto& locale = LocaleManager::Instance();
  if (_boost1Text) {
    _boost1Text->text(locale.GetText("party.boost", {engine::FormatArg(party.MetaBoostChance),
                                                     engine::FormatArg(party.MetaBoostRevenue),
                                                     engine::FormatArg(party.MetaBoostReward)}));
  }
  if (_boost2Text) {
    _boost2Text->text(locale.GetText("party.boost2", {engine::FormatArg(party.MetaBoostExpChance),
                                                      engine::FormatArg(party.MetaBoostExpReward)}));
  }
  // Each booster has an active and an inactive block, switched as a pair so that exactly one of
  // them shows. A user missing from the members gets both as inactive.
  SetActive(_boost1Active, first);
  SetActive(_boost1Inactive, !first);
  SetActive(_boost2Active, second);
  SetActive(_boost2Inactive, !second);
}

// Updates both week timers and, once the week has run out, asks for a new party record. It runs
// every second and also directly from FillWeek, so it has to stay cheap and harmless when
// repeated.
void PartyPage::OnSecondsTick() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (navigator == nullptr || navigator->SelectedPage() != NavigationPageTypes::Party) return;
  // An end date before 2020 is taken as not set. Without this test such a week would count as run
  // out and trigger reloads.
  if (!_controller || !_controller->Party || _controller->Party->EndAt.Year() < 2020) return;
  std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(_controller->Party->EndAt));
  // Both a past end and one implausibly far ahead become 0, so either shows an empty countdown and
  // goes on to the reload below.
  if (left < 0 || left > WeekCountdownBound) left = 0;
  const std::string text = GameTimer::GetGameTimeStringLong(left);
  if (_leadersTimer) _leadersTimer->text(text);
  if (_ladderTimer) _ladderTimer->text(text);
  if (left != 0) {
    // A running countdown clears the back-off, so the next expiry starts from the beginning and
    // not from a long wait left by the last one.
    _weekBackoff.Reset();
    return;
  }
  const std::int64_t now = GameTimer::TimeStamp();
  // One reload at a time; one left unanswered for too long no longer counts.
  if (_manualUpdateSent && now - _sentAt < ReloadTimeout) return;
  _manualUpdateSent = false;
  // The back-off is asked only when no reload is pending, so waiting for an answer does not use up
  // its steps.
  if (_weekBackoff.Decide(now) == Views::ExpiryBackoff::Decision::None) return;
  _manualUpdateSent = true;
  // Remembered so that a lost answer blocks further reloads for the timeout and no longer.
  _sentAt = now;
  engine::Handle<PartyPage> self(this);
  _controller->LoadParty(
      [self] {
        if (!self) return;
        self->_manualUpdateSent = false;
        // Announced over the bus instead of redrawing here, so other listeners refresh too. On
        // this page OnUi redraws only if the missions tab is on, which keeps a user on another tab
        // where they are.
        EventsManager::Instance().Call(Controllers::PartyController::kUiEvent);
      },
      [self] {
        // A failure also frees the next attempt; its time is then up to the back-off.
        if (self) self->_manualUpdateSent = false;
      });
}

// Fills the missions tab in one of two forms: the cards on offer, or the running mission with a
// row per member. Needs a loaded party, which it reads without a check of its own.
void PartyPage::FillMissions() {
  const auto& party = *_controller->Party;
  FillBoosters();
  // While a mission runs the offered ones are not shown.
  const bool offered = party.AllMissions && !party.MissionId;
  SetActive(_missionsBlock, offered);
  // Zero while a mission runs, so the loop below hides every offered card in that case.
  const std::size_t count = offered ? party.AllMissions->size() : 0;
  for (std::size_t i = 0; i < _missionCards.size(); ++i) {
    if (!_missionCards[i]) continue;
    _missionCards[i]->gameObject().SetActive(i < count);
    if (i < count) _missionCards[i]->SetData((*party.AllMissions)[i], party);
  }
  // A selected mission missing from the offered ones hides the running block
  // with its card.
  const Renderers::PartyMissionRenderer::MissionDto* running = nullptr;
  // The pointer leads into the party record and stays valid for this fill, as nothing here changes
  // the list.
  if (party.MissionId && party.AllMissions) {
    for (const auto& mission : *party.AllMissions) {
      if (mission.Id == *party.MissionId) running = &mission;
    }
  }
  SetActive(_selectedBlock, running != nullptr);
  if (running != nullptr && _selectedCard) {
    _selectedCard->gameObject().SetActive(true);
    _selectedCard->SetData(*running, party, true);
  }
  std::vector<Renderers::PartyMemberProgress::PartyMemberDto> members;
  // Members are copied only when a running mission was found. The list is otherwise empty and all
  // rows are hidden, and this is also what makes the use of the running mission in the row loop
  // valid.
  if (running != nullptr && party.Members) members = *party.Members;
  // The members in user id order (the id's text), an absent id first.
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
    // Two absent ids compare as equal, which keeps the order consistent for the sort; the stable
    // sort then leaves them as listed.
    if (!a.UserId || !b.UserId) return !a.UserId && b.UserId.has_value();
    return a.UserId->ToString() < b.UserId->ToString();
  });
  for (std::size_t i = 0; i < _memberRows.size(); ++i) {
    if (!_memberRows[i]) continue;
    _memberRows[i]->gameObject().SetActive(i < members.size());
    if (i >= members.size()) continue;
    // Stays null when the member has no task or it is not among the mission's tasks; the row then
    // hides its task line.
    const Renderers::PartyMemberProgress::PartyMissionTaskDto* task = nullptr;
    if (members[i].TaskId && running->AvailableTasks) {
      for (const auto& candidate : *running->AvailableTasks) {
        if (candidate.Id == *members[i].TaskId) task = &candidate;
      }
    }
    _memberRows[i]->SetData(members[i], task);
  }
}

// Handles a tap on an offered mission. Any member can tap a card, but only the leader gets to the
// confirmation; the others see an alert and nothing is sent.
void PartyPage::OnSelect(int missionId) {
  if (!_controller || !_controller->Party) return;
  if (!IsLeader()) {
    Controllers::PartyController::ShowAlert("party.errors.not_leader");
    return;
  }
  auto* popups = Game::Popups::PopupsManager::Instance();
  Game::Popups::IPopup* confirm = popups != nullptr ? popups->AddPopup(PopupType::AlertPopup) : nullptr;
  if (confirm == nullptr) return;
  confirm->HideButtons(false, false)
      .SetTitle("party.confirm.takeMission")
      .SetButtonLabels("game.common.yesbutton", "game.common.nobutton")
      .SetCallbacks([this, missionId] {
        // The request goes out after a yes, and its answer redraws the member view, where the
        // record now has a running mission.
        if (_controller) _controller->SelectMission(missionId, [this] { FillInParty(); });
      });
}

// Fills the leader's invitation view. In a party, the record's invitations are those it has sent,
// so the list is drawn as outgoing.
void PartyPage::FillInvites() {
  if (!_controller || !_controller->Party) return;
  const auto& party = *_controller->Party;
  const int members = party.Members ? static_cast<int>(party.Members->size()) : 0;
  const int sent = party.Invites ? static_cast<int>(party.Invites->size()) : 0;
  auto& locale = LocaleManager::Instance();
  if (_participantsCount) {
    _participantsCount->text(locale.GetText("party.invites.participantsCount",
                                            {engine::FormatArg(members), engine::FormatArg(MaxMembers)}));
  }
  // Free places are counted from members alone: invitations already sent do not reduce the number.
  if (_freeCount) _freeCount->text(locale.GetText("leagues.invites.freeCount", {engine::FormatArg(MaxMembers - members)}));
  if (_sentCount) _sentCount->text(locale.GetText("leagues.invites.sentCount", {engine::FormatArg(sent)}));
  FillList(_sentList.Get(), _sentEmpty.Get(), false);
}

// Rebuilds a list of invitations from the record, for received and sent ones alike. Both callers
// have made sure that the party is loaded. Unlike the pooled lists of this page, the old rows are
// removed and made anew.
void PartyPage::FillList(engine::RectTransform* list, engine::GameObject* empty, bool incoming) {
  int shown = 0;
  if (list != nullptr) {
    ExtensionMethods::ClearChilds(list->gameObject());
    const auto& invites = _controller->Party->Invites;
    if (invites) {
      const engine::Template row{std::string(InviteItemRenderer::TemplateName)};
      for (const auto& invite : *invites) {
        engine::Handle<engine::GameObject> made = engine::Instantiate(row, &list->gameObject());
        if (!made) continue;
        if (auto* renderer = made->GetComponent<InviteItemRenderer>()) renderer->SetPartyInvite(invite, incoming);
        // Counts rows made, not invitations, so the empty note also appears when no row could be
        // created.
        ++shown;
      }
    }
  }
  if (empty != nullptr) empty->SetActive(shown == 0);
}

// The first member with the user's id decides. Without a party or an entry of their own the user
// does not count as leader, so the leader's controls stay hidden.
bool PartyPage::IsLeader() const {
  if (!_controller || !_controller->Party || !_controller->Party->Members) return false;
  for (const auto& member : *_controller->Party->Members) {
    if (member.UserId && GameData::IsMyUserId(*member.UserId)) return member.IsLeader;
  }
  return false;
}

void PartyPage::OnAccept(engine::Guid inviteId) {
  if (!_controller) return;
  _controller->AcceptInvite(inviteId, [this] {
    auto* navigator = Navigation::PageNavigatorManager::Instance();
    // The user may have left while the request ran. The page is then not redrawn, since FillPage
    // would pull the navigator back here.
    if (navigator == nullptr || navigator->SelectedPage() != NavigationPageTypes::Party) return;
    // The new party's chat is loaded for the chat page.
    if (_chatController != nullptr) {
      _chatController->LoadPartyChatHistory([] { EventsManager::Instance().Call(FillChatEvent); });
    }
    Clear();
    FillPage();
  });
}

// Serves both sides of an invitation: one received is declined at once, while cancelling one sent
// by the party asks for confirmation first. Both end in the same request.
void PartyPage::OnDecline(engine::Guid inviteId, bool byStaff) {
  if (!_controller) return;
  const auto cancel = [this, inviteId] {
    _controller->CancelInvite(inviteId, [this] {
      // Refreshes the view the user is in: the sent list if it is open, otherwise the whole page.
      // FillPage would close the invitations view.
      if (Showing(_invitesBlock)) {
        FillInvites();
      } else {
        FillPage();
      }
    });
  };
  if (!byStaff) {
    cancel();
    return;
  }
  auto* popups = Game::Popups::PopupsManager::Instance();
  Game::Popups::IPopup* confirm = popups != nullptr ? popups->AddPopup(PopupType::AlertPopup, true, true, true) : nullptr;
  if (confirm == nullptr) return;
  confirm->HideButtons(false, false)
      .SetTitle("leagues.popups.cancelInvite")
      .SetButtonLabels("game.common.yesbutton", "game.common.nobutton")
      .SetCallbacks(cancel);
}

// Redraws the page after a change of the party, but only with the missions tab on. Clear and
// FillPage lead back to that tab, so on any other tab a redraw would take the user away from it.
void PartyPage::OnUi() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (navigator == nullptr || navigator->SelectedPage() != NavigationPageTypes::Party) return;
  if (On(_toggleMissions)) {
    Clear();
    FillPage();
  }
}

// Redraws just the list that is visible. With neither block showing nothing is done, as both lists
// are filled again when opened.
void PartyPage::OnUiInvites() {
  if (Showing(_invitesBlock)) {
    FillInvites();
  } else if (Showing(_noPartyBlock) && _controller && _controller->Party) {
    FillNoParty();
  }
}

void PartyPage::OnCurrencies(std::shared_ptr<BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel> update) {
  // Heard only while the page is shown; an absent figure leaves the material as it is.
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (navigator == nullptr || navigator->SelectedPage() != NavigationPageTypes::Party) return;
  if (!update || !update->PartyMaterial || !_controller || !_controller->Party) return;
  auto* root = GameRoot::Instance();
  auto* teams = root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr;
  if (teams == nullptr || teams->TeamData() == nullptr) return;
  // Stored before the ladder test below. OnMaterialLanded reads the figure from this record, so
  // returning first would make the counter run to the old amount.
  teams->TeamData()->material(*update->PartyMaterial);
  // On the ladder a reward's flight is landing there; its landing counts up.
  const bool ladder = On(_toggleWeek) && Showing(_weekBlock) && Showing(_weekLadder);
  if (ladder) return;
  // The talents counter and the header counter are separate controls showing the same figure, so
  // both are moved.
  if (_talentMaterial) _talentMaterial->AnimateValue(*update->PartyMaterial, UI::Components::TextIconControl::kCountDuration);
  if (_materialCounter) {
    _materialCounter->AnimateValue(*update->PartyMaterial, UI::Components::TextIconControl::kCountDuration);
  } else if (_material) {
    _material->text(std::to_string(*update->PartyMaterial));
  }
}

// Opens the user's own party through the same request as any other, so the popup shows a freshly
// loaded record and not the one in memory.
void PartyPage::ShowMyPopup() {
  if (_controller && _controller->Party) ShowPartyPopup(_controller->Party->Id);
}

// Loads the party by its id and opens the popup once the data is there, so an empty popup never
// shows while waiting.
void PartyPage::ShowPartyPopup(engine::Guid partyId) {
  using Assets::Scripts::Network::KVServerRequests;
  engine::Handle<PartyPage> self(this);
  KVServerRequests::PartyOtherGet(
      partyId, [self](KVServerRequests::Result<KVServerRequests::Ptr<Controllers::PartyController::PartyDto>> result) {
        // Failures show nothing.
        if (!self || !result.IsSuccess() || !result.Data) return;
        auto* popups = Game::Popups::PopupsManager::Instance();
        Game::Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::PartyInfoPopup) : nullptr;
        if (popup != nullptr) popup->SetData(result.Data);
      });
}

// Leaves the party after a confirmation. The blocks are cleared before moving to the home page, so
// the old party is not seen on the next visit before its new state is drawn.
void PartyPage::ConfirmExit() {
  auto* popups = Game::Popups::PopupsManager::Instance();
  Game::Popups::IPopup* confirm = popups != nullptr ? popups->AddPopup(PopupType::AlertPopup) : nullptr;
  if (confirm == nullptr) return;
  confirm->HideButtons(false, false)
      .SetTitle("party.popups.confirmExit")
      .SetButtonLabels("game.common.yesbutton", "game.common.nobutton")
      .SetCallbacks([this] {
        if (!_controller) return;
        _controller->Exit([this] {
          Clear();
          if (auto* navigator = Navigation::PageNavigatorManager::Instance()) {
            navigator->GotoPage(NavigationPageTypes::Home);
          }
        });
      });
}

}  // namespace Tamvire::Game::Views::Pages
