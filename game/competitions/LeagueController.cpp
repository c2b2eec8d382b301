/*
 * Sends league requests and folds the answers into cached records: the league, the user's own
 * entry, the current call, the battle and its leaderboard. Typically a method sends one request;
 * on failure the first error code picks an alert, on success the caches are updated before the
 * callback runs. Membership answers mostly pass through StoreOwnLeague, which derives the user's
 * entry as a separate copy of a team in the league's list. The two battle reads are also limited
 * in rate, each by its own timestamp.
 */
#include "game/competitions/LeagueController.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "data/records/SignInResultModel.h"
#include "engine/core/Time.h"
#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "engine/text/Utf8.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using engine::WhileAlive;
using Network::Data::Enums::UserLeagueState;
using ZRTools::Localization::LocaleManager;

namespace {

template <class T>
using Result = KVServerRequests::Result<T>;
template <class T>
using Ptr = KVServerRequests::Ptr<T>;

// Treats the enum values as bit sets: true when `group` contains every bit of `state`. With a
// group of 6, a state of 2 gives 2 & 6 = 2 and passes, while a state of 8 gives 0 and does not. A
// state of 0 passes for any group.
bool InGroup(UserLeagueState state, UserLeagueState group) {
  const int value = static_cast<int>(state);
  return (value & static_cast<int>(group)) == value;
}

void GoTo(NavigationPageTypes page) {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
}

// May return null, so callers test the pointer before they fill in the alert.
Popups::IPopup* AddAlert(bool onTop) {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("LeagueController: alert not shown: no popup manager");
    return nullptr;
  }
  return manager->AddPopup(PopupType::AlertLeaguesPopup, true, true, onTop);
}

// Whole Unix seconds from an error entry; none for anything but a number.
std::optional<std::int64_t> UnixSeconds(const std::string& text) {
  // An empty text would parse as 0 with `end` on the terminator and look like a valid time, so it
  // is turned away first.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // Anything left after the digits rejects the entry: "120" ends on the terminator and is taken,
  // "120s" stops at the "s" and gives none.
  if (end == nullptr || *end != '\0') return std::nullopt;
  return static_cast<std::int64_t>(value);
}

// Before the sign-in no id is the user's.
bool IsMe(const engine::Guid& userId) {
  return GameData::UserID() != engine::Guid::Empty() && GameData::IsMyUserId(userId);
}

// Accepts a call when none was accepted within `gap` seconds of real time,
// storing the time of the accepted one. The clock is a float: a call exactly
// `gap` later may read a few microseconds short, and still counts as later.
bool AcceptRead(float& last, float gap) {
  constexpr float kClockSlack = 0.001f;
  const float now = engine::Time::realtimeSinceStartup();
  // A negative `last` skips the gap test, so the call is accepted at any clock value. With a gap
  // of 5 and a `last` of 10, a call at 14.9 is refused (4.9 is below 4.999), and one at 14.9995 is
  // accepted.
  if (last >= 0 && now - last < gap - kClockSlack) return false;
  // Refused calls leave the stored time alone, so asking repeatedly does not push the next
  // accepted call further away.
  last = now;
  return true;
}

}  // namespace

void LeagueController::UpdateFromGSResponce(const BrelloqDraskel::Data::ResultModels::SignInResultModel& data) {
  // An answer without a league entry keeps the current one. Only the user's own entry is taken
  // here; league_ is not touched.
  if (data.UserLeague) userLeague_ = data.UserLeague;
}

// ---------------------------------------------------------------- helpers

std::optional<std::string> LeagueController::CodeOf(const BaseResult& result) {
  const std::vector<std::string> codes = result.GetErrorMessages("");
  if (codes.empty()) return std::nullopt;
  // Only the first code decides what the handlers do; further codes are ignored.
  return codes.front();
}

void LeagueController::ShowAlert(std::string_view title, bool onTop, bool localizable) {
  if (auto* popup = AddAlert(onTop)) {
    popup->HideButtons(true, false).SetTitle(title, localizable).SetButtonLabels({}, kCloseButton);
  }
}

