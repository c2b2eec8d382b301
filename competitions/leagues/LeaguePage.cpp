/*
 * Runs the league page by turning the league controller's records into visible blocks, rows and
 * labels, and by sending the user's choices back to that controller. Requests follow one path: a
 * handler calls the controller, and the answer's callback refills the affected block from the
 * records then held. Awake looks up the controllers and connects buttons, toggles, application
 * events and hub messages, and OnDestroy takes the event and hub subscriptions back. FillPage
 * chooses between the blocks by the user's league state, so the private fills rely on its null
 * check of the controller. Joining, leaving and exclusion also rewrite the club's name and switch
 * the academy effect.
 */
#include "competitions/leagues/LeaguePage.h"

#include <algorithm>
#include <utility>

#include "competitions/leagues/InviteItemRenderer.h"
#include "competitions/leagues/LeagueCallsView.h"
#include "competitions/leagues/LeagueInfoPopup.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/core/Resources.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/ui/RichText.h"
#include "game/competitions/LeagueController.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Controllers::LeagueController;
using Renderers::InviteItemRenderer;
using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;
using State = Network::Data::Enums::UserLeagueState;

// Tests that every bit of the state lies inside the group's mask. A state of 2 is in a group of 6
// because 2 & 6 is 2, while a state of 8 is not because 8 & 6 is 0. A state whose value is 0 would
// pass for any group.
bool InGroup(State state, State group) {
  const int value = static_cast<int>(state);
  return (value & static_cast<int>(group)) == value;
}

// Scene handles may be unset, so Show and Write skip an empty one and a scene lacking some element
// still works.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

Navigation::IPageNavigator* Navigator() { return Navigation::PageNavigatorManager::Instance(); }

}  // namespace

// ---------------------------------------------------------------- life cycle

void LeaguePage::Awake() {
  _instance = engine::Handle<LeaguePage>(this);
  // Without a game root the three controller pointers stay null, which is why the methods below
  // test them before use.
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _controller = root->GetController<LeagueController>();
    _teamController = root->GetController<Controllers::TeamController>();
    _epsController = root->GetController<Controllers::EPSController>();
  }
  // At this point the help text gets no format arguments; OnShow calls the hook again with them
  // once the user record is held.
  if (helpButton_ && _helpButton) helpButton_(*_helpButton, BattleHelpTitleKey, BattleHelpTextKey, {});
  if (_nilCreateLeague) _nilCreateLeague->onClick().AddListener([this] { CreateLeague(); });
  if (_ilgInvitesBtn) _ilgInvitesBtn->onClick().AddListener([this] { FillLeagueInvites(); });
  if (_ilgSettingsBtn) _ilgSettingsBtn->onClick().AddListener([this] { FillSettings(); });
  if (_ilgLeagueNameBtn) _ilgLeagueNameBtn->onClick().AddListener([this] { ShowSelfLeague(); });
  if (_settingsAssignBtn) _settingsAssignBtn->onClick().AddListener([this] { OnAssignAssistant(); });
  if (_settingsExitBtn) _settingsExitBtn->onClick().AddListener([this] { OnExitClicked(); });
  // Each toggle listener hears both directions, and the handlers return at once on false, so a tab
  // change is carried out only by the toggle that turned on.
  if (_toggleChat) _toggleChat->onValueChanged().AddListener([this](bool on) { OnChatSelected(on); });
  if (_toggleBattle) _toggleBattle->onValueChanged().AddListener([this](bool on) { OnBattleSelected(on); });
  if (_toggleAcademy) _toggleAcademy->onValueChanged().AddListener([this](bool on) { OnAcademySelected(on); });
  if (_toggleCalls) _toggleCalls->onValueChanged().AddListener([this](bool on) { OnCallsSelected(on); });
  WireAcademy();
  WireBattle();
  if (_blockIlgCalls) {
    if (auto* calls = _blockIlgCalls->GetComponent<LeagueCallsView>()) calls->InitMessages();
  }

  // Each subscription made from here on has to be matched by a removal with the same object and
  // method in OnDestroy, or the sender would keep calling a destroyed page.
  EventsManager& events = EventsManager::Instance();
  events.Add(AcceptInvitationToLeagueEvt, this, &LeaguePage::AcceptInvite);
  events.Add(DeclineInvitationToLeagueEvt, this, &LeaguePage::DeclineInvite);
  events.Add(ShowLeaguePopupEvt, this, &LeaguePage::ShowLeaguePopup);
  events.Add(ShowLeagueRatingPopupEvt, this, &LeaguePage::ShowLeagueRatingPopup);

  WSChat& hub = WSChat::Instance();
  hub.LeagueNewInvite.Add(engine::MakeDelegate(this, &LeaguePage::OnNewInviteMessage));
  hub.LeagueCancelInvite.Add(engine::MakeDelegate(this, &LeaguePage::OnCancelInvite));
  hub.LeagueExcluded.Add(engine::MakeDelegate(this, &LeaguePage::OnExcludedMessage));
  hub.OnUpdateCurrenciesReceived.Add(engine::MakeDelegate(this, &LeaguePage::OnCurrencies));

  // The page component sits on the same game object, and its OnShow is what starts the league read
  // through GoHere.
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &LeaguePage::OnShow));
  }
}

