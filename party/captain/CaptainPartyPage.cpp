/*
 * Draws the captains' party page from the party record held by CaptainPartyController, and turns
 * clicks, hub messages and bus events into controller requests. That record is the shared state:
 * the answers to its requests mostly carry no data, and the page redraws from Party(), which can
 * be null. FillPage chooses between the views with and without a party, and the toggles choose a
 * tab whose handler fills or loads it. Request callbacks that touch the page hold an
 * engine::Handle and test it first, because the page may be gone when the answer comes.
 */
#include "party/captain/CaptainPartyPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/VisualEffectsManager.h"
#include "common/renderers/RatingCaptainItemRenderer.h"
#include "common/renderers/RatingItemRenderer.h"
#include "competitions/leagues/InviteItemRenderer.h"
#include "competitions/leagues/LeagueInfoPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Timers.h"
#include "engine/core/Time.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/core/Resources.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RichText.h"
#include "game/party/CaptainPartyController.h"
#include "game/party/PartyController.h"
#include "game/social/ChatController.h"
#include "game/team/TeamController.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "party/captain/CaptainPartyRewardsInfoPopup.h"
#include "party/captain/CaptainsPartyRegularkaView.h"
#include "party/page/PartyPage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

using Renderers::InviteItemRenderer;
using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;
using CupState = Network::Data::ResultModels::Dtos::RegularCupState;
using Network::Data::DataModels::Party::PartyWeekModes;

namespace {

// Scene references may be unset, so an absent object is skipped instead of being dereferenced.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

bool Showing(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

bool On(const engine::Handle<engine::Toggle>& toggle) { return toggle && toggle->isOn(); }

Controllers::TeamController* Teams() {
  auto* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr;
}

// Asks a yes or no question. Only the yes callback is set, so a refusal runs no code from here;
// when no popup can be made the result is null and yes is dropped.
Game::Popups::IPopup* Confirm(std::string_view title, std::function<void()> yes, bool onTop) {
  auto* popups = Game::Popups::PopupsManager::Instance();
  Game::Popups::IPopup* confirm = popups != nullptr ? popups->AddPopup(PopupType::AlertPopup, true, true, onTop) : nullptr;
  if (confirm == nullptr) return nullptr;
  confirm->HideButtons(false, false)
      .SetTitle(title)
      .SetButtonLabels("game.common.yesbutton", "game.common.nobutton")
      .SetCallbacks(std::move(yes));
  return confirm;
}

}  // namespace

// The amount lives in the team record, not in the party. Without a loaded team it reads 0, so 0
// does not prove an empty wallet.
int CaptainPartyPage::Material() {
  auto* teams = Teams();
  return teams != nullptr && teams->TeamData() != nullptr ? teams->TeamData()->material() : 0;
}

// Without a loaded team the value is dropped, not kept for later.
void CaptainPartyPage::Material(int value) {
  auto* teams = Teams();
  if (teams != nullptr && teams->TeamData() != nullptr) teams->TeamData()->material(value);
}

// Cup marks are on while cups run. During registration they also need a party, which is recognised
// by its non-empty name, the same sign FillPage uses.
bool CaptainPartyPage::CupMarksOn(const CaptainPartyDto* party) {
  if (party == nullptr || !party->RegularState) return false;
  return *party->RegularState == CupState::CupsRunning ||
         (*party->RegularState == CupState::Registration && !party->Name.empty());
}

// Decides whether the user may rearrange the captains. The user must be the leader and no mission
// may be running. In registration or while cups run, one more test applies: a single party member
// found in a participating team of today's cup forbids the swap.
bool CaptainPartyPage::CanSwap(const CaptainPartyDto& party,
                               const Network::Data::DataModels::Party::CaptainPartyCupWeekDto* week) {
  if (!party.Members) return false;
  bool leader = false;
  for (const auto& member : *party.Members) {
    // A user who is not among the members leaves this false, and so may not swap.
    if (member.UserId && GameData::IsMyUserId(*member.UserId)) leader = member.IsLeader;
  }
  if (!leader || party.MissionId) return false;
  const bool cupDay = party.RegularState &&
                      (*party.RegularState == CupState::Registration || *party.RegularState == CupState::CupsRunning);
  // Outside cup days, or when the week or its cups are not loaded, there is nothing to test
  // against and the leader may swap.
  if (!cupDay || week == nullptr || !week->Cups) return true;
  for (const auto& cup : *week->Cups) {
    // With CurrentDay 3, a cup of day 2 is passed over and only those of day 3 can block the swap.
    if (cup.Day != week->CurrentDay || !cup.Participants) continue;
    for (const auto& participant : *cup.Participants) {
      if (!participant.MemberUsers) continue;
      for (const auto& user : *participant.MemberUsers) {
        for (const auto& member : *party.Members) {
          if (member.UserId && *member.UserId == user.UserId) return false;
        }
      }
    }
  }
  return true;
}

// Looks up the controllers once and wires the page. The timer, hub and bus subscriptions made here
// each have a matching removal in OnDestroy; one added here alone would go on calling a destroyed
// page.
void CaptainPartyPage::Awake() {
  _instance = engine::Handle<CaptainPartyPage>(this);
  if (auto* root = GameRoot::Instance()) {
    _controller = root->GetController<Controllers::CaptainPartyController>();
    _commonPartyController = root->GetController<Controllers::PartyController>();
    _chatController = root->GetController<Controllers::ChatController>();
    _teamController = root->GetController<Controllers::TeamController>();
  }
  if (_nipCreateParty) _nipCreateParty->onClick().AddListener([this] { CreateParty(); });
  if (_inpSettingsBtn) {
    _inpSettingsBtn->onClick().AddListener([this] {
      SetActive(_blockInParty, false);
      SetActive(_blockSettings, true);
    });
  }
  if (_inpInvitesBtn) _inpInvitesBtn->onClick().AddListener([this] { FillPartyInvites(); });
  if (_settingsExit) _settingsExit->onClick().AddListener([this] { ExcludeFromParty(); });
  if (_matchClose) _matchClose->onClick().AddListener([this] { SetActive(_matchPopup, false); });
  if (_settingsBack) _settingsBack->onClick().AddListener([this] { FillInPartyOnClose(); });
  if (_invitesBack) _invitesBack->onClick().AddListener([this] { FillInPartyOnClose(); });
  // The four tab handlers return at once for false, so when the choice moves from one tab to
  // another only the toggle that was turned on draws.
  if (_toggleTeam) _toggleTeam->onValueChanged().AddListener([this](bool on) { OnTeamToggle(on); });
  if (_toggleMission) _toggleMission->onValueChanged().AddListener([this](bool on) { OnMissionToggle(on); });
  if (_toggleLeaders) _toggleLeaders->onValueChanged().AddListener([this](bool on) { OnLeadersToggle(on); });
  if (_toggleChat) _toggleChat->onValueChanged().AddListener([this](bool on) { OnChatToggle(on); });
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &CaptainPartyPage::OnSecondsTick));

  auto& hub = WSChat::Instance();
  hub.OnUpdateCurrenciesReceived += engine::MakeDelegate(this, &CaptainPartyPage::OnCurrencies);
  hub.OnCaptainPartyUpdateMessage += engine::MakeDelegate(this, &CaptainPartyPage::OnCaptainPartyUpdate);
  hub.OnRegularkaNewParticipantCap += engine::MakeDelegate(this, &CaptainPartyPage::OnRegularkaParticipantChange);
  hub.OnRegularkaLeaveCap += engine::MakeDelegate(this, &CaptainPartyPage::OnRegularkaParticipantChange);
  // Lets OnDestroy skip the hub removals when Awake never got this far.
  _subscribed = true;

  // Party rows mark the own party; captain rows show their places.
  if (_weekLeadersTable) {
    // Fills one row when the table asks for it. The leaderboard is looked up again for each row,
    // and the index is checked against the list as it stands then, because the controller may hold
    // another one by that time.
    _weekLeadersTable->ItemCallback([this](engine::GameObject& row, int index) {
      const auto* party = Party();
      if (!_controller || !_controller->Leaderboard || !_controller->Leaderboard->Parties || party == nullptr) return;
      const auto& parties = *_controller->Leaderboard->Parties;
      if (index < 0 || index >= static_cast<int>(parties.size())) return;
      auto* renderer = row.GetComponent<Renderers::RatingItemRenderer>();
      if (renderer == nullptr) return;
      const auto& entry = parties[static_cast<std::size_t>(index)];
      renderer->SetModelCaps(entry, index + 1, entry.Id == party->Id);
      // The value grows by one step per row: row 0 gets 2 steps, row 3 gets 5, so the rows appear
      // one after another.
      if (_animateLeaders) renderer->PlayAppear(static_cast<float>(index + 2) * LeaderAppearStep);
    });
  }
  if (_weekLeadersCaptainsTable) {
    // No loaded party is needed here, as captain rows do not mark the user's own entry.
    _weekLeadersCaptainsTable->ItemCallback([this](engine::GameObject& row, int index) {
      if (!_controller || !_controller->Leaderboard || !_controller->Leaderboard->Captains) return;
      const auto& captains = *_controller->Leaderboard->Captains;
      if (index < 0 || index >= static_cast<int>(captains.size())) return;
      auto* renderer = row.GetComponent<Renderers::RatingCaptainItemRenderer>();
      if (renderer == nullptr) return;
      renderer->Set(captains[static_cast<std::size_t>(index)], index + 1);
      if (_animateLeaders) renderer->PlayAppear(static_cast<float>(index + 2) * LeaderAppearStep);
    });
  }

  auto& bus = EventsManager::Instance();
  bus.Add(InviteItemRenderer::CapPartyAcceptEvent, this, &CaptainPartyPage::AcceptInvite);
  bus.Add(InviteItemRenderer::CapPartyDeclineEvent, this, &CaptainPartyPage::DeclineInvite);
  bus.Add(EvtSelectMission, this, &CaptainPartyPage::OnSelectMission);
  bus.Add(EvtShowPartyPopup, this, &CaptainPartyPage::OnShowPopup);
  bus.Add(EvtShowPartyCupPopup, this, &CaptainPartyPage::OnShowCupPopup);
  bus.Add(CaptainPlayerFieldCard::EvtStartSwap, this, &CaptainPartyPage::OnSwapSelected);
  bus.Add(CaptainPlayerFieldCard::EvtCancelSwap, this, &CaptainPartyPage::CancelSwap);
  bus.Add(Controllers::CaptainPartyController::NotifEvent, this, &CaptainPartyPage::SetNotifRegularka);
  bus.Add(Controllers::CaptainPartyController::UiEvent, this, &CaptainPartyPage::OnUi);
  bus.Add(Controllers::CaptainPartyController::UiInvitesEvent, this, &CaptainPartyPage::OnUiInvites);
  if (_regularka) _regularka->Init();
}