void LeagueController::ShowPenaltyAlert(std::string_view key, std::int64_t endUnixSeconds, bool onTop) {
  // The tick handler outlives this call, while the view may not, so the key is copied into an
  // owned string.
  const std::string textKey(key);
  // Rebuilds the text from the end time whenever it is called instead of counting down, so a late
  // or skipped tick cannot make the shown time drift.
  const auto text = [textKey, endUnixSeconds] {
    // Clamped so that a penalty that has already ended shows as 0 and not as a negative time.
    const std::int64_t left = std::max<std::int64_t>(GameTimer::TimeLeftSeconds(endUnixSeconds), 0);
    return LocaleManager::Instance().GetText(textKey, {engine::FormatArg(GameTimer::GetGameTimeString(left))});
  };
  Popups::IPopup* popup = AddAlert(onTop);
  if (popup == nullptr) return;
  popup->HideButtons(true, false).SetTitle(text(), false).SetButtonLabels({}, kCloseButton);
  popup->SetSecondsTickUpdate([text, endUnixSeconds](Popups::IPopup& shown) {
    if (GameTimer::TimeLeftSeconds(endUnixSeconds) < 1) {
      // The handler returns right after the removal because `shown` may no longer be valid;
      // setting its title then could touch a destroyed popup.
      if (auto* manager = Popups::PopupsManager::Instance()) manager->RemovePopup(&shown);
      return;
    }
    shown.SetTitle(text(), false);
  });
}

void LeagueController::ShowNotAvailableAlert(std::string_view key, bool onTop) {
  Popups::IPopup* popup = AddAlert(onTop);
  if (popup == nullptr) return;
  const std::string title =
      LocaleManager::Instance().GetText(key, {engine::FormatArg(GameData::GSConstData().LeagueBotsNeed())});
  // Both buttons stay visible here, unlike in the other alerts, since the first one needs a
  // callback that leads to another page.
  popup->HideButtons(false, false)
      .SetTitle(title, false)
      .SetButtonLabels(kToOlymp, kCloseButton)
      .SetCallbacks([] { GoTo(NavigationPageTypes::NewOlymp); });
}

// Adds the prefix at most once: with "AB", "Team" becomes "[AB] Team", and "[AB] Team" comes back
// unchanged. Only this very prefix is recognized, so "[CD] Team" becomes "[AB] [CD] Team".
std::string LeagueController::WithPrefix(const std::string& name, const std::string& prefix) {
  const std::string start = "[" + prefix + "] ";
  if (name.rfind(start, 0) == 0) return name;
  return start + name;
}

// Undoes WithPrefix for the same prefix: with "AB", "[AB] Team" gives "Team". A name without that
// exact start, brackets and space included, is returned whole.
std::string LeagueController::WithoutPrefix(const std::string& name, const std::string& prefix) {
  const std::string start = "[" + prefix + "] ";
  if (name.rfind(start, 0) != 0) return name;
  return name.substr(start.size());
}

// Takes over the league and looks up the user's own entry in it. A null league, a missing team
// list or a list without the user clears userLeague_, so an entry from an earlier league does not
// survive beside the new one.
void LeagueController::StoreOwnLeague(std::shared_ptr<LeagueDto> league) {
  league_ = std::move(league);
  std::shared_ptr<::UserLeagueDto> own;
  if (league_ && league_->Teams) {
    for (const ::UserLeagueDto& team : *league_->Teams) {
      if (IsMe(team.UserId)) {
        // A copy, not a pointer into Teams. It stays valid when the list changes, but an edit to
        // one does not reach the other, so a method that changes a team's values has to choose
        // which of the two to update.
        own = std::make_shared<::UserLeagueDto>(team);
        break;
      }
    }
  }
  userLeague_ = std::move(own);
}

// ---------------------------------------------------------------- membership

void LeagueController::GetLeague(Callback callback, Callback failed) {
  KVServerRequests::LeagueGet(WhileAlive(*this, [this, callback = std::move(callback),
                                               failed = std::move(failed)](Result<Ptr<LeagueDto>> result) {
    if (!result.IsSuccess()) {
      // "user_not_found" and any other code show nothing.
      if (failed) failed();
      return;
    }
    const auto& league = result.Data;
    // One team alone is not enough, because a real league can have a single member; the empty name
    // tells the two cases apart. The size test also guarantees that front() has an element to
    // return.
    if (league && league->Teams && league->Teams->size() == 1 && league->Name.empty()) {
      // The server's way of saying "in no league": the one team is the user.
      league_.reset();
      userLeague_ = std::make_shared<::UserLeagueDto>(league->Teams->front());
    } else {
      StoreOwnLeague(league);
    }
    if (callback) callback();
  }));
}