void LeaguePage::OnDestroy() {
  EventsManager& events = EventsManager::Instance();
  events.Remove(AcceptInvitationToLeagueEvt, this, &LeaguePage::AcceptInvite);
  events.Remove(DeclineInvitationToLeagueEvt, this, &LeaguePage::DeclineInvite);
  events.Remove(ShowLeaguePopupEvt, this, &LeaguePage::ShowLeaguePopup);
  events.Remove(ShowLeagueRatingPopupEvt, this, &LeaguePage::ShowLeagueRatingPopup);
  events.Remove(EvolveSkillEvt, this, &LeaguePage::OnEvolveSkillClicked);
  UnwireBattle();
  WSChat& hub = WSChat::Instance();
  hub.LeagueNewInvite.Remove(engine::MakeDelegate(this, &LeaguePage::OnNewInviteMessage));
  hub.LeagueCancelInvite.Remove(engine::MakeDelegate(this, &LeaguePage::OnCancelInvite));
  hub.LeagueExcluded.Remove(engine::MakeDelegate(this, &LeaguePage::OnExcludedMessage));
  hub.OnUpdateCurrenciesReceived.Remove(engine::MakeDelegate(this, &LeaguePage::OnCurrencies));
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Remove(engine::MakeDelegate(this, &LeaguePage::OnShow));
  }
  // The shared instance is cleared only if it still refers to this object, so a page that woke
  // later and took the place over stays registered.
  if (_instance.Get() == this) _instance = {};
}

std::vector<std::string> LeaguePage::BattleHelpArgs() {
  const auto& constants = GameData::GSConstData();
  return {engine::TextFormat::ToString(static_cast<double>(constants.LeagueBattleTokensRestoreTime()), "F0"),
          std::to_string(constants.LeagueBattleMaxTokens())};
}

// The flag is set only when the user record is already held. If the page is first shown before
// that, the mark and the help arguments are left for a later showing, while GoHere runs each time.
void LeaguePage::OnShow() {
  if (!_shownOnce && _controller != nullptr && _controller->UserLeague()) {
    _shownOnce = true;
    UpdateInviteMark();
    if (helpButton_ && _helpButton) helpButton_(*_helpButton, BattleHelpTitleKey, BattleHelpTextKey, BattleHelpArgs());
  }
  GoHere();
}

// ---------------------------------------------------------------- helpers

bool LeaguePage::PageShown() const {
  Navigation::IPageNavigator* navigator = Navigator();
  return navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::Leagues;
}

// Lets the hub handlers rebuild the invitation list only while it is on screen; otherwise the
// changed record is enough, because the next fill reads it.
bool LeaguePage::NotInLeagueShown() const {
  return PageShown() && _blockNotInLeague && _blockNotInLeague->activeSelf();
}