void CaptainPartyPage::Start() {
  // The marks follow the sign-in's record from the start.
  if (_firstShown) return;
  _firstShown = true;
  const auto* party = Party();
  if (party == nullptr) return;
  // Invites raise the main mark only for a user without a party. Inside a party the same list
  // holds the invites sent out, which FillPartyInvites counts as sent.
  SetMainNotif(party->Name.empty() && party->Invites && !party->Invites->empty());
  SetNotifRegularka();
  SetNotifActive();
}

void CaptainPartyPage::OnDestroy() {
  // The page lives as long as the main screen; this only runs when that goes.
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &CaptainPartyPage::OnSecondsTick));
  if (_subscribed) {
    auto& hub = WSChat::Instance();
    hub.OnUpdateCurrenciesReceived -= engine::MakeDelegate(this, &CaptainPartyPage::OnCurrencies);
    hub.OnCaptainPartyUpdateMessage -= engine::MakeDelegate(this, &CaptainPartyPage::OnCaptainPartyUpdate);
    hub.OnRegularkaNewParticipantCap -= engine::MakeDelegate(this, &CaptainPartyPage::OnRegularkaParticipantChange);
    hub.OnRegularkaLeaveCap -= engine::MakeDelegate(this, &CaptainPartyPage::OnRegularkaParticipantChange);
  }
  _subscribed = false;
  auto& bus = EventsManager::Instance();
  bus.Remove(InviteItemRenderer::CapPartyAcceptEvent, this, &CaptainPartyPage::AcceptInvite);
  bus.Remove(InviteItemRenderer::CapPartyDeclineEvent, this, &CaptainPartyPage::DeclineInvite);
  bus.Remove(EvtSelectMission, this, &CaptainPartyPage::OnSelectMission);
  bus.Remove(EvtShowPartyPopup, this, &CaptainPartyPage::OnShowPopup);
  bus.Remove(EvtShowPartyCupPopup, this, &CaptainPartyPage::OnShowCupPopup);
  bus.Remove(CaptainPlayerFieldCard::EvtStartSwap, this, &CaptainPartyPage::OnSwapSelected);
  bus.Remove(CaptainPlayerFieldCard::EvtCancelSwap, this, &CaptainPartyPage::CancelSwap);
  bus.Remove(Controllers::CaptainPartyController::NotifEvent, this, &CaptainPartyPage::SetNotifRegularka);
  bus.Remove(Controllers::CaptainPartyController::UiEvent, this, &CaptainPartyPage::OnUi);
  bus.Remove(Controllers::CaptainPartyController::UiInvitesEvent, this, &CaptainPartyPage::OnUiInvites);
  // Cleared only if it still points here, so another page that has registered itself since then
  // keeps its place.
  if (_instance.Get() == this) _instance = {};
}

// A borrowed pointer into the controller's record. Fetch it again inside a request callback
// instead of capturing it, as the callbacks here do, because a load may put another record in its
// place.
const CaptainPartyPage::CaptainPartyDto* CaptainPartyPage::Party() const {
  return _controller != nullptr ? _controller->CaptainParty.get() : nullptr;
}

// Asks the navigator, not the page's own objects. Work started by hub messages and timers uses
// this to stay idle while another page is selected.
bool CaptainPartyPage::Shown() const {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::PartyCaptains;
}