void LeagueController::GetLeagueInfo(const engine::Guid& leagueId,
                                     std::function<void(std::shared_ptr<LeagueDto>)> callback) {
  // The handler uses no member of this class and so is not wrapped in WhileAlive. The callback can
  // run after this controller is gone and must not depend on it.
  KVServerRequests::LeagueGetInfo(leagueId, [callback = std::move(callback)](Result<Ptr<LeagueDto>> result) {
    if (!result.IsSuccess()) return;  // "league_not_found" shows nothing
    // Data is passed on as it came, null included, and none of the cached records change.
    if (callback) callback(result.Data);
  });
}

void LeagueController::CreateLeague(const std::string& name, const std::string& prefix, Callback callback) {
  // Counts UTF-16 units, not bytes: a Cyrillic letter takes two bytes in UTF-8 but counts as one,
  // while an emoji outside the basic plane counts as two. A name that is too short never reaches
  // the server.
  if (engine::Utf8::Utf16Length(name) < kMinNameLength) {
    ShowAlert(kTooShortName, false);
    return;
  }
  Network::Data::QueryModels::CreateLeagueRequest request;
  request.Name = name;
  request.Prefix = prefix;
  KVServerRequests::LeagueCreate(
      request, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<LeagueDto>> result) {
        if (!result.IsSuccess()) {
          const auto code = CodeOf(result);
          // Without a code there is neither an alert nor a callback, so the caller cannot rely on
          // hearing about a failure.
          if (!code) return;
          if (*code == "user_not_found" || *code == "not_available") ShowAlert(kNetworkError, false);
          else if (*code == "invalid_data") ShowAlert("leagues.popups.invalidData", false);
          else if (*code == "league_exist") ShowAlert("leagues.popups.exists", false);
          else if (*code == "not_enough_money") ShowAlert("game.main.popup.title.notenoughgold", false);
          return;
        }
        StoreOwnLeague(result.Data);
        if (callback) callback();
      }));
}

// Turns a refused invite into an alert. Some codes bring details under a further key of the same
// answer, which is why the whole result is passed along with the code; a code not listed here
// shows nothing.
void LeagueController::OnInviteError(const BaseResult& result, const std::string& code) {
  if (code == "user_not_found") {
    ShowAlert(kNetworkError);
  } else if (code == "not_available") {
    ShowNotAvailableAlert("leagues.popups.notAvailable2", true);
  } else if (code == "you_not_staff") {
    ShowAlert("leagues.popups.invite.notStaff");
  } else if (code == "exit_penalty") {
    // The end of the penalty arrives as text under its own key. A missing entry and one that is
    // not a whole number are treated alike: a warning in the log and the general network alert,
    // since there is no time to count down to.
    const std::vector<std::string> penalty = result.GetErrorMessages("penalty");
    const auto end = penalty.empty() ? std::nullopt : UnixSeconds(penalty.front());
    if (!end) {
      engine::Log::Warning("LeagueController: an exit penalty answer without a usable \"penalty\" entry");
      ShowAlert(kNetworkError);
      return;
    }
    ShowPenaltyAlert("leagues.popups.invite.exitPenalty", *end, true);
  } else if (code == "already_in_league") {
    const std::vector<std::string> league = result.GetErrorMessages("league");
    // Without a "league" entry the name in the text is left blank, and the alert is still shown.
    const std::string title = LocaleManager::Instance().GetText(
        "leagues.popups.invite.alreadyInLeague", {engine::FormatArg(league.empty() ? std::string() : league.front())});
    // The title is finished text with a league name in it, so it is passed as not localizable and
    // is not looked up as a key.
    ShowAlert(title, false, false);
  } else if (code == "limit_seats") {
    ShowAlert("leagues.popups.limitSeats");
  }
}

void LeagueController::InviteUser(const engine::Guid& invitedUserId, Callback callback) {
  KVServerRequests::LeagueInviteUser(
      invitedUserId, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<LeagueInviteDto>> result) {
        if (!result.IsSuccess()) {
          if (const auto code = CodeOf(result)) OnInviteError(result, *code);
          return;
        }
        if (callback) callback();
      }));
}

void LeagueController::AcceptInvite(const engine::Guid& inviteId, Callback callback) {
  KVServerRequests::LeagueAcceptInvite(
      inviteId, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<LeagueDto>> result) {
        if (!result.IsSuccess()) {
          const auto code = CodeOf(result);
          if (code && (*code == "user_not_found" || *code == "wrong_id")) ShowAlert(kNetworkError);
          return;
        }
        StoreOwnLeague(result.Data);
        if (callback) callback();
      }));
}