// The comparison keeps a fill that runs while the page is already selected from navigating to it
// again.
void LeaguePage::GotoLeagues() {
  Navigation::IPageNavigator* navigator = Navigator();
  if (navigator != nullptr && navigator->SelectedPage() != NavigationPageTypes::Leagues) {
    navigator->GotoPage(NavigationPageTypes::Leagues);
  }
}

void LeaguePage::SetTabsInteractable(bool value) {
  for (const auto* toggle : {&_toggleChat, &_toggleBattle, &_toggleAcademy, &_toggleCalls}) {
    if (*toggle) (*toggle)->interactable(value);
  }
}

// The mark needs both a state in the NotInLeague group and a non-empty invitation list. A missing
// user record or list hides it.
void LeaguePage::UpdateInviteMark() {
  if (!_mainButtonNotifier || _controller == nullptr) return;
  const auto& user = _controller->UserLeague();
  const bool shown = user && InGroup(user->State, State::NotInLeague) && user->Invites && !user->Invites->empty();
  _mainButtonNotifier->SetActive(shown);
}

// Changes only the team data held here and then calls the refresh hook; no request is sent.
// Without team data neither happens.
void LeaguePage::RenameClub(const std::string& name) {
  if (_teamController == nullptr || _teamController->TeamData() == nullptr) return;
  _teamController->TeamData()->TeamInfo().Name(name);
  if (teamNameChanged_) teamNameChanged_();
}

void LeaguePage::ClearRows(engine::RectTransform* content) {
  if (content == nullptr) return;
  engine::GameObject& parent = content->gameObject();
  // Going from the last child to the first keeps the remaining indices valid even if a child
  // leaves the parent during the loop.
  for (int i = parent.childCount() - 1; i >= 0; --i) {
    if (engine::GameObject* child = parent.GetChild(i)) {
      // Hiding the row first takes it off the screen at once, whenever the destruction itself
      // takes effect.
      child->SetActive(false);
      engine::Destroy(child);
    }
  }
}

// ---------------------------------------------------------------- operations

void LeaguePage::GoHere() {
  if (_controller == nullptr) return;
  // The records already held are drawn first so the page has content while the read runs. With
  // either one missing, the page stays as it was until the answer.
  if (_controller->League() && _controller->UserLeague()) FillPage();
  SetTabsInteractable(false);
  // The callbacks capture a handle instead of relying on this, because the answer may come after
  // the page is destroyed; the handle then tests false and the callback returns. The other
  // requests here follow the same pattern.
  engine::Handle<LeaguePage> self(this);
  _controller->GetLeague(
      [self] {
        if (!self) return;
        self->SetTabsInteractable(true);
        // The way back from a call match turns the calls tab on while this
        // read is under way; its answer keeps that tab instead of putting
        // the battle over it.
        const bool keepCalls = self->_toggleCalls && self->_toggleCalls->isOn();
        // The calls toggle has to be read before this fill, because for a member the fill goes
        // through FillInLeague, which turns the battle toggle on.
        self->FillPage();
        if (keepCalls) {
          self->_toggleCalls->isOn(true);
        } else {
          // Called directly rather than through the toggle, which the fill may already have turned
          // on, so that the battle is read after this answer whatever the toggle does.
          self->OnBattleSelected(true);
        }
      },
      // A failed read gives the tabs back; the page keeps what it showed.
      [self] {
        if (self) self->SetTabsInteractable(true);
      });
}

void LeaguePage::GoCalls(std::function<void()> callback) {
  if (_controller == nullptr) return;
  engine::Handle<LeaguePage> self(this);
  // One closure serves both paths: it runs immediately when both records are held, otherwise as
  // the answer to the read. If the page is gone by then, the caller's callback is not run either.
  auto show = [self, callback = std::move(callback)] {
    if (!self) return;
    self->FillPage();
    // Must follow FillPage, which would otherwise put the battle tab back on for a member.
    if (self->_toggleCalls) self->_toggleCalls->isOn(true);
    if (callback) callback();
  };
  if (_controller->League() && _controller->UserLeague()) {
    show();
    return;
  }
  _controller->GetLeague(std::move(show));
}