// The first member that carries the user's id decides. A missing party, a missing member list or a
// user who is not listed all count as not being the leader.
bool CaptainPartyPage::IsLeader() const {
  const auto* party = Party();
  if (party == nullptr || !party->Members) return false;
  for (const auto& member : *party->Members) {
    if (member.UserId && GameData::IsMyUserId(*member.UserId)) return member.IsLeader;
  }
  return false;
}

void CaptainPartyPage::SetTogglesInteractable(bool on) {
  // The list holds pointers to the handles, hence the two steps: one to reach the handle and test
  // it, one to reach the toggle.
  for (const auto* toggle : {&_toggleTeam, &_toggleMission, &_toggleLeaders, &_toggleChat}) {
    if (*toggle) (*toggle)->interactable(on);
  }
}

// Opens the page. What the controller already holds is drawn at once, then the party is loaded and
// drawn again. The toggles are locked during the load so that a tab change cannot cross the
// answer.
void CaptainPartyPage::GoHere() {
  if (!_controller) return;
  if (Party() != nullptr) FillPage();
  SetTogglesInteractable(false);
  LoopLockIsLoading = true;
  engine::Handle<CaptainPartyPage> self(this);
  _controller->LoadParty(
      [self] {
        // The flag is static, so it is cleared before the page is tested: a page that has gone
        // must not leave it raised.
        LoopLockIsLoading = false;
        if (!self) return;
        // The user went on to the plain party page, which is loading: its own
        // answer draws it.
        auto* navigator = Navigation::PageNavigatorManager::Instance();
        if (navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::Party &&
            PartyPage::LoopLockIsLoading) {
          return;
        }
        self->SetTogglesInteractable(true);
        // The load ends on the team tab whichever tab was on before. OnTeamToggle is also called
        // directly below, so the tab is drawn even if the toggle was already on and has no change
        // to report.
        if (self->_toggleTeam && !self->_toggleTeam->isOn()) {
          self->_toggleTeam->isOn(true);
        }
        self->FillPage();
        self->OnTeamToggle(true);
      },
      [self] {
        // A failed reload gives the tabs back; the page keeps what it shows.
        LoopLockIsLoading = false;
        if (self) self->SetTogglesInteractable(true);
      });
}

// Moves to this page if another one is selected, then picks the view. The view without a party
// needs both an empty name and an invites list; any other record is drawn as a party.
void CaptainPartyPage::FillPage() {
  const auto* party = Party();
  if (party == nullptr) return;
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  if (navigator != nullptr && navigator->SelectedPage() != NavigationPageTypes::PartyCaptains) {
    navigator->GotoPage(NavigationPageTypes::PartyCaptains);
  }
  if (party->Name.empty() && party->Invites) {
    FillNotInParty();
  } else {
    FillInPartyInner(false);
  }
}

// Leaves neither main view on show, so a fill or a change of page has to follow: AcceptInvite
// calls FillPage next, and ExcludeFromParty goes to the home page.
void CaptainPartyPage::Clear() {
  SetActive(_blockInParty, false);
  SetActive(_blockNotInParty, false);
  SetActive(_blockInvites, false);
  SetActive(_blockSettings, false);
  if (_inpInvitesBtn) _inpInvitesBtn->gameObject().SetActive(false);
  SetActive(_blockInpTeam, false);
  SetActive(_blockInpWeek, false);
  SetActive(_blockInpChat, false);
  SetActive(_blockInpMission, true);
}

// Also empties the name field, so a redraw discards whatever was typed there.
void CaptainPartyPage::FillNotInParty() {
  SetActive(_blockInParty, false);
  SetActive(_blockInvites, false);
  SetActive(_blockSettings, false);
  SetActive(_blockNotInParty, true);
  if (_nipNewPartyName) _nipNewPartyName->text(std::string());
  // True marks the rows as invites received; FillPartyInvites passes false for those the party
  // sent.
  FillInviteList(_nipInvitesContent.Get(), _nipNoInvites.Get(), true);
  SetNotifRegularka();
}

// With keepTab the tab whose toggle is on is drawn again. Without it the team tab comes up: drawn
// directly if its toggle is already on, since setting it again would change nothing, and otherwise
// through the toggle's listener.
void CaptainPartyPage::FillInPartyInner(bool keepTab) {
  const auto* party = Party();
  if (party == nullptr) return;
  SetActive(_blockNotInParty, false);
  SetActive(_blockInParty, true);
  SetActive(_blockInvites, false);
  SetActive(_blockSettings, false);
  if (_tournamentLoc) {
    _tournamentLoc->text(LocaleManager::Instance().GetText(
        party->WeekMode == PartyWeekModes::CapRegularka ? LocTabCaps : LocTabMissions));
  }
  SetNotifActive();
  if (keepTab) {
    if (On(_toggleTeam)) {
      OnTeamToggle(true);
    } else if (On(_toggleMission)) {
      OnMissionToggle(true);
    } else if (On(_toggleLeaders)) {
      OnLeadersToggle(true);
    } else if (On(_toggleChat)) {
      OnChatToggle(true);
    }
  } else if (On(_toggleTeam)) {
    OnTeamToggle(true);
  } else if (_toggleTeam) {
    _toggleTeam->isOn(true);
  }
  if (_inpCurrency) _inpCurrency->SetText(Material());
  // The party name is other players' text.
  if (_inpPartyName) _inpPartyName->text(engine::EscapeRichText(party->Name));
  const int members = party->Members ? static_cast<int>(party->Members->size()) : 0;
  if (_inpPartyCount) _inpPartyCount->text(engine::TextFormat::Format(MembersFormat, members).text);
  if (_inpInvitesBtn) _inpInvitesBtn->gameObject().SetActive(IsLeader());
  SetNotifRegularka();
}

// Each tab is compared with the given block, so at most one stays visible, and a null block hides
// them all. The match popup belongs to the mission tab and closes on any tab change.
void CaptainPartyPage::ShowTab(engine::GameObject* block, bool weekTimer) {
  for (const auto* tab : {&_blockInpTeam, &_blockInpMission, &_blockInpWeek, &_blockInpChat}) {
    if (*tab) (*tab)->SetActive(tab->Get() == block);
  }
  SetActive(_weekTimerBlock, weekTimer);
  SetActive(_matchPopup, false);
}

void CaptainPartyPage::OnTeamToggle(bool on) {
  if (!on) return;
  ShowTab(_blockInpTeam.Get(), false);
  FillTeam();
}

void CaptainPartyPage::OnMissionToggle(bool on) {
  if (!on) return;
  ShowTab(_blockInpMission.Get(), true);
  FillMissions();
}

// The block is shown at once, but the tables are filled only when the answer arrives. FillLeaders
// then checks the toggle again, as the user may have moved to another tab.
void CaptainPartyPage::OnLeadersToggle(bool on) {
  if (!on || !_controller) return;
  ShowTab(_blockInpWeek.Get(), false);
  engine::Handle<CaptainPartyPage> self(this);
  _controller->LoadPartyLeaders([self] {
    if (self) self->FillLeaders();
  });
}

// The page does not draw the messages itself: once the history is loaded it raises an event and
// leaves the drawing to the listeners.
void CaptainPartyPage::OnChatToggle(bool on) {
  if (!on) return;
  ShowTab(_blockInpChat.Get(), false);
  if (_chatController == nullptr) return;
  _chatController->LoadCapPartyChatHistory(
      [] { EventsManager::Instance().Call(EvtFillChatSilent); });
}

