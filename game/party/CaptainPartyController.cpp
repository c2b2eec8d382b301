/*
 * Keeps the captain's party, its leaderboard, the captains' cup week and the cup rewards, and
 * changes them from two directions: answers to REST requests and messages from the WSChat hub.
 * Request methods usually pass the answer through Handle, which shows the fitting alert, then
 * update the shared state and finally run the caller's callback. Hub handlers change the same
 * state and raise UI events so that open views redraw. CaptainParty and Week may be null at any
 * time, so the handlers test them before use. Initialize must run before hub messages arrive, and
 * the destructor takes the subscriptions back.
 */
#include "game/party/CaptainPartyController.h"

#include <algorithm>
#include <utility>

#include "engine/events/Delegate.h"
#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using engine::WhileAlive;
using Network::Data::DataModels::Party::CaptainPartyMemberDto;
using Network::Data::DataModels::Party::CaptainPartyResult;
using Network::Data::DataModels::Party::CaptainPartySwapResult;
using Network::Data::ResultModels::Dtos::RegularCupState;
using Operation = CaptainPartyController::Operation;

namespace {

template <class T>
using Result = KVServerRequests::Result<T>;
template <class T>
using Ptr = KVServerRequests::Ptr<T>;

// Two families of text keys. The operation decides which prefix a server code gets, so the same
// code can lead to different texts.
constexpr std::string_view kPartyErrors = "party.errors.";
constexpr std::string_view kCaptainErrors = "captain.party.errors.";

// The first error text under the empty key; none when the answer holds no
// error list there. A null text reads as empty.
std::optional<std::string> CodeOf(const Network::BaseHttpRequestResult& result) {
  const std::vector<std::string> codes = result.GetErrorMessages("");
  // front() on an empty list is undefined, so this test must come first. No code is a normal
  // result: Handle then shows nothing.
  if (codes.empty()) return std::nullopt;
  return codes.front();
}

void Raise(std::string_view event) { ZRTools::EventsSystem::EventsManager::Instance().Call(event); }

// The alert of a refused request: titled with the key, the close button
// (upper case) its only button, on top.
void ShowAlert(const std::string& title) {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("CaptainPartyController: alert \"{}\" not shown: no popup manager", title);
    return;
  }
  // AddPopup may give null; then no alert is shown and the request's own handling goes on.
  if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, true)) {
    popup->HideButtons(true, false)
        .SetTitle(title)
        .SetButtonLabels({}, CaptainPartyController::kCloseButton, true);
  }
}

void ShowNotEnoughEnergy() {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("CaptainPartyController: the not-enough-energy popup not shown: no popup manager");
    return;
  }
  if (auto* popup = manager->AddPopup(PopupType::NotEnoughEnergy, true, true, false)) {
    popup->HideButtons(true, false).SetTitle("game.main.popup.title.notenoughenergy");
  }
}

// Shows what the answer's code calls for; true when the request succeeded.
bool Handle(Operation operation, const Network::BaseHttpRequestResult& result) {
  const std::optional<std::string> code = CodeOf(result);
  if (code) {
    // Must be tested before AlertTitle, which has no case for this code and would return
    // "captain.party.errors.not_enough_energy" for an ordinary alert instead of the energy popup.
    if (operation == Operation::Play && *code == "not_enough_energy") {
      // An empty title is how AlertTitle says that the code is to be passed over silently.
      ShowNotEnoughEnergy();
    } else if (const std::string title = CaptainPartyController::AlertTitle(operation, code); !title.empty()) {
      ShowAlert(title);
    }
  }
  return result.IsSuccess();
}

// A member without a user id matches nobody, so it is neither excluded nor taken for the signed-in
// user.
bool SameUser(const CaptainPartyMemberDto& member, const engine::Guid& userId) {
  return member.UserId && *member.UserId == userId;
}

bool InSlot(const CaptainPartyMemberDto& member, int slotA, int slotB) {
  // A member without a captain model or a slot counts as being in neither slot, so Swap leaves it
  // in the list.
  if (!member.CaptainModel || !member.CaptainModel->PartySlot) return false;
  const int slot = *member.CaptainModel->PartySlot;
  return slot == slotA || slot == slotB;
}