void LeaguePage::ShowSelfLeague() {
  if (_controller == nullptr || !_controller->League()) return;
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::LeagueInfoPopup, true, true, true) : nullptr;
  if (popup != nullptr) popup->SetData(_controller->League());
}

void LeaguePage::ShowLeaguePopup(engine::Guid leagueId) {
  if (_controller == nullptr) return;
  // This callback captures nothing from the page, so the popup can still open if the page has been
  // destroyed in the meantime.
  _controller->GetLeagueInfo(leagueId, [](std::shared_ptr<Network::Data::DataModels::LeagueDto> league) {
    Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
    Popups::IPopup* popup =
        popups != nullptr ? popups->AddPopup(PopupType::LeagueInfoPopup, true, true, true) : nullptr;
    if (popup != nullptr) popup->SetData(std::move(league));
  });
}

void LeaguePage::ShowLeagueRatingPopup(engine::Guid leagueId) {
  if (_controller == nullptr) return;
  _controller->GetLeagueInfo(leagueId, [](std::shared_ptr<Network::Data::DataModels::LeagueDto> league) {
    Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
    Popups::IPopup* popup =
        popups != nullptr ? popups->AddPopup(PopupType::LeagueRatingInfoPopup, true, true, true) : nullptr;
    if (popup == nullptr) return;
    // Rating mode has to be set before SetData, since the mode decides how the members are ranked
    // and drawn. If the popup is of another class, it still receives the league.
    if (auto* info = dynamic_cast<Popups::LeagueInfoPopup*>(popup)) info->SwitchToRatingMode();
    popup->SetData(std::move(league));
  });
}

// Reads the prefix from the league the controller holds, so it belongs in the success callback of
// joining or creating. With no league held the name stays unchanged.
void LeaguePage::AfterJoining() {
  if (_controller == nullptr) return;
  if (const auto& league = _controller->League()) {
    if (_teamController != nullptr && _teamController->TeamData() != nullptr) {
      RenameClub(LeagueController::WithPrefix(_teamController->TeamData()->TeamInfo().Name(), league->Prefix));
    }
  }
}

void LeaguePage::AcceptInvite(engine::Guid inviteId) {
  if (_controller == nullptr) return;
  engine::Handle<LeaguePage> self(this);
  _controller->AcceptInvite(inviteId, [self] {
    if (!self) return;
    self->AfterJoining();
    // Membership ends the need for the invitation mark, so it is hidden directly without looking
    // at the list that may remain.
    Show(self->_mainButtonNotifier, false);
    self->FillPage();
    if (self->_epsController != nullptr) {
      self->_epsController->EnableAcademyEffect();
      self->_epsController->UpdatePlayersInTeam();
    }
  });
}

// Serves both sides of an invitation. The invited club's refusal is sent at once, while a staff
// member withdrawing a sent invitation must confirm first; both then run the same closure.
void LeaguePage::DeclineInvite(engine::Guid inviteId, bool byStaff) {
  if (_controller == nullptr) return;
  engine::Handle<LeaguePage> self(this);
  auto decline = [self, inviteId] {
    if (!self || self->_controller == nullptr) return;
    self->_controller->DeclineInvite(inviteId, [self] {
      if (!self) return;
      // Chooses the refresh by what is visible when the answer arrives: the staff's list is
      // refilled in place, since FillPage would close it.
      if (self->_blockInvites && self->_blockInvites->activeSelf()) self->FillLeagueInvites();
      else self->FillPage();
    });
  };
  if (!byStaff) {
    decline();
    return;
  }
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* confirm =
      popups != nullptr ? popups->AddPopup(PopupType::LeaguesConfirmPopup, true, true, true) : nullptr;
  if (confirm == nullptr) return;
  confirm->SetTitle(CancelInviteKey).HideButtons(false, false).SetCallbacks(decline);
}