// Chooses what the mission tab shows. In a CapRegularka week the cup view takes over and the role
// of the day is hidden; in other weeks a set MissionId leads to the running mission and an unset
// one to the list to choose from.
void CaptainPartyPage::FillMissions() {
  const auto* party = Party();
  if (party == nullptr) return;
  if (_roleOfDay) _roleOfDay->SetInfoInline(*party);
  if (_weekLocal) _weekLocal->text(LocaleManager::Instance().GetText(LocWeekLeaders));
  const bool cup = party->WeekMode == PartyWeekModes::CapRegularka;
  if (_roleOfDay) _roleOfDay->gameObject().SetActive(!cup);
  SetActive(_regularkaView, cup);
  if (cup) {
    // The cup view's own panel takes the tab.
    SetActive(_blockNotSelected, false);
    SetActive(_blockSelected, false);
    // OnMissionToggle has just turned the timer on through ShowTab, so the cup path has to hide it
    // again.
    SetActive(_weekTimerBlock, false);
    if (_regularka) _regularka->LoadAndShow();
    return;
  }
  if (party->MissionId) {
    FillSelectedMission();
  } else {
    FillMissionsList();
  }
}

namespace {

// Makes rows from `name` under `content` until there are `count`, shows the
// first `count` and hides the rest.
template <class T>
void Rows(std::vector<engine::Handle<T>>& rows, engine::RectTransform* content, std::string_view name, std::size_t count) {
  // Rows are added but never destroyed, so later fills reuse them. With 5 rows and a count of 3,
  // nothing is made, rows 0 to 2 are shown and rows 3 and 4 are hidden.
  while (rows.size() < count && content != nullptr) {
    engine::Handle<T> made = engine::Resources::Instantiate<T>(name, &content->gameObject());
    // A failed creation ends the loop, which could otherwise run for ever. There may then be fewer
    // rows than count, which is why callers also check their index against the row list.
    if (!made) break;
    rows.push_back(made);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]) rows[i]->gameObject().SetActive(i < count);
  }
}

}  // namespace

// Expects a loaded party: FillMissions and FillSelectedMission both test it before they call this.
void CaptainPartyPage::FillMissionsList() {
  const auto* party = Party();
  SetActive(_blockNotSelected, true);
  SetActive(_blockSelected, false);
  const std::size_t count = party->AllMissions ? party->AllMissions->size() : 0;
  Rows(_notselMissionsCache, _missionsContent.Get(), MissionTemplate, count);
  for (std::size_t i = 0; i < count && i < _notselMissionsCache.size(); ++i) {
    if (_notselMissionsCache[i]) _notselMissionsCache[i]->SetDataList((*party->AllMissions)[i], party->AverageLevel);
  }
}

std::vector<CaptainPartyPage::CaptainPartyMemberDto> CaptainPartyPage::OrderedMembers(const CaptainPartyDto& party) {
  std::vector<CaptainPartyMemberDto> members;
  // The sort works on a copy, so the controller's record keeps its own order.
  if (party.Members) members = *party.Members;
  // Most goals first; equal goals by team name, compared as ordinal text.
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
    const int goalsA = Renderers::CaptainPartyMemberRenderer::Goals(a);
    const int goalsB = Renderers::CaptainPartyMemberRenderer::Goals(b);
    // Members B with 5 goals, A with 5 and C with 7 come out as C, A, B. Equal goals and equal
    // names keep the order of the record.
    if (goalsA != goalsB) return goalsA > goalsB;
    return a.TeamName < b.TeamName;
  });
  return members;
}

// Draws the running mission: its card, one row per member ordered by goals, and the totals below.
// It is called again after a match, so everything is recomputed from the current record.
void CaptainPartyPage::FillSelectedMission() {
  const auto* party = Party();
  if (party == nullptr) return;
  const Renderers::CaptainMissionRenderer::CaptainPartyMissionDto* mission = nullptr;
  if (party->MissionId && party->AllMissions) {
    for (const auto& candidate : *party->AllMissions) {
      if (candidate.Id == *party->MissionId) mission = &candidate;
    }
  }
  SetNotifActive();
  if (mission == nullptr) {
    // A running mission the party does not list: the list stays on show.
    engine::Log::Warning("CaptainPartyPage: the running mission is not among the party's missions");
    FillMissionsList();
    return;
  }
  SetActive(_blockNotSelected, false);
  SetActive(_blockSelected, true);
  // Without an end the countdown reads 0 and asks for fresh data on the back-off.
  if (_selectedMission) _selectedMission->SetDataSelected(*mission, party->MissionEnd.value_or(engine::DateTime{}));
  const std::vector<CaptainPartyMemberDto> members = OrderedMembers(*party);
  Rows(_missionMembers, _missionMembersContent.Get(), MemberTemplate, members.size());
  int total = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    // Goals are added before the row is tested, so the total includes members for whom no row
    // could be made.
    total += Renderers::CaptainPartyMemberRenderer::Goals(members[i]);
    if (i < _missionMembers.size() && _missionMembers[i]) _missionMembers[i]->SetData(members[i], this);
  }
  auto& locale = LocaleManager::Instance();
  if (_selTotalGoals) _selTotalGoals->text(locale.GetText("captain.party.totalGoals", {engine::FormatArg(total)}));
  if (_selRewardsBonus) {
    // The bonus is the mission's factor times the goals of the whole party: a factor of 2 with
    // members on 3 and 4 goals gives 14.
    _selRewardsBonus->text(
        locale.GetText("captain.party.bonusRwd", {engine::FormatArg(mission->RewardFactorPerGoal * total)}));
  }
}

// Leadership is tested before the question is asked, so other members get the alert and no
// confirmation. The mission is requested only from the yes callback, which tests the page again
// because the popup can stay open longer than the page exists.
void CaptainPartyPage::OnSelectMission(int missionId) {
  if (Party() == nullptr || !_controller) return;
  if (!IsLeader()) {
    // Only the leader takes a mission; nothing is sent.
    Controllers::PartyController::ShowAlert("party.errors.not_leader");
    return;
  }
  engine::Handle<CaptainPartyPage> self(this);
  Confirm("captain.party.confirm.takeMission", [self, missionId] {
    if (!self || !self->_controller) return;
    self->_controller->SelectMission(missionId, [self] {
      if (self) self->FillMissions();
    });
  }, false);
}

