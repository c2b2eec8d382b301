/*
 * Keeps the player's party and its week in step with the server from two sides: answers to its own
 * requests and messages pushed by the hub. An answer first goes through ShowErrors and then, on
 * success, replaces or edits the held records before the callback runs. A hub message either edits
 * the held party directly or triggers a full reload, and views learn of it through an event.
 * Initialize must come first, since it connects the hub and stores the root through which GetCard
 * reaches the card and team controllers. Both sides change the same Party, so handlers test it
 * again when they run.
 */
#include "game/party/PartyController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/events/Delegate.h"
#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using engine::WhileAlive;
using ZRTools::EventsSystem::EventsManager;

namespace {

template <class T>
using Result = KVServerRequests::Result<T>;
template <class T>
using Ptr = KVServerRequests::Ptr<T>;

void Raise(std::string_view event) { EventsManager::Instance().Call(event); }

// Two absent ids are the same member; one absent id never matches.
bool SameUser(const std::optional<engine::Guid>& a, const std::optional<engine::Guid>& b) {
  if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
  return *a == *b;
}

// Erases the matches in place and keeps the order of the rest, so other holders of the same list
// see the change. A null list is accepted and left null.
template <class List, class Pred>
void RemoveIf(List& list, Pred pred) {
  if (!list) return;
  list->erase(std::remove_if(list->begin(), list->end(), pred), list->end());
}

}  // namespace

// The hub is shared and can outlive the controller, so the handlers bound to this object are taken
// off before it goes.
PartyController::~PartyController() { Unsubscribe(); }

void PartyController::Initialize(IGameRoot* root) {
  // Stored ahead of the subscription. A second call replaces the root but does not subscribe
  // again.
  root_ = root;
  Subscribe();
}

void PartyController::SetParty(std::shared_ptr<PartyDto> party) {
  // Null means there is nothing to hand over here, whereas a successful LoadParty with no data
  // does clear the party.
  if (party) Party = std::move(party);
}

// ---------------------------------------------------------------- alerts

void PartyController::ShowAlert(std::string_view title, bool localizable) {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("PartyController: alert \"{}\" not shown: no popup manager", title);
    return;
  }
  if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, true)) {
    popup->HideButtons(true, false).SetTitle(title, localizable).SetButtonLabels({}, kCloseButton);
  }
}

// Runs on every answer, successful or not, and leaves at once when there is no code. It only
// reports: the caller still has to test for success itself. Just the first code counts, and a code
// that its operation does not list opens no alert.
void PartyController::ShowErrors(Operation operation, const Network::BaseHttpRequestResult& result) {
  const std::vector<std::string> codes = result.GetErrorMessages("");
  if (codes.empty()) return;
  const std::string& code = codes.front();
  // Checked ahead of the switch because it has the same meaning for all operations, including the
  // two loads, which have no other alert.
  if (code == "user_not_found") {
    ShowAlert(kNetworkError);
    return;
  }
  switch (operation) {
    case Operation::Create:
      if (code == "wrong_name") ShowAlert("party.errors.wrong_name");
      return;
    case Operation::TakeReward:
      if (code == "already_taken") ShowAlert("rush.popup.alreadyTaken");
      return;
    case Operation::GetCard:
      if (code == "not_enough_material") ShowAlert("party.notEnoughMaterial");
      return;
    case Operation::SelectMission:
      if (code == "mission_not_found") {
        ShowAlert(kNetworkError);
        return;
      }
      // Any other mission code is shown like those of the membership operations, as the error
      // prefix followed by the code itself.
      [[fallthrough]];
    case Operation::Exit:
    case Operation::Exclude:
    case Operation::Invite:
    case Operation::CancelInvite:
    case Operation::Accept: ShowAlert(std::string(kErrorPrefix) + code); return;
    case Operation::Load:
    case Operation::LoadWeek: return;
  }
}

// ---------------------------------------------------------------- operations

void PartyController::LoadParty(Callback callback, Callback failed) {
  KVServerRequests::PartyGet(WhileAlive(*this, [this, callback = std::move(callback),
                                             failed = std::move(failed)](Result<Ptr<PartyDto>> result) {
    // The alert is raised before the failure callback, so that callback already runs with the
    // alert requested.
    ShowErrors(Operation::Load, result);
    if (!result.IsSuccess()) {
      if (failed) failed();
      return;
    }
    // The answer is taken as it is: success without data leaves Party null, and the callback runs
    // even so. Code behind the callback has to test Party.
    Party = result.Data;
    if (callback) callback();
  }));
}

void PartyController::LoadPartyWeek(Callback callback) {
  KVServerRequests::PartyWeekGet(
      WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<PartyWeekDto>> result) {
        ShowErrors(Operation::LoadWeek, result);
        if (!result.IsSuccess()) return;
        // Replaces the whole week, including the collected marks that TakeReward sets on the held
        // rewards.
        PartyWeek = result.Data;
        if (callback) callback();
      }));
}