void LeaguePage::CreateLeague() {
  if (_controller == nullptr) return;
  // The texts are passed on as typed, and a missing input field yields an empty string.
  const std::string name = _nilNewLeagueName ? _nilNewLeagueName->text() : std::string();
  const std::string prefix = _nilNewLeaguePrefix ? _nilNewLeaguePrefix->text() : std::string();
  engine::Handle<LeaguePage> self(this);
  _controller->CreateLeague(name, prefix, [self] {
    if (!self) return;
    // Swaps the two blocks directly instead of running FillPage, so the state switch and its
    // navigation are not involved.
    Show(self->_blockNotInLeague, false);
    self->FillInLeague();
    self->AfterJoining();
    if (self->_epsController != nullptr) {
      self->_epsController->EnableAcademyEffect();
      self->_epsController->UpdatePlayersInTeam();
    }
  });
}

void LeaguePage::OnExitClicked() {
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* confirm =
      popups != nullptr ? popups->AddPopup(PopupType::LeaguesConfirmPopup, true, true, false) : nullptr;
  if (confirm == nullptr) return;
  engine::Handle<LeaguePage> self(this);
  // Nothing is sent until the popup is confirmed, and the handle covers the page being destroyed
  // while the popup is open.
  confirm->SetTitle(ConfirmExitKey).HideButtons(false, false).SetCallbacks([self] {
    if (self) self->ConfirmExit();
  });
}

void LeaguePage::ConfirmExit() {
  if (_controller == nullptr || !_controller->UserLeague()) return;
  // The prefix is copied before the request because the league record may no longer be held when
  // the answer comes, and it is still needed to strip the club's name.
  const std::string prefix = _controller->League() ? _controller->League()->Prefix : std::string();
  engine::Handle<LeaguePage> self(this);
  // Leaving uses the same controller call as excluding a member, given the user's own id.
  _controller->ExcludeFromLeague(_controller->UserLeague()->UserId, [self, prefix] {
    if (!self) return;
    // The answer may arrive after the user has moved to another page, so the return to Home
    // happens only if this page is still selected.
    if (self->PageShown()) {
      if (Navigation::IPageNavigator* navigator = Navigator()) navigator->GotoPage(NavigationPageTypes::Home);
    }
    if (self->_teamController != nullptr && self->_teamController->TeamData() != nullptr) {
      self->RenameClub(LeagueController::WithoutPrefix(self->_teamController->TeamData()->TeamInfo().Name(), prefix));
    }
    if (self->_epsController != nullptr) {
      self->_epsController->DisableAcademyEffect();
      self->_epsController->UpdatePlayersInTeam();
    }
  });
}

// ---------------------------------------------------------------- filling

void LeaguePage::Clear() {
  Show(_blockNotInLeague, false);
  Show(_blockInLeague, false);
  Show(_blockInvites, false);
  Show(_blockSettings, false);
  if (_ilgInvitesBtn) _ilgInvitesBtn->gameObject().SetActive(false);
  Show(_blockIlgBattle, true);
  Show(_blockIlgChat, false);
  Show(_blockIlgAcademy, false);
  Show(_blockIlgCalls, false);
  Show(_shadowFull, true);
  Show(_shadowPart, false);
}

void LeaguePage::FillPage() {
  Clear();
  if (_controller == nullptr) return;
  const auto& user = _controller->UserLeague();
  if (!user) return;
  switch (user->State) {
    case State::NotAvailable:
      LeagueController::ShowNotAvailableAlert(NotAvailableKey, false);
      break;
    case State::ExitPenalty:
      // An absent penalty end is passed to the alert as 0.
      LeagueController::ShowPenaltyAlert(
          ExitPenaltyKey, user->ExitPenaltyEnd ? GameTimer::ToUnixTimeStamp(*user->ExitPenaltyEnd) : 0, false);
      break;
    case State::Available:
      GotoLeagues();
      FillNotInLeague();
      break;
    case State::Participant:
    case State::Assistant:
    case State::Captain:
      GotoLeagues();
      FillInLeague();
      break;
    // Any other state leaves the cleared page without an alert or navigation.
    default:
      break;
  }
}