// Lets callers pass an empty callback; the request methods use it instead of testing each time.
void Run(const CaptainPartyController::Callback& callback) {
  if (callback) callback();
}

}  // namespace

// Maps an operation and a server code to the key of the alert title; an empty string means no
// alert. It reads no controller state. Codes given a literal or the network text are the special
// cases, and the prefixed return that ends several branches covers everything else, so a new
// server code there needs only a new text.
std::string CaptainPartyController::AlertTitle(Operation operation, const std::optional<std::string>& code) {
  if (!code) return {};
  const std::string& c = *code;
  // Holds a reference to the code, so it may be used only within this call. For Invite and the
  // code "x" it gives "party.errors.x".
  const auto prefixed = [&c](std::string_view prefix) { return std::string(prefix) + c; };
  switch (operation) {
    case Operation::LoadParty:
      // Other codes give no alert here; the caller of LoadParty still learns of the failure
      // through failed.
      return c == "user_not_found" ? std::string(kNetworkError) : std::string();
    case Operation::LoadPartyLeaders:
      // Every code leads to the same network text, whatever it says.
      return std::string(kNetworkError);
    case Operation::CreateParty:
      if (c == "user_not_found") return std::string(kNetworkError);
      if (c == "wrong_name") return "party.errors.wrong_name";
      if (c == "level_need") return "captain.party.errors.level_need";
      // Unlike the invitation cases, an unlisted code is dropped and not given a prefix.
      return {};
    case Operation::AcceptInvite:
    case Operation::CancelInvite:
      if (c == "user_not_found") return std::string(kNetworkError);
      return prefixed(kPartyErrors);
    case Operation::Invite:
      if (c == "user_not_found") return std::string(kNetworkError);
      if (c == "level_need") return "captain.party.errors.level_need";
      return prefixed(kPartyErrors);
    case Operation::ExcludeMember:
    case Operation::Exit:
      if (c == "user_not_found") return std::string(kNetworkError);
      // Comes from the captain texts although the default of this branch uses the party prefix;
      // without this line the key would be "party.errors.tour_participated".
      if (c == "tour_participated") return "captain.party.errors.tour_participated";
      return prefixed(kPartyErrors);
    case Operation::Swap:
      if (c == "user_not_found" || c == "not_leader") return std::string(kNetworkError);
      // Gets its own "_swap" text. SelectMission and Play would turn the same code into
      // "captain.party.errors.mission_is_run".
      if (c == "mission_is_run") return "captain.party.errors.mission_is_run_swap";
      if (c == "tour_participated") return "captain.party.errors.tour_participated";
      return prefixed(kPartyErrors);
    case Operation::SelectMission:
      if (c == "user_not_found" || c == "mission_not_found") return std::string(kNetworkError);
      return prefixed(kCaptainErrors);
    case Operation::Play:
      if (c == "user_not_found" || c == "mission_not_found" || c == "bot_is_played")
        return std::string(kNetworkError);
      return prefixed(kCaptainErrors);
    case Operation::Participate:
    case Operation::Leave:
      if (c == "cache_error" || c == "user_not_found") return std::string(kNetworkError);
      // "not_full" counts only when joining: for Participate it gives "regularka.errors.not_full",
      // for Leave it falls through to the empty title.
      if (c == "already_participant" || c == "registration_finished" || c == "max_participants" ||
          (operation == Operation::Participate && c == "not_full"))
        return "regularka.errors." + c;
      return {};
  }
  // Reached only by an operation value that no case above handles.
  return {};
}

CaptainPartyController::~CaptainPartyController() { Unsubscribe(); }

