/*
 * Turns the club's and the player's own league records into button states, and updates those
 * states from the server's answers. FillLeague is the redraw: the invite and exclusion answers
 * first edit the shared _record, then call it, and it ends in FillLeagueCall. A refused attack
 * skips the redraw and switches two views directly. Callbacks hold a Handle instead of a bare this
 * and test it first, because the card may be gone by the time an answer arrives.
 */
#include "matches/attack/AttackTeamPopup.h"

#include <algorithm>

#include "game/competitions/LeagueController.h"
#include "engine/core/GameObject.h"
#include "matches/attack/AttackLeagueBlock.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

// The league steps of the other-team card: the league block, the league-call
// attack, and the invite and exclusion of the club.
namespace Tamvire::Game::Popups {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;
using State = AttackLeagueBlock::State;

void Show(engine::GameObject* object, bool visible) { GameTimer::SetActiveIfNeed(object, visible); }

// For components only, since it goes through gameObject(). Handles to a GameObject are passed as
// Get() to the pointer overload above.
template <class T>
void Show(const engine::Handle<T>& component, bool visible) {
  if (component) GameTimer::SetActiveIfNeed(&component->gameObject(), visible);
}

void ClosePopups(std::initializer_list<PopupType> types) {
  PopupsManager* popups = PopupsManager::Instance();
  if (popups == nullptr) return;
  for (PopupType type : types) popups->RemovePopup(type);
}

}  // namespace

void AttackTeamPopup::FillLeague() {
  if (!_record) return;
  const ::UserLeagueDto* enemy = _record->UserLeague.get();
  const AttackLeagueBlock block = AttackLeagueBlock::For(enemy, OwnLeague());
  Show(_leagueInvite, block.inviteVisible);
  // An empty key leaves the label's previous text in place.
  if (_leagueInviteText && !block.inviteKey.empty()) {
    _leagueInviteText->text(ZRTools::Localization::LocaleManager::Instance().GetText(block.inviteKey));
  }
  if (_leagueInvite) _leagueInvite->interactable(block.inviteClickable);
  // excludeVisible is optional. Without a value the button keeps the visibility it had, so a
  // caller that needs it hidden must do that itself, as ConfirmLeagueExclusion does.
  if (block.excludeVisible) Show(_leagueExclude, *block.excludeVisible);
  FillLeagueCall();
}

void AttackTeamPopup::FillLeagueCall() {
  const ::UserLeagueDto* enemy = _record->UserLeague.get();
  // The enemy record is dereferenced below only after InLeague has accepted it, so keep this test
  // ahead of the rating and busy reads.
  const bool inCall = AttackLeagueBlock::InLeague(enemy) && _record->InCallsWar;
  Show(_callBlock.Get(), inCall);
  if (!inCall) return;
  if (_callRating) _callRating->text(std::to_string(enemy->CallRating));
  ShowAttackArea(_callAttack.Get(), _callBusy.Get(), _callWaiting.Get(), _record->NeedTimer, enemy->IsCallBusy);
}

void AttackTeamPopup::Attack() {
  // PressAllowed comes last, so a press that fails the earlier checks never reaches the guard.
  if (!_record || _leagues == nullptr || !PressAllowed()) return;
  engine::Handle<AttackTeamPopup> self(this);
  _leagues->Attack(_record->Id, [self](bool success) {
    AttackTeamPopup* card = self.Get();
    if (card == nullptr) return;
    if (success) {
      if (PopupsManager* popups = PopupsManager::Instance()) popups->RemovePopup(card);
      ClosePopups({PopupType::LeagueInfoPopup, PopupType::LeagueRatingInfoPopup});
      return;
    }
    // The record is not changed here, so the next FillLeagueCall chooses between button and busy
    // mark from IsCallBusy again.
    Show(card->_callAttack, false);
    Show(card->_callBusy.Get(), true);
  });
  Requests::GetTimestamp();
}

void AttackTeamPopup::OnInviteClicked() {
  if (!_record || _leagues == nullptr) return;
  const ::UserLeagueDto* enemy = _record->UserLeague.get();
  // A club already in a league is dropped before the press guard is asked.
  if (enemy != nullptr && AttackLeagueBlock::Has(enemy->State, State::InLeague)) return;
  if (!PressAllowed()) return;
  engine::Handle<AttackTeamPopup> self(this);
  _leagues->InviteUser(_record->Id, [self] {
    AttackTeamPopup* card = self.Get();
    if (card == nullptr || card->_leagues == nullptr) return;
    // The invite's callback carries no data, so the player's own league is loaded again and the
    // new invite is looked up there by the club's id. Copying it into the club's record lets
    // FillLeague draw from up-to-date data. If no entry matches, the card stays as it was.
    card->_leagues->GetLeague([self] {
      AttackTeamPopup* again = self.Get();
      if (again == nullptr || again->_leagues == nullptr || !again->_record) return;
      ::UserLeagueDto* club = again->_record->UserLeague.get();
      const auto& league = again->_leagues->League();
      if (club == nullptr || !league || !league->Invites) return;
      const auto& sent = *league->Invites;
      const auto invite = std::find_if(sent.begin(), sent.end(),
                                       [&](const auto& entry) { return entry.UserId == again->_record->Id; });
      if (invite == sent.end()) return;
      if (!club->Invites) club->Invites = std::make_shared<std::vector<Network::Data::DataModels::LeagueInviteDto>>();
      club->Invites->push_back(*invite);
      again->FillLeague();
    });
  });
}

void AttackTeamPopup::OnExcludeClicked() {
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* confirm = popups != nullptr ? popups->AddPopup(PopupType::LeaguesConfirmPopup, true, true, true) : nullptr;
  if (confirm == nullptr) return;
  engine::Handle<AttackTeamPopup> self(this);
  confirm->SetTitle(ConfirmExcludeLeagueKey).HideButtons(false, false).SetCallbacks([self] {
    if (self) self->ConfirmLeagueExclusion();
  });
}

void AttackTeamPopup::ConfirmLeagueExclusion() {
  ClosePopups({PopupType::LeagueInfoPopup, PopupType::LeagueRatingInfoPopup});
  if (!_record || _leagues == nullptr) return;
  engine::Handle<AttackTeamPopup> self(this);
  // Only a successful answer calls back, so a refused exclusion leaves the
  // club's membership as it was.
  _leagues->ExcludeFromLeague(_record->Id, [self] {
    AttackTeamPopup* card = self.Get();
    if (card == nullptr || !card->_record) return;
    if (::UserLeagueDto* club = card->_record->UserLeague.get()) {
      // Assigned, not combined, so earlier state flags are dropped. The end time is worked out
      // locally: with a LeaguePenalty of 24 and a time of 10:00 UTC, it is 10:00 UTC the next day.
      club->State = State::ExitPenalty;
      club->ExitPenaltyEnd = GameTimer::GetUtcDateTime().AddHours(GameData::GSConstData().LeaguePenalty());
    }
    // The redraw must come before the hiding, because it may set the exclude button's visibility
    // itself.
    card->FillLeague();
    Show(card->_leagueExclude, false);
  });
}

}  // namespace Tamvire::Game::Popups