// Uses the controller without a check, so callers must have made it. It also empties both input
// fields, so a refill discards what was typed.
void LeaguePage::FillNotInLeague() {
  Show(_blockNotInLeague, true);
  if (_nilNewLeagueName) _nilNewLeagueName->text("");
  if (_nilNewLeaguePrefix) _nilNewLeaguePrefix->text("");
  ClearRows(_nilInvitesContent.Get());
  const auto& user = _controller->UserLeague();
  std::size_t count = 0;
  if (user && user->Invites && _nilInvitesContent) {
    for (const LeagueInviteDto& invite : *user->Invites) {
      auto row = engine::Resources::Instantiate<InviteItemRenderer>(InviteItemRenderer::TemplateName,
                                                                    &_nilInvitesContent->gameObject());
      if (row) row->SetLeagueInvite(invite, true);
      // Counts invitations rather than rows, so the empty-list notice stays hidden even if a row
      // could not be created.
      ++count;
    }
  }
  Write(_nilCreateLeaguePrice, std::to_string(GameData::GSConstData().LeagueCreatePrice()));
  Show(_nilNoInvites, count == 0);
}

// Expects a non-null controller, like FillNotInLeague, but copes with a missing user or league
// record by skipping the parts drawn from it.
void LeaguePage::FillInLeague() {
  Show(_blockInLeague, true);
  Show(_blockInvites, false);
  Show(_blockSettings, false);
  if (_toggleBattle) _toggleBattle->isOn(true);
  const auto& user = _controller->UserLeague();
  const auto& league = _controller->League();
  if (_ilgCurrency && user) _ilgCurrency->SetText(user->Currency());
  // Prefix and name are escaped together so that any markup characters in them appear as text.
  // Prefix ABC and name Lions give "[ABC] Lions".
  if (league) Write(_ilgLeagueName, engine::EscapeRichText("[" + league->Prefix + "] " + league->Name));
  // Clear hid this button, and it comes back only for states within the IsStaff mask.
  if (_ilgInvitesBtn) _ilgInvitesBtn->gameObject().SetActive(user && InGroup(user->State, State::IsStaff));
}

void LeaguePage::FillLeagueInvites() {
  if (_controller == nullptr) return;
  Show(_blockInLeague, false);
  Show(_blockInvites, true);
  ClearRows(_ilgInvitesContent.Get());
  const auto& league = _controller->League();
  const int members = league && league->Teams ? static_cast<int>(league->Teams->size()) : 0;
  int sent = 0;
  if (league && league->Invites && _ilgInvitesContent) {
    for (const LeagueInviteDto& invite : *league->Invites) {
      auto row = engine::Resources::Instantiate<InviteItemRenderer>(InviteItemRenderer::TemplateName,
                                                                    &_ilgInvitesContent->gameObject());
      if (row) row->SetLeagueInvite(invite, false);
      ++sent;
    }
  }
  Show(_ilgNoInvites, sent == 0);
  auto& locale = LocaleManager::Instance();
  const int maxTeams = GameData::GSConstData().LeagueMaxTeams();
  Write(_ilgInvitesParticipantsCount, locale.GetText(ParticipantsKey, {members, maxTeams}));
  // Free places are the cap minus the members; pending invitations do not reduce them. With 12
  // members, a cap of 30 and 5 invitations sent, the labels receive 12 and 30, then 18, then 5.
  Write(_ilgInvitesFree, locale.GetText(FreeKey, {maxTeams - members}));
  Write(_ilgInvitesSent, locale.GetText(SentKey, {sent}));
}