void CaptainPartyController::Initialize(IGameRoot*) {
  // A second call would add each handler again and every hub message would then be handled twice.
  if (subscribed_) return;
  WSChat& hub = WSChat::Instance();
  hub.OnPartyMissionStateMessage += engine::MakeDelegate(this, &CaptainPartyController::OnMissionState);
  hub.OnPartyNewInviteMessage += engine::MakeDelegate(this, &CaptainPartyController::OnNewInvite);
  hub.OnPartyCancelInviteMessage += engine::MakeDelegate(this, &CaptainPartyController::OnCancelInvite);
  hub.OnExcludeFromPartyMessage += engine::MakeDelegate(this, &CaptainPartyController::OnExclude);
  hub.OnPartyBoostUpdateMessage += engine::MakeDelegate(this, &CaptainPartyController::OnBoostUpdate);
  hub.OnRegularkaStartRegistrationCap += engine::MakeDelegate(this, &CaptainPartyController::OnStartRegistration);
  hub.OnRegularkaBeginOfCupsCap += engine::MakeDelegate(this, &CaptainPartyController::OnBeginOfCups);
  hub.OnRegularkaEndOfCupsCap += engine::MakeDelegate(this, &CaptainPartyController::OnEndOfCups);
  subscribed_ = true;
}

// Does nothing when not subscribed, so it may be called more than once. The list must mirror
// Initialize line for line: a handler left out here would stay registered in the hub after this
// controller is destroyed.
void CaptainPartyController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  WSChat& hub = WSChat::Instance();
  // The delegate is built anew, so removal depends on it comparing equal to the one added: same
  // object and same method.
  hub.OnPartyMissionStateMessage -= engine::MakeDelegate(this, &CaptainPartyController::OnMissionState);
  hub.OnPartyNewInviteMessage -= engine::MakeDelegate(this, &CaptainPartyController::OnNewInvite);
  hub.OnPartyCancelInviteMessage -= engine::MakeDelegate(this, &CaptainPartyController::OnCancelInvite);
  hub.OnExcludeFromPartyMessage -= engine::MakeDelegate(this, &CaptainPartyController::OnExclude);
  hub.OnPartyBoostUpdateMessage -= engine::MakeDelegate(this, &CaptainPartyController::OnBoostUpdate);
  hub.OnRegularkaStartRegistrationCap -= engine::MakeDelegate(this, &CaptainPartyController::OnStartRegistration);
  hub.OnRegularkaBeginOfCupsCap -= engine::MakeDelegate(this, &CaptainPartyController::OnBeginOfCups);
  hub.OnRegularkaEndOfCupsCap -= engine::MakeDelegate(this, &CaptainPartyController::OnEndOfCups);
}

// Single place where a whole party is swapped in. The derived power and levels are computed
// straight away, before any callback or event lets a view read them. A null party is accepted and
// means that there is none.
void CaptainPartyController::ReplaceParty(std::shared_ptr<CaptainPartyDto> party) {
  CaptainParty = std::move(party);
  if (CaptainParty) CaptainParty->CalcPowerAndLevels();
}

// Null is ignored here and the party held so far stays, whereas ReplaceParty would clear it.
void CaptainPartyController::SetParty(std::shared_ptr<CaptainPartyDto> party) {
  if (party) ReplaceParty(std::move(party));
}

// Splits one flat list into the daily part, the first kRewardsDay entries, and the weekly part,
// the next kRewardsWeek. Entries beyond both are ignored.
void CaptainPartyController::SetRewards(const RewardList& list) {
  const std::size_t size = list ? list->size() : 0;
  // Both ends are cut to the real size, so a short list gives short parts and never reads past its
  // end. If the day part were 3 and the week part 2, a list of 4 would give ends 3 and 4: three
  // daily rewards and one weekly.
  const std::size_t first = std::min(size, kRewardsDay);
  const std::size_t second = std::min(size, kRewardsDay + kRewardsWeek);
  // Both lists are replaced even when the input is null, so after this call they exist and may be
  // empty.
  Rewards = std::make_shared<std::vector<int>>();
  RewardsWeek = std::make_shared<std::vector<int>>();
  if (!list) return;
  Rewards->assign(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(first));
  RewardsWeek->assign(list->begin() + static_cast<std::ptrdiff_t>(first),
                      list->begin() + static_cast<std::ptrdiff_t>(second));
}

// Party operations.