void PartyController::CreateParty(const std::string& partyName, Callback callback) {
  KVServerRequests::PartyCreate(
      partyName, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<PartyDto>> result) {
        ShowErrors(Operation::Create, result);
        if (!result.IsSuccess()) return;
        Party = result.Data;
        if (callback) callback();
      }));
}

void PartyController::SelectMission(int missionId, Callback callback) {
  KVServerRequests::PartySelectMission(
      missionId, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<PartyDto>> result) {
        ShowErrors(Operation::SelectMission, result);
        if (!result.IsSuccess()) return;
        Party = result.Data;
        if (callback) callback();
      }));
}

void PartyController::Exit(Callback callback) {
  KVServerRequests::PartyExit(WhileAlive(*this, [this, callback = std::move(callback)](Result<bool> result) {
    ShowErrors(Operation::Exit, result);
    // Success of the request and a true answer are both required. With false the party is kept and
    // the callback does not run.
    if (!result.IsSuccess() || !result.Data) return;
    Party.reset();
    if (callback) callback();
  }));
}

void PartyController::ExcludeMember(const engine::Guid& memberId, Callback callback) {
  KVServerRequests::PartyExclude(
      memberId, WhileAlive(*this, [this, memberId, callback = std::move(callback)](Result<bool> result) {
        ShowErrors(Operation::Exclude, result);
        if (!result.IsSuccess() || !result.Data) return;
        // A hub message may have cleared the party while the request was under way, so it is
        // tested again here.
        if (Party) {
          // The id is optional and must be tested before it is read; a member without one is never
          // removed.
          RemoveIf(Party->Members, [&memberId](const PartyMemberDto& member) {
            return member.UserId.has_value() && *member.UserId == memberId;
          });
        }
        if (callback) callback();
      }));
}

void PartyController::Invite(const engine::Guid& invitedUserId, Callback callback) {
  KVServerRequests::PartyInvite(
      invitedUserId, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<PartyInviteDto>> result) {
        ShowErrors(Operation::Invite, result);
        if (!result.IsSuccess()) return;
        // Appends only when there is a party with a list and the answer brought an invitation; the
        // callback runs in either case.
        if (Party && Party->Invites && result.Data) Party->Invites->push_back(*result.Data);
        if (callback) callback();
      }));
}

void PartyController::CancelInvite(const engine::Guid& inviteId, Callback callback) {
  KVServerRequests::PartyCancelInvite(
      inviteId, WhileAlive(*this, [this, inviteId, callback = std::move(callback)](Result<bool> result) {
        ShowErrors(Operation::CancelInvite, result);
        if (!result.IsSuccess()) return;
        // Removes by the id captured with the request, since the answer carries only a flag. An id
        // that is no longer listed changes nothing.
        if (Party) RemoveIf(Party->Invites, [&inviteId](const PartyInviteDto& invite) { return invite.Id == inviteId; });
        if (callback) callback();
      }));
}

void PartyController::AcceptInvite(const engine::Guid& inviteId, Callback callback) {
  KVServerRequests::PartyAcceptInvite(
      inviteId, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<PartyDto>> result) {
        ShowErrors(Operation::Accept, result);
        if (!result.IsSuccess()) return;
        Party = result.Data;
        if (callback) callback();
      }));
}

void PartyController::TakeReward(int rewardId, RewardCallback callback) {
  KVServerRequests::PartyTakeReward(
      rewardId,
      WhileAlive(*this, [this, rewardId, callback = std::move(callback)](Result<Ptr<PartyRushRewardTakenDto>> result) {
        ShowErrors(Operation::TakeReward, result);
        if (!result.IsSuccess()) return;
        // The week may never have been loaded, and then there is no mark to set. The loop goes by
        // reference so that the mark lands in the stored reward and the view shows it as collected
        // without another load.
        if (PartyWeek && PartyWeek->Rewards) {
          for (auto& reward : *PartyWeek->Rewards) {
            if (reward.Id == rewardId) reward.IsCollected = true;
          }
        }
        if (callback) callback(result.Data);
      }));
}

void PartyController::GetCard(CardCallback callback) {
  KVServerRequests::PartyGainCard(WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<CardDto>> result) {
    ShowErrors(Operation::GetCard, result);
    if (!result.IsSuccess()) return;
    // The new card is added to the collection held by EPSController, whose list is created on
    // first use. The same card object is shared with the callback, not copied.
    if (root_ != nullptr && result.Data) {
      if (auto* eps = root_->GetController<EPSController>()) {
        if (!eps->AllAvailableCards) eps->AllAvailableCards = std::make_shared<std::vector<std::shared_ptr<CardDto>>>();
        eps->AllAvailableCards->push_back(result.Data);
      }
    }
    // The price is taken off the local balance without asking the server for the new one: with 500
    // material and a price of 200, 300 remain. The price comes from the game constants, not from
    // the answer.
    if (root_ != nullptr) {
      auto* teams = root_->GetController<TeamController>();
      if (teams != nullptr && teams->TeamData() != nullptr) {
        auto* team = teams->TeamData();
        team->material(team->material() - GameData::GSConstData().TalentCardPrice());
      }
    }
    // The card may be null when the answer had no data, so the receiver has to test it.
    if (callback) callback(result.Data);
  }));
}