void LeaguePage::FillSettings() {
  if (_controller == nullptr) return;
  Show(_blockInLeague, false);
  Show(_blockSettings, true);
  Show(_shadowFull, true);
  Show(_shadowPart, false);
  const auto& user = _controller->UserLeague();
  Show(_blockAssignAssistant, user && user->State == State::Captain);
  Write(_tipLocalizator,
        LocaleManager::Instance().GetText("leagues.settings.tip",
                                          {std::to_string(GameData::GSConstData().LeaguePenalty())}));
  // The ids are rebuilt together with the options, because an option's position is the only link
  // between the two lists.
  _dropDownIdxs.clear();
  std::vector<engine::Dropdown::OptionData> options;
  options.push_back({LocaleManager::Instance().GetText(ChooseAssistKey), nullptr});
  // The prompt at position 0 gets an id of its own so that every later option has the same index
  // in both lists.
  _dropDownIdxs.push_back(engine::Guid::Empty());
  // Holds pointers into the league's team list to sort without copying or reordering the record.
  // They are valid only while that list is unchanged, so they must not outlive this method.
  std::vector<const ::UserLeagueDto*> others;
  const auto& league = _controller->League();
  if (league && league->Teams) {
    for (const ::UserLeagueDto& team : *league->Teams) {
      // The user is left out and so cannot be chosen as assistant.
      if (user && team.UserId == user->UserId) continue;
      others.push_back(&team);
    }
  }
  std::stable_sort(others.begin(), others.end(),
                   [](const ::UserLeagueDto* a, const ::UserLeagueDto* b) { return a->UserName < b->UserName; });
  int selected = 0;
  for (const ::UserLeagueDto* team : others) {
    // The size before the push is the index this team is about to get: for the third team the list
    // holds the prompt and two ids, so selected becomes 3. The test for 0 keeps the first
    // assistant found.
    if (team->State == State::Assistant && selected == 0) selected = static_cast<int>(_dropDownIdxs.size());
    options.push_back({engine::EscapeRichText(team->UserName), nullptr});
    _dropDownIdxs.push_back(team->UserId);
  }
  if (_settingsAssistDD) {
    _settingsAssistDD->options(std::move(options));
    // Set after the options so the index refers to the new list, and without notification so that
    // filling does not look like a choice by the user.
    _settingsAssistDD->SetValueWithoutNotify(selected);
    _settingsAssistDD->RefreshShownValue();
  }
}

void LeaguePage::OnAssignAssistant() {
  if (_controller == nullptr || !_settingsAssistDD) return;
  const int index = _settingsAssistDD->value();
  // Position 0 is the prompt, so pressing the button with it selected does nothing. The upper
  // bound keeps an index beyond the paired ids from being used.
  if (index <= 0 || index >= static_cast<int>(_dropDownIdxs.size())) return;
  engine::Handle<LeaguePage> self(this);
  _controller->SetAssistant(_dropDownIdxs[static_cast<std::size_t>(index)], [self] {
    // Refilling rebuilds the list from the controller's records, so the selection shows the
    // assistant they now name.
    if (self) self->FillSettings();
  });
}

// ---------------------------------------------------------------- tabs

void LeaguePage::OnChatSelected(bool on) {
  if (!on) return;
  Show(_blockIlgChat, true);
  Show(_blockIlgBattle, false);
  Show(_blockIlgAcademy, false);
  Show(_blockIlgCalls, false);
}

// Draws the battle twice: immediately from the records held, then again when the read answers. The
// leaderboard is requested only after the battle has arrived.
void LeaguePage::OnBattleSelected(bool on) {
  if (!on) return;
  Show(_blockIlgBattle, true);
  Show(_blockIlgChat, false);
  Show(_blockIlgAcademy, false);
  Show(_blockIlgCalls, false);
  // The flag covers just the synchronous fill between these lines, so rows animate when the tab
  // opens and not again when the answer refills them.
  _needAnimBattle = true;
  FillBattle(false);
  _needAnimBattle = false;
  if (_controller == nullptr) return;
  engine::Handle<LeaguePage> self(this);
  _controller->GetBattle([self] {
    if (!self) return;
    self->FillBattle(false);
    if (self->_controller != nullptr) {
      self->_controller->GetBattleLeaderboard([self] {
        if (self) self->FillBattleLeaderboard();
      });
    }
  });
}