void CaptainPartyController::LoadParty(Callback callback, Callback failed) {
  KVServerRequests::CapPartyGet(WhileAlive(
      *this, [this, callback = std::move(callback), failed = std::move(failed)](Result<Ptr<CaptainPartyDto>> result) {
        if (!Handle(Operation::LoadParty, result)) {
          Run(failed);
          return;
        }
        if (!result.Data) {
          engine::Log::Warning("CaptainPartyController: the party answer is empty; nothing applied");
          Run(failed);
          return;
        }
        ReplaceParty(result.Data);
        Run(callback);
      }));
}

void CaptainPartyController::LoadPartyLeaders(Callback callback) {
  KVServerRequests::CapPartyGetLeaderboard(
      WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<PartyLeadersResponse>> result) {
        if (!Handle(Operation::LoadPartyLeaders, result)) return;
        // Stored without a test for null, so after a successful but empty answer Leaderboard is
        // null when the callback runs.
        Leaderboard = result.Data;
        Run(callback);
      }));
}

void CaptainPartyController::CreateParty(const std::string& partyName, Callback callback) {
  KVServerRequests::CapPartyCreate(
      partyName, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<CaptainPartyDto>> result) {
        if (!Handle(Operation::CreateParty, result)) return;
        // No callback runs in this case; the log entry is the only trace. AcceptInvite behaves the
        // same way.
        if (!result.Data) {
          engine::Log::Warning("CaptainPartyController: the created party is empty; nothing applied");
          return;
        }
        ReplaceParty(result.Data);
        Run(callback);
      }));
}

void CaptainPartyController::AcceptInvite(const engine::Guid& inviteId, Callback callback) {
  KVServerRequests::CapPartyAcceptInvite(
      inviteId, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<CaptainPartyDto>> result) {
        if (!Handle(Operation::AcceptInvite, result)) return;
        if (!result.Data) {
          engine::Log::Warning("CaptainPartyController: the joined party is empty; nothing applied");
          return;
        }
        // The joined party replaces whatever was held before, including its list of invitations.
        ReplaceParty(result.Data);
        Run(callback);
      }));
}

void CaptainPartyController::Invite(const engine::Guid& invitedUserId, Callback callback) {
  KVServerRequests::CapPartyInvite(
      invitedUserId, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<PartyInviteDto>> result) {
        if (!Handle(Operation::Invite, result)) return;
        // The invitation is added only if the party already has a list; otherwise it is not shown
        // until a later load, though the callback still runs. OnNewInvite, by contrast, creates
        // the list.
        if (result.Data && CaptainParty && CaptainParty->Invites) CaptainParty->Invites->push_back(*result.Data);
        Run(callback);
      }));
}

void CaptainPartyController::CancelInvite(const engine::Guid& inviteId, Callback callback) {
  KVServerRequests::CapPartyCancelInvite(
      inviteId, WhileAlive(*this, [this, inviteId, callback = std::move(callback)](Result<bool> result) {
        if (!Handle(Operation::CancelInvite, result)) return;
        // The invitation is gone whatever the answer says.
        if (CaptainParty && CaptainParty->Invites) {
          std::erase_if(*CaptainParty->Invites, [&inviteId](const PartyInviteDto& invite) { return invite.Id == inviteId; });
        }
        Run(callback);
      }));
}

void CaptainPartyController::ExcludeMember(const engine::Guid& memberId, Callback callback) {
  KVServerRequests::CapPartyExclude(
      memberId, WhileAlive(*this, [this, memberId, callback = std::move(callback)](Result<bool> result) {
        if (!Handle(Operation::ExcludeMember, result)) return;
        // The server may succeed and still answer false. Then nothing is removed and the callback
        // does not run.
        if (!result.Data) return;
        if (CaptainParty && CaptainParty->Members) {
          std::erase_if(*CaptainParty->Members,
                        [&memberId](const CaptainPartyMemberDto& member) { return SameUser(member, memberId); });
          // The shown power, level and mission locks follow the members left.
          CaptainParty->CalcPowerAndLevels();
        }
        Run(callback);
      }));
}

void CaptainPartyController::Exit(Callback callback) {
  KVServerRequests::CapPartyExit(WhileAlive(*this, [this, callback = std::move(callback)](Result<bool> result) {
    if (!Handle(Operation::Exit, result)) return;
    if (!result.Data) return;
    // Dropped before the callback, so the caller already sees that there is no party.
    CaptainParty.reset();
    Run(callback);
  }));
}