void LeagueController::DeclineInvite(const engine::Guid& inviteId, Callback callback) {
  KVServerRequests::LeagueCancelInvite(
      inviteId, WhileAlive(*this, [this, inviteId, callback = std::move(callback)](Result<bool> result) {
        if (!result.IsSuccess()) {
          const auto code = CodeOf(result);
          if (!code) return;
          if (*code == "user_not_found" || *code == "wrong_id") ShowAlert(kNetworkError);
          else if (*code == "you_not_staff") ShowAlert("leagues.popups.invite.notStaff2");
          return;
        }
        // The answer carries only a bool, so the invite is taken out of the cached list here. An
        // absent list or an unknown id changes nothing.
        const auto drop = [&inviteId](Network::Data::SharedList<LeagueInviteDto>& invites) {
          if (!invites) return;
          const auto found = std::find_if(invites->begin(), invites->end(),
                                          [&inviteId](const LeagueInviteDto& invite) { return invite.Id == inviteId; });
          if (found != invites->end()) invites->erase(found);
        };
        // Invites are kept in two places: in the league's record for a member, in the user's own
        // entry for someone outside a league. With no own entry neither list is touched.
        const bool member = userLeague_ && InGroup(userLeague_->State, UserLeagueState::InLeague);
        if (member) {
          if (league_) drop(league_->Invites);
        } else if (userLeague_) {
          drop(userLeague_->Invites);
        }
        if (callback) callback();
      }));
}

void LeagueController::ExcludeFromLeague(const engine::Guid& userId, Callback callback) {
  KVServerRequests::LeagueExclude(
      userId, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<LeagueDto>> result) {
        if (!result.IsSuccess()) {
          const auto code = CodeOf(result);
          if (!code) return;
          if (*code == "user_not_found") ShowAlert(kNetworkError);
          else if (*code == "you_not_staff") ShowAlert("leagues.popups.invite.notStaff3");
          else if (*code == "no_assistant") ShowAlert("game.popups.league.noDuputy");
          return;
        }
        if (result.Data && result.Data->IsDeleted) {
          // Bypasses StoreOwnLeague: the deleted league is kept as it came and userLeague_ is left
          // as it was. The page change is requested before the callback runs.
          league_ = result.Data;
          GoTo(NavigationPageTypes::Home);
        } else {
          StoreOwnLeague(result.Data);
        }
        if (callback) callback();
      }));
}

void LeagueController::SetAssistant(const engine::Guid& userId, Callback callback) {
  KVServerRequests::LeagueSetAssistant(
      userId, WhileAlive(*this, [this, userId, callback = std::move(callback)](Result<bool> result) {
        if (!result.IsSuccess()) {
          const auto code = CodeOf(result);
          if (!code) return;
          if (*code == "user_not_found" || *code == "wrong_role") ShowAlert(kNetworkError);
          else if (*code == "you_not_staff") ShowAlert("leagues.popups.invite.notStaff4");
          return;
        }
        if (league_ && league_->Teams) {
          auto& teams = *league_->Teams;
          // The demotion has to come before the promotion. In the opposite order this search could
          // find the team just promoted and demote it again. As it stands, choosing the current
          // assistant once more leaves that team an assistant.
          const auto current = std::find_if(teams.begin(), teams.end(), [](const ::UserLeagueDto& team) {
            return team.State == UserLeagueState::Assistant;
          });
          if (current != teams.end()) current->State = UserLeagueState::Participant;
          const auto chosen = std::find_if(teams.begin(), teams.end(),
                                           [&userId](const ::UserLeagueDto& team) { return team.UserId == userId; });
          // An id that is not in the list promotes nobody, though the former assistant has been
          // demoted by then.
          if (chosen != teams.end()) chosen->State = UserLeagueState::Assistant;
        }
        if (callback) callback();
      }));
}

// ---------------------------------------------------------------- league calls

void LeagueController::GetCallMode(AttackCallback callback) {
  KVServerRequests::LeagueCallsGet(
      WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<LeagueCallDto>> result) {
        // A failure and an empty success both report false and keep the previous call record.
        if (!result.IsSuccess() || !result.Data) {
          if (result.IsSuccess()) engine::Log::Warning("LeagueController: the league call answer is empty");
          if (callback) callback(false);
          return;
        }
        leagueCall_ = result.Data;
        // Works on the new record before the callback, so the callback sees the record with this
        // step done.
        leagueCall_->FetchTop();
        if (callback) callback(true);
      }));
}