// Unlike the battle tab, this one sends no request here and fills with animation from what is
// held.
void LeaguePage::OnAcademySelected(bool on) {
  if (!on) return;
  Show(_blockIlgAcademy, true);
  Show(_blockIlgChat, false);
  Show(_blockIlgBattle, false);
  Show(_blockIlgCalls, false);
  FillAcademy(true);
}

// Only switches visibility; the content belongs to the LeagueCallsView on the block, set up in
// Awake.
void LeaguePage::OnCallsSelected(bool on) {
  if (!on) return;
  Show(_blockIlgChat, false);
  Show(_blockIlgBattle, false);
  Show(_blockIlgAcademy, false);
  Show(_blockIlgCalls, true);
}

// ---------------------------------------------------------------- hub

void LeaguePage::OnNewInviteMessage(std::shared_ptr<LeagueInviteDto> invite) {
  if (!invite || _controller == nullptr) return;
  const auto& user = _controller->UserLeague();
  if (!user) return;
  // The message is merged into the controller's own user record, so later fills see it without
  // another read. The list is created when the record has none.
  if (!user->Invites) user->Invites = std::make_shared<std::vector<LeagueInviteDto>>();
  auto& invites = *user->Invites;
  const bool held = std::any_of(invites.begin(), invites.end(),
                                [&invite](const LeagueInviteDto& held) { return held.Id == invite->Id; });
  // An invitation whose id is already listed is dropped, so a repeated message adds no second row.
  if (held) return;
  invites.push_back(*invite);
  Show(_mainButtonNotifier, !invites.empty());
  if (NotInLeagueShown()) FillNotInLeague();
}

void LeaguePage::OnCancelInvite(engine::Guid inviteId) {
  if (_controller == nullptr) return;
  const auto& user = _controller->UserLeague();
  if (!user || !user->Invites) return;
  auto& invites = *user->Invites;
  const auto end = std::remove_if(invites.begin(), invites.end(),
                                  [&inviteId](const LeagueInviteDto& invite) { return invite.Id == inviteId; });
  // An unknown id changes nothing and causes no refill.
  if (end == invites.end()) return;
  invites.erase(end, invites.end());
  // The mark goes out only with the last invitation: cancelling one of two keeps it on, cancelling
  // the remaining one hides it.
  Show(_mainButtonNotifier, !invites.empty());
  if (NotInLeagueShown()) FillNotInLeague();
}

void LeaguePage::OnExcludedMessage(std::string name) {
  // The message carries the complete club name, so it is set as it stands, whereas ConfirmExit has
  // to strip the prefix itself.
  RenameClub(name);
  if (_epsController != nullptr) {
    _epsController->DisableAcademyEffect();
    _epsController->UpdatePlayersInTeam();
  }
  LeagueController::ShowAlert(ExcludedKey, true);
  Show(_mainButtonNotifier, false);
  if (PageShown()) {
    if (Navigation::IPageNavigator* navigator = Navigator()) navigator->GotoPage(NavigationPageTypes::Home);
  }
  // The controller still holds the membership the server has ended.
  if (_controller != nullptr) _controller->GetLeague({});
}

void LeaguePage::OnCurrencies(std::shared_ptr<UpdateCurrenciesInfoModel> update) {
  // A league currency of -1 leaves the held amount alone. Updates that arrive while another page
  // is selected are skipped too; the next showing reads the league again through GoHere.
  if (!update || update->LeagueCurrency == -1 || !PageShown() || _controller == nullptr) return;
  const auto& user = _controller->UserLeague();
  if (!user) return;
  // The record is updated first, and the counter then animates to the value read back from it.
  user->Currency(update->LeagueCurrency);
  if (_ilgCurrency) _ilgCurrency->AnimateValue(user->Currency(), 1.0f);
}

}  // namespace Tamvire::Game::Views::Pages