// Replaces the occupants of both slots with the members from the answer. The callback runs after
// every answer, refused ones included, so it means that the request is over and not that the swap
// worked.
void CaptainPartyController::Swap(int slotA, int slotB, Callback callback) {
  KVServerRequests::CapPartySwap(
      slotA, slotB,
      WhileAlive(*this, [this, slotA, slotB, callback = std::move(callback)](Result<Ptr<CaptainPartySwapResult>> result) {
        if (Handle(Operation::Swap, result) && result.Data && CaptainParty) {
          if (!CaptainParty->Members) CaptainParty->Members = std::make_shared<std::vector<CaptainPartyMemberDto>>();
          auto& members = *CaptainParty->Members;
          // Both slots are emptied before the new members are added; in the reverse order the
          // fresh entries would be erased too. With X in slot 1 and slot 2 empty, X is removed and
          // then added again as the answer describes it.
          std::erase_if(members, [slotA, slotB](const CaptainPartyMemberDto& member) {
            return InSlot(member, slotA, slotB);
          });
          // Either member may be missing, as when a slot is empty. New entries go to the end, so
          // the place in the list says nothing about the slot.
          if (result.Data->MemberA) members.push_back(*result.Data->MemberA);
          if (result.Data->MemberB) members.push_back(*result.Data->MemberB);
        }
        Run(callback);
      }));
}

// With a party already held, only the members and the mission fields are taken over. The object
// itself stays, and so do its other fields, such as Invites and RegularState.
void CaptainPartyController::SelectMission(int missionId, Callback callback) {
  KVServerRequests::CapPartySelectMission(
      missionId, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<CaptainPartyDto>> result) {
        if (!Handle(Operation::SelectMission, result)) return;
        if (!result.Data) {
          engine::Log::Warning("CaptainPartyController: the mission answer is empty; nothing applied");
          return;
        }
        if (!CaptainParty) {
          ReplaceParty(result.Data);
        } else {
          const CaptainPartyDto& answer = *result.Data;
          // The member list is shared with the answer, not copied. It must be set before
          // CalcPowerAndLevels, which would otherwise work on the old members.
          CaptainParty->Members = answer.Members;
          CaptainParty->CalcPowerAndLevels();
          CaptainParty->EndAt = answer.EndAt;
          CaptainParty->MissionId = answer.MissionId;
          CaptainParty->MissionEnd = answer.MissionEnd;
          CaptainParty->WeekMode = answer.WeekMode;
        }
        Run(callback);
      }));
}

// Records the played match with the signed-in user's own member, then hands the match to the
// caller. The callback also runs when that member was not found, because the match itself is
// valid.
void CaptainPartyController::Play(int botId, MatchCallback callback) {
  KVServerRequests::CapPartyPlay(
      botId, WhileAlive(*this, [this, botId, callback = std::move(callback)](Result<Ptr<CaptainPartyMatchInfo>> result) {
        if (!Handle(Operation::Play, result)) return;
        if (!result.Data) {
          engine::Log::Warning("CaptainPartyController: the match answer is empty; nothing applied");
          return;
        }
        // Points into the member vector, so nothing may be added to or removed from Members while
        // it is in use.
        CaptainPartyMemberDto* own = nullptr;
        if (CaptainParty && CaptainParty->Members) {
          const engine::Guid& me = GameData::UserID();
          for (CaptainPartyMemberDto& member : *CaptainParty->Members) {
            if (SameUser(member, me)) {
              own = &member;
              break;
            }
          }
        }
        if (own == nullptr) {
          // The match was played on the server all the same.
          engine::Log::Warning("CaptainPartyController: the own member is not in the party; the result is not kept");
        } else {
          // The member's first result creates the list; later ones are appended, so the same bot
          // may appear more than once.
          if (!own->Results) own->Results = std::make_shared<std::vector<CaptainPartyResult>>();
          CaptainPartyResult played;
          played.BotId = botId;
          played.Goals = result.Data->Goals;
          played.GoalsPassed = result.Data->GoalsPassed;
          played.IsBullites = result.Data->IsBullites;
          own->Results->push_back(played);
        }
        if (callback) callback(result.Data);
      }));
}