// Shows one member's matches against the bots of the running mission. Without an id it repeats for
// the last member shown, which is how OnMatchAnswer refreshes the popup after a match; if no
// member was shown yet, it does nothing.
void CaptainPartyPage::ShowMatches(std::optional<engine::Guid> userId) {
  if (!userId) userId = _lastUserId;
  if (!userId) return;
  _lastUserId = userId;
  const auto* party = Party();
  if (party == nullptr || !party->Members) return;
  const CaptainPartyMemberDto* member = nullptr;
  for (const auto& candidate : *party->Members) {
    // The user id is known to be set here, so a member without an id can never match.
    if (candidate.UserId == userId) member = &candidate;
  }
  const Renderers::CaptainMissionRenderer::CaptainPartyMissionDto* mission = nullptr;
  if (party->MissionId && party->AllMissions) {
    for (const auto& candidate : *party->AllMissions) {
      if (candidate.Id == *party->MissionId) mission = &candidate;
    }
  }
  if (member == nullptr || mission == nullptr) return;
  SetActive(_matchPopup, true);
  if (_matchName) {
    _matchName->text(LocaleManager::Instance().GetText("captain.party.matches.title",
                                                       {engine::FormatArg(engine::EscapeRichText(member->TeamName))}));
  }
  const bool isMe = GameData::IsMyUserId(*userId);
  // One row per bot the mission has.
  const std::size_t bots = mission->PowerOfBots ? mission->PowerOfBots->size() : 0;
  Rows(_matchEnemies, _matchEnemiesContent.Get(), EnemyTemplate, bots);
  for (std::size_t i = 0; i < bots && i < _matchEnemies.size(); ++i) {
    const Renderers::CapPartyEnemyRenderer::CaptainPartyResult* result = nullptr;
    if (member->Results) {
      for (const auto& candidate : *member->Results) {
        // BotId counts from 0 while the number on the row counts from 1: entry 0 of PowerOfBots is
        // paired with BotId 0 and shown as 1. A bot without a result gets a null pointer.
        if (candidate.BotId == static_cast<int>(i)) result = &candidate;
      }
    }
    if (_matchEnemies[i]) {
      _matchEnemies[i]->SetData((*mission->PowerOfBots)[i], static_cast<int>(i) + 1, result, this, isMe);
    }
  }
}

// Starts a match against one bot. Energy is refreshed first, the cost is checked against the fresh
// value, and only then does the bar start and the request go out. A set _animButton means a match
// is already running, and the tap is ignored.
void CaptainPartyPage::PlayMatch(int botId, const Renderers::AnimButton* animButton) {
  if (_animButton || animButton == nullptr || _teamController == nullptr || !_controller) return;
  // Copied because the energy answer comes later, when the caller's object may no longer exist.
  const Renderers::AnimButton button = *animButton;
  engine::Handle<CaptainPartyPage> self(this);
  _teamController->UpdateEnergy(EnergyPerMatch, [self, botId, button] {
    // The busy test is repeated here: two quick taps can both pass the first one, since
    // _animButton is set only after the energy answer.
    if (!self || self->_animButton) return;
    if (!self->_teamController->CanBuyForEnergy(EnergyPerMatch)) {
      auto* popups = Game::Popups::PopupsManager::Instance();
      if (Game::Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::NotEnoughEnergy) : nullptr) {
        popup->SetTitle("game.main.popup.title.notenoughenergy").HideButtons(true, false);
      }
      return;
    }
    self->_animButton = button;
    // Kept apart from the button because StopAnim drops _animButton, while ShowResultPopup still
    // needs the place from which the rewards fly.
    if (button._animMask) self->_flyFrom = button._animMask->WorldRect().center();
    // The bar starts before the request, so the controls are already locked while it runs and the
    // answer finds _animButton set.
    self->StartAnim(MatchSeconds, true);
    self->_controller->Play(botId, [self](std::shared_ptr<Network::Data::DataModels::Party::CaptainPartyMatchInfo> info) {
      if (self) self->OnMatchAnswer(std::move(info));
    });
  });
}

// Hides the play button, locks navigation and shrinks the mask evenly to width 0, after which
// StopAnim cleans up. With fromFull the mask first returns to its full width; without it the bar
// continues from where it stands, which OnMatchAnswer uses to close it quickly.
void CaptainPartyPage::StartAnim(float duration, bool fromFull) {
  if (!_animButton) return;
  const Renderers::AnimButton& button = *_animButton;
  if (button._playButtonGo) button._playButtonGo->SetActive(false);
  if (button._animGo) button._animGo->SetActive(true);
  engine::RectTransform* mask = button._animMask.Get();
  if (mask != nullptr && fromFull) mask->sizeDelta({MaskWidth, mask->sizeDelta().y});
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->LockControlls();
  engine::Handle<CaptainPartyPage> self(this);
  // The same flag decides whether the play button returns. A bar that runs out by itself gives it
  // back; one closed by an answer does not, because the rows are redrawn after it.
  const auto done = [self, fromFull] {
    if (self) self->StopAnim(fromFull);
  };
  // Without a mask there is nothing to shrink, so a timer of the same length makes sure that the
  // controls are unlocked.
  if (mask == nullptr) {
    engine::Timers::After(duration, done);
    return;
  }
  // The earlier shrink must end first, or two tweens would drive the same width and the older one
  // could finish the animation at its own time.
  engine::TweenManager::Instance().Kill(mask->Id());
  engine::TweenProperty<float, engine::RectTransform>(
      mask, [](engine::RectTransform& r) { return r.sizeDelta().x; },
      [](engine::RectTransform& r, const float& w) { r.sizeDelta({w, r.sizeDelta().y}); }, 0.0F, duration)
      ->SetEase(engine::Ease::Linear)
      .OnComplete(done);
}

void CaptainPartyPage::StopAnim(bool enablePlay) {
  if (!_animButton) return;
  // Copied before the reset, as its objects are still needed below. The reset lets PlayMatch
  // accept the next tap, and makes a second StopAnim return without unlocking again.
  const Renderers::AnimButton button = *_animButton;
  _animButton.reset();
  if (enablePlay && button._playButtonGo) button._playButtonGo->SetActive(true);
  if (button._animGo) button._animGo->SetActive(false);
  if (engine::RectTransform* mask = button._animMask.Get()) {
    mask->sizeDelta({MaskWidth, mask->sizeDelta().y});
    engine::TweenManager::Instance().Kill(mask->Id());
  }
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->UnLockControlls(0);
}

void CaptainPartyPage::OnMatchAnswer(std::shared_ptr<Network::Data::DataModels::Party::CaptainPartyMatchInfo> info) {
  // Without an answer the running bar is left alone: when it runs out, StopAnim gives back the
  // play button and unlocks the controls.
  if (!info) return;
  // The bar closes within a second; an answer after it ran out skips that.
  StartAnim(ButtonFillDuration, false);
  engine::Handle<CaptainPartyPage> self(this);
  // The result waits while the bar closes. The mission and the match list are redrawn first, so
  // they already hold the new result when the popup opens over them. The captured shared pointer
  // keeps info alive until then.
  engine::Timers::After(ResultDelay, [self, info] {
    if (!self) return;
    self->FillSelectedMission();
    self->ShowMatches(std::nullopt);
    self->ShowResultPopup(*info);
  });
}