void LeagueController::BuyTokens(int count, Callback callback) {
  KVServerRequests::BuyCallTokensAsync(
      count, WhileAlive(*this, [this, callback = std::move(callback)](Result<std::optional<int>> result) {
        // Data is an optional number, so a balance of 0 still counts as present and is stored;
        // only a missing value is dropped.
        if (!result.IsSuccess() || !result.Data) return;
        if (leagueCall_ && leagueCall_->TeamsTop) {
          for (::UserLeagueDto& team : *leagueCall_->TeamsTop) {
            if (IsMe(team.UserId)) {
              // The answer is the resulting balance, not the amount bought, so it is assigned and
              // not added: an answer of 7 leaves 7 tokens whatever was there before.
              team.CallTokens = *result.Data;
              break;
            }
          }
        }
        if (callback) callback();
      }));
}

void LeagueController::Attack(const engine::Guid& enemyId, AttackCallback callback) {
  KVServerRequests::LeagueCallsAttackTeam(
      enemyId, WhileAlive(*this, [callback = std::move(callback)](Result<Ptr<LeagueCallDto>> result) {
        if (result.IsSuccess()) {
          // The answer's record is not stored, so leagueCall_ stays as it was before the attack;
          // GetCallMode is what replaces it.
          if (callback) callback(true);
          return;
        }
        const auto code = CodeOf(result);
        if (!code) return;
        if (*code == "no_call" || *code == "user_not_found") {
          ShowAlert(kNetworkError);
          return;
        }
        // The only failure that reaches the callback, and it does so before the alert goes up.
        // Other failures are shown to the user at most.
        if (*code == "is_busy" && callback) callback(false);
        // The server's code becomes part of the text key: "is_busy" gives
        // "league.call.errors.is_busy". A new code therefore needs a matching text entry.
        ShowAlert("league.call.errors." + *code);
      }));
}

void LeagueController::GetCallHistory(std::function<void(History)> callback) {
  KVServerRequests::LeagueCallsGetHistory(
      WhileAlive(*this, [this, callback = std::move(callback)](Result<History> result) {
        if (!result.IsSuccess()) {
          // Null stands for a failure here, but a success may carry null as well, so the callback
          // has to handle null without reading a cause into it.
          if (callback) callback(nullptr);
          return;
        }
        // Cleared only on success, so a failed load leaves the flag as it was.
        NeedUpdateMatchHistory = false;
        if (callback) callback(result.Data);
      }));
}

// ---------------------------------------------------------------- league battle

void LeagueController::OnBattleError(const BaseResult& result, bool tokens) {
  // Shared by the battle requests. `tokens` is true only for the bot attack, so a lack of tokens
  // is reported there and passed over silently for the reads.
  const auto code = CodeOf(result);
  if (!code) return;
  if (*code == "user_not_found") ShowAlert(kNetworkError);
  else if (tokens && *code == "not_enough_tokens") ShowAlert(kNotEnoughTokens);
}

::UserLeagueDto* LeagueController::Member(const engine::Guid& userId) {
  if (!league_ || !league_->Teams) return nullptr;
  for (::UserLeagueDto& team : *league_->Teams) {
    // The pointer leads into the league's own vector. Use it at once and do not keep it, since a
    // new league or a change to the list can leave it dangling.
    if (team.UserId == userId) return &team;
  }
  return nullptr;
}

bool LeagueController::GetBattle(Callback callback) {
  // The time is stored when the request is sent, so a request that later fails uses up the gap
  // too. False means that nothing was sent and the callback will not run; true promises only the
  // sending.
  if (!AcceptRead(lastBattleRead_, kBattleReadGap)) return false;
  KVServerRequests::LeagueGetBattle(
      WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<LeagueBattleDto>> result) {
        if (!result.IsSuccess()) {
          OnBattleError(result, false);
          return;
        }
        if (!result.Data) {
          engine::Log::Warning("LeagueController: the league battle answer is empty");
          return;
        }
        battle_ = result.Data;
        if (battle_->TeamsGoals) {
          for (const auto& entry : *battle_->TeamsGoals) {
            // Goals are moved to the matching teams of league_, and entries without a match are
            // skipped. The league has to be loaded beforehand for them to land anywhere.
            if (::UserLeagueDto* member = Member(entry.UserId)) member->Goals = entry.Goals;
          }
          // Emptied once the goals are handed over, which leaves the team list as the one place to
          // read them from.
          battle_->TeamsGoals->clear();
        }
        if (callback) callback();
      }));
  return true;
}