// Captains' cup operations.

void CaptainPartyController::GetWeek(bool isBackground, bool prev, WeekCallback callback, Callback failed) {
  // Sent alongside the week request and not awaited, so the rewards may still be missing when
  // callback runs. A request for the previous week does not ask for them.
  if (!prev) GetRewards();
  KVServerRequests::CaptainsCupsGetCurrentWeek(
      isBackground, prev,
      WhileAlive(*this, [this, callback = std::move(callback), failed = std::move(failed)](
                            Result<Ptr<CaptainPartyCupWeekDto>> result) {
        if (!result.IsSuccess()) {
          // The server is still working on the week: the caller gets null as a "not yet", not
          // failed. Any other code, or none, runs failed.
          if (CodeOf(result) == "processing") {
            if (callback) callback(nullptr);
          } else {
            Run(failed);
          }
          return;
        }
        if (!result.Data) {
          engine::Log::Warning("CaptainPartyController: the week answer is empty; nothing applied");
          Run(failed);
          return;
        }
        // The first answer is kept as it is; later ones are parsed into the existing object. Views
        // that got Week from an earlier callback therefore see the new data without fetching the
        // pointer again.
        if (!Week) {
          Week = result.Data;
        } else if (Week != result.Data) {
          Week->Parse(*result.Data);
        }
        // The stored end of registration has meaning only during registration, so it is dropped in
        // every other state.
        if (Week->State != RegularCupState::Registration) EndRegistrationDT.reset();
        Week->IsPrev = false;
        if (Week->Cups) {
          // A copy is sorted and then put in place, so anyone still holding the old list does not
          // see it reordered under them. Cups with equal room numbers keep the order of the
          // server.
          auto ordered = std::make_shared<std::vector<CaptainPartyCupDto>>(*Week->Cups);
          std::stable_sort(ordered->begin(), ordered->end(), [](const CaptainPartyCupDto& a, const CaptainPartyCupDto& b) {
            return a.RoomNumber < b.RoomNumber;
          });
          Week->Cups = std::move(ordered);
        }
        if (callback) callback(Week);
      }));
}

void CaptainPartyController::GetRewards() {
  // Full lists are taken as final and not requested again. One missing or short list is enough to
  // repeat the request, so a partial answer is retried at the next GetWeek for the current week.
  if (Rewards && RewardsWeek && Rewards->size() >= kRewardsDay && RewardsWeek->size() >= kRewardsWeek) return;
  KVServerRequests::CaptainsCupsGetRewards(WhileAlive(*this, [this](Result<RewardList> result) {
    // A failure is silent and keeps the lists held so far; the rewards are not worth an alert.
    if (!result.IsSuccess() || !result.Data) return;
    SetRewards(result.Data);
  }));
}

// Passes the details straight to the caller and stores nothing. Null tells the view that the cup
// is being processed or that none is active.
void CaptainPartyController::GetCupDetails(int roomN, CupCallback callback) {
  KVServerRequests::CaptainsCupsGetCupDetails(
      roomN, WhileAlive(*this, [callback = std::move(callback)](Result<Ptr<CaptainPartyCupDto>> result) {
        if (!callback) return;
        if (!result.IsSuccess()) {
          const auto code = CodeOf(result);
          if (code == "processing" || code == "no_active_cup") callback(nullptr);
          // Any other failure ends without alert or callback, so the view is not told.
          return;
        }
        if (!result.Data) {
          engine::Log::Warning("CaptainPartyController: the cup details answer is empty; nothing shown");
          return;
        }
        callback(result.Data);
      }));
}

// On success passes on the number from the answer; a refusal shows its alert and the callback does
// not run. Week is not changed here, so the caller has to reload it if it needs the new state.
void CaptainPartyController::Participate(RoomCallback callback) {
  KVServerRequests::CaptainsCupsParticipate(WhileAlive(*this, [callback = std::move(callback)](Result<int> result) {
    if (!Handle(Operation::Participate, result)) return;
    if (callback) callback(result.Data);
  }));
}