void CaptainPartyPage::ShowResultPopup(const Network::Data::DataModels::Party::CaptainPartyMatchInfo& info) {
  auto* popups = Game::Popups::PopupsManager::Instance();
  Game::Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::MatchWinLoosePopup, true, true) : nullptr;
  if (popup == nullptr) return;
  struct Holder {
    std::string_view name;
    bool on;
  };
  // Goals 3 and GoalsPassed 2 read "3 : 2", and with IsBullites "3 : 2Б".
  const std::string score =
      engine::TextFormat::Format("{0} : {1}{2}", info.Goals, info.GoalsPassed, std::string(info.IsBullites ? "Б" : ""))
          .text;
  auto& locale = LocaleManager::Instance();
  if (info.IsWin) {
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("battlewinner");
    popup->SetTitle(engine::TextCase::ToUpper(locale.GetText("game.main.matchcompletepopup.wintitle")), false);
    // Holders are set one by one, both on and off. The list in the other branch is not a mirror of
    // this one, as some names differ, so a change here does not carry over.
    for (const Holder& holder :
         {Holder{"FullBackWin", true}, Holder{"FullBackLoose", false}, Holder{"BackWin", true},
          Holder{"BackLoose", false}, Holder{"Bullites1", false}, Holder{"Bullites2", false},
          Holder{"Bullites3", false}, Holder{"WinMatchIcon", false}, Holder{"WinRatingIcon", true},
          Holder{"LoseMatchIcon", false}, Holder{"LoseRatingIcon", true}, Holder{"Rays", false},
          Holder{"Rating1", false}}) {
      popup->SetHolderVisibility(holder.name, holder.on);
    }
    popup->SetWinText(score, false);
    if (auto* effects = VisualEffectsManager::Instance()) {
      VisualEffectsManager::RewardData reward;
      // A win without a stated Exp flies a reward of 0. Rewards fly only in this branch; a loss
      // just shows its score.
      reward.CaptainExp = info.Exp.value_or(0);
      effects->FlyRewards(_flyFrom, reward, true);
    }
  } else {
    popup->SetTitle(engine::TextCase::ToUpper(locale.GetText("game.main.matchcompletepopup.loosetitle")), false);
    for (const Holder& holder :
         {Holder{"PenaltyBox", true}, Holder{"FullBackWin", false}, Holder{"FullBackLoose", true},
          Holder{"BackWin", false}, Holder{"BackLoose", true}, Holder{"Bullites1G", false},
          Holder{"Bullites2G", false}, Holder{"Bullites3G", false}, Holder{"WinMatchIcon", false},
          Holder{"WinRatingIcon", true}, Holder{"LoseMatchIcon", false}, Holder{"LoseRatingIcon", true},
          Holder{"Rays", false}, Holder{"Rating2", false}}) {
      popup->SetHolderVisibility(holder.name, holder.on);
    }
    popup->SetLoseText(score, false);
  }
}

// Runs when the leaders' answer arrives, so it gives up if the user has left the tab in the
// meantime.
void CaptainPartyPage::FillLeaders() {
  if (!On(_toggleLeaders)) return;
  const auto* party = Party();
  if (party == nullptr) return;
  if (_weekLocal) {
    _weekLocal->text(LocaleManager::Instance().GetText(
        party->WeekMode == PartyWeekModes::CapRegularka ? LocWeekCup : LocWeekLeaders));
  }
  // Party() returns a record only through the controller, so a party that is not null proves the
  // controller is set.
  if (_controller->Leaderboard) FillWeekLeaders();
}

// Expects a loaded leaderboard, which FillLeaders has tested. The countdowns are written at once
// instead of waiting for the next second.
void CaptainPartyPage::FillWeekLeaders() {
  SetActive(_weekLeaders, true);
  OnSecondsTick();
  // Raised only around the two refreshes, so the row callbacks they trigger play the appearance,
  // while rows drawn at other times do not.
  _animateLeaders = true;
  const auto& board = *_controller->Leaderboard;
  const int parties = board.Parties ? static_cast<int>(board.Parties->size()) : 0;
  const int captains = board.Captains ? static_cast<int>(board.Captains->size()) : 0;
  if (_weekLeadersTable) {
    _weekLeadersTable->RowCount(parties);
    _weekLeadersTable->Refresh();
  }
  if (_weekLeadersCaptainsTable) {
    _weekLeadersCaptainsTable->RowCount(captains);
    _weekLeadersCaptainsTable->Refresh();
  }
  // Depends on the captains alone; the parties table has no such mark here.
  SetActive(_weekLeadersCaptainsEmpty, captains == 0);
  _animateLeaders = false;
}

// Shows the invites the party has sent, in place of the party view. Free places are MaxMembers
// minus the current members, and invites still open do not reduce them: with a limit of 5, three
// members and two invites, the label says 2.
void CaptainPartyPage::FillPartyInvites() {
  const auto* party = Party();
  if (party == nullptr) return;
  SetActive(_blockInParty, false);
  SetActive(_blockInvites, true);
  const int members = party->Members ? static_cast<int>(party->Members->size()) : 0;
  const int sent = party->Invites ? static_cast<int>(party->Invites->size()) : 0;
  auto& locale = LocaleManager::Instance();
  if (_inpInvitesParticipantsCount) {
    _inpInvitesParticipantsCount->text(locale.GetText("party.invites.participantsCount",
                                                      {engine::FormatArg(members), engine::FormatArg(MaxMembers)}));
  }
  if (_inpInvitesFree) {
    _inpInvitesFree->text(locale.GetText("leagues.invites.freeCount", {engine::FormatArg(MaxMembers - members)}));
  }
  if (_inpInvitesSent) _inpInvitesSent->text(locale.GetText("leagues.invites.sentCount", {engine::FormatArg(sent)}));
  FillInviteList(_inpInvitesContent.Get(), _inpNoInvites.Get(), false);
}

// Deletes the old rows and makes new ones, unlike Rows, which reuses them. Only rows that were
// really made are counted, so the empty mark also shows when there is no party, no list object or
// no row could be created.
void CaptainPartyPage::FillInviteList(engine::RectTransform* list, engine::GameObject* empty, bool incoming) {
  int shown = 0;
  const auto* party = Party();
  if (list != nullptr && party != nullptr) {
    ExtensionMethods::ClearChilds(list->gameObject());
    if (party->Invites) {
      const engine::Template row{std::string(InviteItemRenderer::TemplateName)};
      for (const auto& invite : *party->Invites) {
        engine::Handle<engine::GameObject> made = engine::Instantiate(row, &list->gameObject());
        if (!made) continue;
        if (auto* renderer = made->GetComponent<InviteItemRenderer>()) renderer->SetPartyInvite(invite, incoming);
        ++shown;
      }
    }
  }
  if (empty != nullptr) empty->SetActive(shown == 0);
}

// The main mark goes off even if the user has left the page by the time of the answer. The chat
// reload and the redraw are for the visible page only, and end on the team tab of the new party.
void CaptainPartyPage::AcceptInvite(engine::Guid inviteId) {
  if (!_controller) return;
  engine::Handle<CaptainPartyPage> self(this);
  _controller->AcceptInvite(inviteId, [self] {
    if (!self) return;
    self->SetMainNotif(false);
    if (!self->Shown()) return;
    if (self->_chatController != nullptr) {
      self->_chatController->LoadCapPartyChatHistory(
          [] { EventsManager::Instance().Call(EvtFillChat); });
    }
    self->Clear();
    if (self->_toggleTeam) self->_toggleTeam->isOn(true);
    self->FillPage();
    self->OnTeamToggle(true);
  });
}