bool LeagueController::GetBattleLeaderboard(Callback callback) {
  // Has a timestamp of its own, so a battle read does not hold back a leaderboard read made right
  // after it.
  if (!AcceptRead(lastLeaderboardRead_, kBattleReadGap)) return false;
  KVServerRequests::LeagueGetBattleLeaderboard(
      WhileAlive(*this, [this, callback = std::move(callback)](Result<Leaderboard> result) {
        if (!result.IsSuccess()) {
          OnBattleError(result, false);
          return;
        }
        // A success without data becomes an empty list, so after any successful answer readers
        // find a list and not null.
        leaderboard_ = result.Data ? result.Data : std::make_shared<std::vector<::LeagueLookUpDto>>();
        if (callback) callback();
      }));
  return true;
}

void LeagueController::AttackBot(std::function<void(std::shared_ptr<LeagueBattleMatchInfoDto>)> callback) {
  KVServerRequests::LeagueBattleAttack(
      WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<LeagueBattleMatchInfoDto>> result) {
        if (!result.IsSuccess()) {
          OnBattleError(result, true);
          return;
        }
        const auto& info = result.Data;
        if (!info) {
          engine::Log::Warning("LeagueController: the bot attack answer is empty");
          return;
        }
        // Only these three values are refreshed and the rest of the battle record is kept. With no
        // battle loaded they are not cached, but the callback still gets them in `info`.
        if (battle_) {
          battle_->Bot = info->BotDto;
          battle_->LastBotPassed = info->LastBotPassed;
          battle_->GoalsCurrent = info->TotalGoalsCurrentSelf;
        }
        if (userLeague_) {
          // The user appears in two separate records: the goals go to the entry in the league's
          // list, the next token time to userLeague_.
          if (::UserLeagueDto* member = Member(userLeague_->UserId)) member->Goals = info->TotalGoalsSelf;
          userLeague_->NextTokenTime = info->NextTokenTime;
        }
        if (callback) callback(info);
      }));
}

void LeagueController::GetUserInfo(Callback callback) {
  KVServerRequests::LeagueBattleGetUserInfo(
      WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<::UserLeagueDto>> result) {
        if (!result.IsSuccess()) {
          OnBattleError(result, false);
          return;
        }
        if (!result.Data) {
          engine::Log::Warning("LeagueController: the league user answer is empty");
          return;
        }
        // Copies four values instead of replacing the record, so fields such as State, Invites and
        // AcademySkills survive. With no own entry loaded the answer is dropped, yet the callback
        // still runs.
        if (userLeague_) {
          userLeague_->Currency(result.Data->Currency());
          userLeague_->Goals = result.Data->Goals;
          userLeague_->Tokens = result.Data->Tokens;
          userLeague_->NextTokenTime = result.Data->NextTokenTime;
        }
        if (callback) callback();
      }));
}

// ---------------------------------------------------------------- academy

void LeagueController::UpgradeAcademySkill(const UpgradeAcademySkillRequest& request,
                                           std::function<void(std::shared_ptr<AcademySkillDto>)> callback) {
  KVServerRequests::LeagueUpgradeAcademySkill(
      request, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<AcademySkillDto>> result) {
        if (!result.IsSuccess()) {
          const auto code = CodeOf(result);
          if (!code) return;
          if (*code == "user_not_found") ShowAlert(kNetworkError);
          else if (*code == "max_upgrade") ShowAlert(kMaxAcademyLevel);
          else if (*code == "not_enough_currency") ShowAlert(kNotEnoughCurrency);
          return;
        }
        const auto& skill = result.Data;
        if (!skill) {
          engine::Log::Warning("LeagueController: the academy upgrade answer is empty");
          return;
        }
        if (userLeague_) {
          auto& skills = userLeague_->AcademySkills;
          // The list can be absent before the first skill is stored, so it is created on demand.
          if (!skills) skills = std::make_shared<std::vector<AcademySkillDto>>();
          const auto found = std::find_if(skills->begin(), skills->end(), [&skill](const AcademySkillDto& entry) {
            // Role and skill together identify an entry; comparing the skill alone could overwrite
            // the same skill of another role.
            return entry.Role == skill->Role && entry.Skill == skill->Skill;
          });
          // A known pair is updated in place and a new one appended, so repeated upgrades do not
          // add duplicates.
          if (found != skills->end()) found->Parse(*skill);
          else skills->push_back(*skill);
        }
        // The callback gets the answer's own record, not the cached entry, so changing it does not
        // alter the cache.
        if (callback) callback(skill);
      }));
}

}  // namespace Tamvire::Game::Controllers