void CaptainPartyController::Leave(RoomCallback callback) {
  KVServerRequests::CaptainsCupsLeave(WhileAlive(*this, [callback = std::move(callback)](Result<int> result) {
    if (!Handle(Operation::Leave, result)) return;
    if (callback) callback(result.Data);
  }));
}

// Puts the held week into registration with ts as its next step and returns it. Without a loaded
// week nothing is created and the result is null.
std::shared_ptr<CaptainPartyController::CaptainPartyCupWeekDto> CaptainPartyController::StartRegistration(
    const engine::DateTime& ts) {
  if (Week) {
    Week->State = RegularCupState::Registration;
    Week->NextStepAt = ts;
  }
  return Week;
}

// Ends the countdown and not the state: the week stays in Registration, but its next step lies one
// minute back. At 12:00 server time NextStepAt becomes 11:59.
void CaptainPartyController::EndRegistration() {
  if (!Week) return;
  Week->State = RegularCupState::Registration;
  // The server clock, so that a device clock running ahead cannot keep the
  // cup view waiting for a countdown that is already over on the server.
  Week->NextStepAt = GameTimer::GetUtcDateTime().AddMinutes(-1);
}

// Hub messages.

void CaptainPartyController::OnMissionState(bool isStart) {
  if (isStart) {
    // The event is raised from the load's callback, so views redraw with the new party in place.
    // If the load fails, no event follows.
    LoadParty([] { Raise(UiEvent); });
    return;
  }
  if (!CaptainParty) return;
  CaptainParty->MissionId.reset();
  Raise(UiEvent);
}

void CaptainPartyController::OnNewInvite(std::shared_ptr<PartyInviteDto> invite, bool isCaptain) {
  // Messages for other kinds of party come through the same hub event and are ignored, as are
  // invitations that arrive while no party is held.
  if (!isCaptain || !CaptainParty) return;
  if (!invite) {
    engine::Log::Warning("CaptainPartyController: an invitation message without an invitation; nothing applied");
    return;
  }
  if (!CaptainParty->Invites) CaptainParty->Invites = std::make_shared<std::vector<PartyInviteDto>>();
  CaptainParty->Invites->push_back(*invite);
  Raise(UiInvitesEvent);
}

void CaptainPartyController::OnCancelInvite(engine::Guid inviteId, bool isCaptain) {
  if (!isCaptain || !CaptainParty) return;
  if (CaptainParty->Invites) {
    std::erase_if(*CaptainParty->Invites, [&inviteId](const PartyInviteDto& invite) { return invite.Id == inviteId; });
  }
  // Raised even if the id was not in the list, so views must cope with a redraw without any
  // change.
  Raise(UiInvitesEvent);
}

void CaptainPartyController::OnExclude(bool isCaptain) {
  if (!isCaptain) return;
  // The party goes first, then the page changes, then the event is raised. Listeners to the event
  // therefore find CaptainParty null and must allow for it.
  CaptainParty.reset();
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Home);
  Raise(UiInvitesEvent);
}

void CaptainPartyController::OnBoostUpdate() {
  LoadParty([] { Raise(UiEvent); });
}

// This handler and the two below move the party's own RegularState through registration, running
// cups and waiting for the next registration. Week keeps a separate state, which they do not
// touch, so a view of the week needs GetWeek or StartRegistration.
void CaptainPartyController::OnStartRegistration(engine::DateTime) {
  if (!CaptainParty) return;
  CaptainParty->RegularState = RegularCupState::Registration;
  Raise(NotifEvent);
}

void CaptainPartyController::OnBeginOfCups() {
  if (!CaptainParty) return;
  CaptainParty->RegularState = RegularCupState::CupsRunning;
  Raise(NotifEvent);
}

void CaptainPartyController::OnEndOfCups() {
  if (!CaptainParty) return;
  CaptainParty->RegularState = RegularCupState::WaitRegistration;
  Raise(NotifEvent);
}

}  // namespace Tamvire::Game::Controllers