// ---------------------------------------------------------------- hub

void PartyController::Subscribe() {
  // A second subscription would run each handler twice per message, and one new invitation would
  // then be listed twice.
  if (subscribed_) return;
  WSChat& hub = WSChat::Instance();
  // Each handler added here needs its counterpart in Unsubscribe, or the hub would keep calling
  // into a destroyed controller.
  hub.OnPartyMissionStateMessage += engine::MakeDelegate(this, &PartyController::OnMissionState);
  hub.OnUpdatePartyTaskMessage += engine::MakeDelegate(this, &PartyController::OnUpdateTask);
  hub.OnPartyNewInviteMessage += engine::MakeDelegate(this, &PartyController::OnNewInvite);
  hub.OnPartyCancelInviteMessage += engine::MakeDelegate(this, &PartyController::OnCancelInvite);
  hub.OnExcludeFromPartyMessage += engine::MakeDelegate(this, &PartyController::OnExclude);
  hub.OnPartyBoostUpdateMessage += engine::MakeDelegate(this, &PartyController::OnBoostUpdate);
  subscribed_ = true;
}

void PartyController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  WSChat& hub = WSChat::Instance();
  // Removal works by building a delegate from the same object and method as the one that was
  // added, so the two lists must name the same pairs.
  hub.OnPartyMissionStateMessage -= engine::MakeDelegate(this, &PartyController::OnMissionState);
  hub.OnUpdatePartyTaskMessage -= engine::MakeDelegate(this, &PartyController::OnUpdateTask);
  hub.OnPartyNewInviteMessage -= engine::MakeDelegate(this, &PartyController::OnNewInvite);
  hub.OnPartyCancelInviteMessage -= engine::MakeDelegate(this, &PartyController::OnCancelInvite);
  hub.OnExcludeFromPartyMessage -= engine::MakeDelegate(this, &PartyController::OnExclude);
  hub.OnPartyBoostUpdateMessage -= engine::MakeDelegate(this, &PartyController::OnBoostUpdate);
}

void PartyController::ReloadAndRedraw() {
  // The event is raised from the success callback, so views redraw only after the new party is in
  // place. A failed reload keeps the old party and raises nothing.
  LoadParty([] { Raise(kUiEvent); });
}

void PartyController::OnMissionState(bool isStart) {
  // The message carries only a flag, so the details of a started mission have to be loaded. The
  // end of one needs no request: clearing the two mission fields below is enough.
  if (isStart) {
    ReloadAndRedraw();
    return;
  }
  if (!Party) return;
  Party->MissionId.reset();
  Party->MissionEnd.reset();
  Raise(kUiEvent);
}

void PartyController::OnUpdateTask(std::shared_ptr<PartyMemberDto> member) {
  if (!member) {
    engine::Log::Warning("PartyController: a task update without a member is dropped");
    return;
  }
  // Without a member list there is nothing to update, and the message is ignored until a load
  // brings one.
  if (!Party || !Party->Members) return;
  for (PartyMemberDto& held : *Party->Members) {
    // The first match is overwritten as a whole record and the search stops. The event is raised
    // only here, so an update for somebody outside the party causes no redraw.
    if (SameUser(held.UserId, member->UserId)) {
      held = *member;
      Raise(kUiEvent);
      return;
    }
  }
}

void PartyController::OnNewInvite(std::shared_ptr<PartyInviteDto> invite, bool isCaptain) {
  // Messages with the captain flag belong to the captain party, which has its own controller on
  // the same hub, so they must not touch this one.
  if (isCaptain || !Party) return;
  if (!invite) {
    engine::Log::Warning("PartyController: an invitation message without an invitation is dropped");
    return;
  }
  // A party can arrive without an invitation list, so one is made before the first entry is added.
  if (!Party->Invites) Party->Invites = std::make_shared<std::vector<PartyInviteDto>>();
  Party->Invites->push_back(*invite);
  Raise(kUiInvitesEvent);
}

void PartyController::OnCancelInvite(engine::Guid inviteId, bool isCaptain) {
  if (isCaptain || !Party) return;
  // The event follows even when no invitation had this id.
  RemoveIf(Party->Invites, [&inviteId](const PartyInviteDto& invite) { return invite.Id == inviteId; });
  Raise(kUiInvitesEvent);
}

void PartyController::OnExclude(bool isCaptain) {
  if (isCaptain) return;
  // The party is cleared before the move to the home page and before the event, so whatever reads
  // it in response finds no party.
  Party.reset();
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Home);
  Raise(kUiInvitesEvent);
}

// The message brings no values with it, so the whole party is fetched again to pick up the changed
// boost.
void PartyController::OnBoostUpdate() { ReloadAndRedraw(); }

}  // namespace Tamvire::Game::Controllers