// Withdraws an invite. With byStaff false it goes out at once; with true the user is asked first
// and the same cancel function runs on yes.
void CaptainPartyPage::DeclineInvite(engine::Guid inviteId, bool byStaff) {
  if (!_controller) return;
  engine::Handle<CaptainPartyPage> self(this);
  const auto cancel = [self, inviteId] {
    if (!self || !self->_controller) return;
    self->_controller->CancelInvite(inviteId, [self] {
      if (!self) return;
      const auto* party = self->Party();
      // Recomputed from the invites that remain, so the mark stays on while others are waiting.
      self->SetMainNotif(party != nullptr && party->Invites && !party->Invites->empty());
      // FillPage would hide the invites block, so an open list is filled again in place.
      if (Showing(self->_blockInvites)) {
        self->FillPartyInvites();
      } else {
        self->FillPage();
      }
    });
  };
  if (!byStaff) {
    cancel();
    return;
  }
  Confirm("leagues.popups.cancelInvite", cancel, true);
}

// On success the page moves straight to the view of the new party and ends on the team tab. The
// callback covers success only, so nothing here is redrawn while the request is pending.
void CaptainPartyPage::CreateParty() {
  if (!_controller || !_nipNewPartyName) return;
  engine::Handle<CaptainPartyPage> self(this);
  // The name goes as typed; the request encodes it and the server checks it.
  _controller->CreateParty(_nipNewPartyName->text(), [self] {
    if (!self) return;
    SetActive(self->_blockNotInParty, false);
    self->SetMainNotif(false);
    self->FillInPartyInner(false);
    if (self->_toggleTeam) self->_toggleTeam->isOn(true);
    self->FillPage();
    self->OnTeamToggle(true);
  });
}

void CaptainPartyPage::ExcludeFromParty() {
  engine::Handle<CaptainPartyPage> self(this);
  Confirm("party.popups.confirmExit", [self] {
    if (!self || !self->_controller) return;
    self->_controller->Exit([self] {
      if (self) self->Clear();
      // Leaves for the home page even if this page has gone, since the party it showed no longer
      // applies.
      if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Home);
    });
  }, false);
}

// Fetches a party by id straight from the facade, so the controller's own party is not replaced.
// The answer uses nothing of the page and needs no handle to it.
void CaptainPartyPage::OnShowPopup(engine::Guid partyId) {
  using Assets::Scripts::Network::KVServerRequests;
  KVServerRequests::CapPartyOtherGet(
      partyId, [](KVServerRequests::Result<KVServerRequests::Ptr<CaptainPartyDto>> result) {
        // Failures show nothing.
        if (!result.IsSuccess() || !result.Data) return;
        auto* popups = Game::Popups::PopupsManager::Instance();
        Game::Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::CaptainPartyInfoPopup) : nullptr;
        if (popup != nullptr) popup->SetData(result.Data);
      });
}

void CaptainPartyPage::OnShowCupPopup(engine::Guid partyId, Participant participant) {
  using Assets::Scripts::Network::KVServerRequests;
  KVServerRequests::CapPartyOtherGet(
      partyId, [participant](KVServerRequests::Result<KVServerRequests::Ptr<CaptainPartyDto>> result) {
        if (!result.IsSuccess() || !result.Data) return;
        auto* popups = Game::Popups::PopupsManager::Instance();
        Game::Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::CaptainPartyInfoPopup) : nullptr;
        if (popup == nullptr) return;
        // The mode is switched before SetData, so the popup already has the participant when the
        // party reaches it. A popup of another type skips the switch but still gets the data.
        if (auto* info = popup->As<Game::Popups::LeagueInfoPopup>()) info->SwitchToCaptainsRegularkaMode(participant);
        popup->SetData(result.Data);
      });
}

void CaptainPartyPage::ShowMyPopup() {
  if (const auto* party = Party()) OnShowPopup(party->Id);
}

// Loads the party before redrawing, because FillMissions chooses its view by the week mode. If the
// new record still says CapRegularka, the cup view comes back.
void CaptainPartyPage::SwitchFromRegularka() {
  SetActive(_regularkaView, false);
  if (!_controller) return;
  engine::Handle<CaptainPartyPage> self(this);
  _controller->LoadParty([self] {
    if (self) self->OnMissionToggle(true);
  });
}

void CaptainPartyPage::SetMainNotif(bool on) {
  for (const auto* mark : {&_mainButtonNotifier, &_mainButtonNotifierTab, &_mainButtonNotifierTab2,
                           &_mainButtonNotifierTab3, &_mainButtonNotifierTab4}) {
    SetActive(*mark, on);
  }
}

void CaptainPartyPage::SetNotifActive() {
  const auto* party = Party();
  SetActive(_mainButtonNotifierActive, party != nullptr && party->MissionId.has_value());
}

void CaptainPartyPage::SetNotifRegularka() {
  const bool on = CupMarksOn(Party());
  for (const auto& mark : _mainButtonNotifierRegularka) SetActive(mark, on);
}

// The marks are refreshed before the visibility test, so they follow the party while another page
// is open. The visible party view then goes to the team tab. Countdown raises the same event after
// its reload, so an expired date ends here too.
void CaptainPartyPage::OnUi() {
  SetNotifActive();
  SetNotifRegularka();
  if (!Shown() || Party() == nullptr || !Showing(_blockInParty)) return;
  if (_toggleTeam && !_toggleTeam->isOn()) {
    _toggleTeam->isOn(true);
  } else {
    FillTeam();
  }
}

// Redraws whichever invites list is on show: the sent ones inside a party, the received ones
// outside it. With neither visible nothing is done, and the next fill reads the current record.
void CaptainPartyPage::OnUiInvites() {
  if (Showing(_blockInvites)) {
    FillPartyInvites();
  } else if (Showing(_blockNotInParty)) {
    const auto* party = Party();
    SetMainNotif(party != nullptr && party->Invites && !party->Invites->empty());
    if (party != nullptr) FillNotInParty();
  }
}

// The message brings no data, so a visible page loads the party again. Only the team and mission
// tabs are redrawn from it; the leaders and the chat come from loads of their own.
void CaptainPartyPage::OnCaptainPartyUpdate() {
  SetNotifActive();
  if (!Shown() || !_controller) return;
  engine::Handle<CaptainPartyPage> self(this);
  _controller->LoadParty([self] {
    if (!self) return;
    self->SetNotifActive();
    if (On(self->_toggleTeam)) {
      self->FillTeam();
    } else if (On(self->_toggleMission)) {
      self->FillMissions();
    }
  });
}

void CaptainPartyPage::OnCurrencies(
    std::shared_ptr<BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel> update) {
  // An absent figure leaves the material as it is.
  if (!update || !update->PartyMaterial || Party() == nullptr) return;
  // The figure is the new total, not a change: it is both the target of the counter and the value
  // written to the wallet.
  const int value = *update->PartyMaterial;
  if (_inpCurrency) _inpCurrency->AnimateValue(value, UI::Components::TextIconControl::kCountDuration);
  // Written to the team as well, so the wallet never goes stale.
  Material(value);
}

// Matters only to the team tab, where cup participants decide through CanSwap whether the captains
// may be moved.
void CaptainPartyPage::OnRegularkaParticipantChange(std::shared_ptr<MemberForEvent> /*member*/) {
  if (!Shown() || !On(_toggleTeam)) return;
  // Sent over the bus instead of calling CancelSwap directly, so other listeners hear it as well
  // as this page.
  EventsManager::Instance().Call(CaptainPlayerFieldCard::EvtCancelSwap);
  // Two frames on, the cup's week holds the change: swap permission may differ.
  engine::Handle<CaptainPartyPage> self(this);
  // At 0.02 seconds a frame this waits 0.04 seconds. The page and the tab are tested again, as the
  // user may have moved on by then.
  engine::Timers::After(2 * engine::Time::deltaTime(), [self] {
    if (self && self->Shown() && On(self->_toggleTeam)) self->FillTeam();
  });
}

// Fills the cards by seat: card i shows the member whose captain has PartySlot i, and an empty
// seat gets null. Swap permission is worked out once for the whole field, so all cards agree.
void CaptainPartyPage::FillTeam() {
  const auto* party = Party();
  if (party == nullptr || !party->Members) return;
  const bool canSwap = CanSwap(*party, _controller->Week.get());
  for (std::size_t i = 0; i < _players.size(); ++i) {
    if (!_players[i]) continue;
    const CaptainPartyMemberDto* cap = nullptr;
    for (const auto& member : *party->Members) {
      if (member.CaptainModel && member.CaptainModel->PartySlot == static_cast<int>(i)) {
        cap = &member;
        break;
      }
    }
    _players[i]->SetData(cap, canSwap);
    if (cap == nullptr || !cap->CaptainModel) continue;
    // The id is emptied once the effect has played, so the next redraw does not repeat it.
    if (!_justCastleId.IsEmpty() && cap->CaptainModel->Id == _justCastleId) {
      _players[i]->PlayEffect();
      _justCastleId = {};
    }
    if (!_justCastleId2.IsEmpty() && cap->CaptainModel->Id == _justCastleId2) {
      _players[i]->PlayEffect();
      _justCastleId2 = {};
    }
  }
  // A stored power of 0 means nothing was shown yet, so the first fill only sets the starting
  // value. After that a change from 1000 to 1200 triggers Green and one from 1200 to 1100 triggers
  // Red.
  if (_prevFootballPower == 0) _prevFootballPower = party->SumPower;
  if (_prevFootballPower != party->SumPower) {
    if (_footballAnimator) _footballAnimator->SetTrigger(party->SumPower > _prevFootballPower ? "Green" : "Red");
    _prevFootballPower = party->SumPower;
    if (_footballPower) {
      engine::GameObject* text = &_footballPower->gameObject();
      // Ends a punch still running on this label, so quick changes do not scale it on top of each
      // other.
      engine::TweenManager::Instance().Kill(text->Id(), true);
      engine::TweenPunchScale(text, {PowerPunch, PowerPunch, PowerPunch}, PowerPunchSeconds, 10, 1)
          ->SetDelay(PowerPunchDelay);
    }
  }
  if (_footballPower) _footballPower->text(ExtensionMethods::FormatPower(party->SumPower));
  if (_avgLvlForm) _avgLvlForm->text(std::to_string(party->AverageLevel));
}

// Collects two picks and swaps them. The first is only stored; the second sends the request. Both
// stay set until the answer, which is how a further pick knows that a request is running.
void CaptainPartyPage::OnSwapSelected(int slot) {
  if (!_swapSlotA) {
    _swapSlotA = slot;
    return;
  }
  if (!_swapSlotB) {
    _swapSlotB = slot;
    if (!_controller) return;
    const int a = *_swapSlotA;
    const int b = slot;
    engine::Handle<CaptainPartyPage> self(this);
    // Runs after a failure too: the field is redrawn from the members as they stand.
    _controller->Swap(a, b, [self, a, b] {
      if (!self) return;
      const auto* party = self->Party();
      const auto captainIn = [party](int seat) {
        if (party == nullptr || !party->Members) return engine::Guid{};
        for (const auto& member : *party->Members) {
          if (member.CaptainModel && member.CaptainModel->PartySlot == seat) return member.CaptainModel->Id;
        }
        // An empty seat yields an empty id, which FillTeam passes over.
        return engine::Guid{};
      };
      // Read after the swap, so each id is that of the captain now sitting there: for seats 1 and
      // 4, the first is whoever is in 4 and the second whoever is in 1. FillTeam plays the effect
      // on both.
      self->_justCastleId = captainIn(b);
      self->_justCastleId2 = captainIn(a);
      self->_swapSlotA.reset();
      self->_swapSlotB.reset();
      self->FillTeam();
    });
    return;
  }
  // A pick while a request runs drops the selection; the answer redraws again.
  _swapSlotA.reset();
  _swapSlotB.reset();
  FillTeam();
}

// Drops the picks and redraws the field. A request already sent is not withdrawn, and its answer
// redraws once more.
void CaptainPartyPage::CancelSwap() {
  _swapSlotA.reset();
  _swapSlotB.reset();
  FillTeam();
}

// Runs on the timer's seconds and directly from FillWeekLeaders. An end date before 2020, such as
// a default one, counts as no date: neither countdown is written and no reload is asked for.
void CaptainPartyPage::OnSecondsTick() {
  const auto* party = Party();
  if (!Shown() || party == nullptr || party->EndAt.Year() < 2020) return;
  Countdown(party->EndAt, _weekTimer.Get(), _weekBackoff);
  Countdown(party->NewRoleOfDayAt, _roleOfDayTimer.Get(), _roleBackoff);
}

// Writes the time left and, once it reaches 0, asks the server for new dates. Each countdown has
// its own back-off, so a role of the day that stays expired does not slow down the week's reloads.
void CaptainPartyPage::Countdown(const engine::DateTime& end, engine::Label* text, Views::ExpiryBackoff& backoff) {
  std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(end));
  // A date in the past and one beyond CountdownBound both read as 0, so both also count as expired
  // below.
  if (left < 0 || left >= CountdownBound) left = 0;
  if (text != nullptr) text->text(GameTimer::GetGameTimeStringLong(left));
  if (left != 0) {
    // A date in the future restarts the back-off, so the next expiry does not inherit the waiting
    // time of the last one.
    backoff.Reset();
    return;
  }
  // While the date stays out, reloads follow the back-off, one at a time.
  if (_manualUpdateSent || !_controller || backoff.Decide(GameTimer::TimeStamp()) == Views::ExpiryBackoff::Decision::None) {
    return;
  }
  // Shared by both countdowns: if the week and the role run out in the same second, one reload
  // serves both. It must be cleared on success and on failure alike, or no later reload could
  // start.
  _manualUpdateSent = true;
  engine::Handle<CaptainPartyPage> self(this);
  _controller->LoadParty(
      [self] {
        if (!self) return;
        self->_manualUpdateSent = false;
        // A week roll-over is redrawn.
        EventsManager::Instance().Call(Controllers::CaptainPartyController::UiEvent);
      },
      [self] {
        if (self) self->_manualUpdateSent = false;
      });
}

}  // namespace Tamvire::Game::Views::Pages
