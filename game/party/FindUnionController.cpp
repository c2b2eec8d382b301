/*
 * Sends the requests of the union board and turns each answer into a change of the shared Invites
 * list or into an alert. The request lambdas go through WhileAlive together with the controller
 * whose members they use. On failure the first error code decides what follows: an alert of the
 * board, one of LeagueController's alerts, or, after an add, a reload of the board. Invites is
 * replaced by a load and edited in place by the other operations, so an answer is applied to the
 * list as it stands when the answer arrives.
 */
#include "game/party/FindUnionController.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "engine/ui/RichText.h"
#include "game/competitions/LeagueController.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using engine::WhileAlive;
using ZRTools::Localization::LocaleManager;

namespace {

template <class T>
using Result = KVServerRequests::Result<T>;
template <class T>
using Ptr = KVServerRequests::Ptr<T>;
template <class T>
using List = KVServerRequests::List<T>;

constexpr std::string_view kNetworkError = "jqw.popups.rooms.networkError";

// Reads only the first text filed under the key and ignores further ones. The error code and its
// details, such as the penalty end or the league's name, are fetched through it from separate keys
// of the same answer.
std::optional<std::string> FirstOf(const Network::BaseHttpRequestResult& result, std::string_view key) {
  const std::vector<std::string> texts = result.GetErrorMessages(key);
  if (texts.empty()) return std::nullopt;
  return texts.front();
}

// Whole Unix seconds from an error entry; none for anything but a number.
std::optional<std::int64_t> UnixSeconds(const std::string& text) {
  // On empty text strtoll would return 0 and stop at the terminator, which the check below would
  // take for a valid time of zero.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // Parsing must have reached the end of the text: "1700000000" passes, while "1700000000s" stops
  // at the letter and gives none. Text without digits leaves the end pointer at its start and is
  // refused the same way.
  if (end == nullptr || *end != '\0') return std::nullopt;
  return static_cast<std::int64_t>(value);
}

}  // namespace

void FindUnionController::ShowAlert(std::string_view title) {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("FindUnionController: alert \"{}\" not shown: no popup manager", title);
    return;
  }
  if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, true)) {
    popup->HideButtons(true, false).SetTitle(title).SetButtonLabels({}, LeagueController::kCloseButton);
  }
}

void FindUnionController::ShowPenalty(const BaseResult& result) {
  // A missing entry and an unreadable one both leave the end without a value, so one branch
  // handles the two cases.
  const auto text = FirstOf(result, "penalty");
  const auto end = text ? UnixSeconds(*text) : std::nullopt;
  if (!end) {
    engine::Log::Warning("FindUnionController: \"exit_penalty\" without a whole \"penalty\" time");
    ShowAlert(kNetworkError);
    return;
  }
  LeagueController::ShowPenaltyAlert("leagues.popups.invite.exitPenalty", *end, true);
}

void FindUnionController::LoadInvites(Callback callback) {
  KVServerRequests::FindUnionGet(
      WhileAlive(*this, [this, callback = std::move(callback)](Result<List<GlobalInvite>> result) {
        if (!result.IsSuccess()) {
          // An optional without a text is unequal to the literal, so a failure with no code opens
          // no alert here. In each failure the board stays as last loaded.
          if (FirstOf(result, "") == "user_not_found") ShowAlert(kNetworkError);
          return;
        }
        // An answer without data becomes an empty list, because the other handlers dereference
        // Invites without a test. The pointer itself is replaced, so whoever kept the former one
        // still sees the old entries.
        Invites = result.Data ? result.Data : std::make_shared<std::vector<GlobalInvite>>();
        if (callback) callback();
      }));
}

void FindUnionController::AddMe(GlobalInviteTypes unionType, Callback callback) {
  // The lambda is mutable so that it can move the callback on to OnAddError, where a reload may
  // still need it.
  KVServerRequests::FindUnionAdd(
      unionType, WhileAlive(*this, [this, callback = std::move(callback)](Result<Ptr<GlobalInvite>> result) mutable {
        if (!result.IsSuccess()) {
          OnAddError(result, std::move(callback));
          return;
        }
        // A successful answer may carry no entry; the board is then unchanged and the callback
        // still runs.
        if (result.Data) Invites->push_back(*result.Data);
        if (callback) callback();
      }));
}

void FindUnionController::OnAddError(const BaseResult& result, Callback callback) {
  // A missing code becomes empty text, matches none of the branches and ends as a network error.
  const std::string code = FirstOf(result, "").value_or("");
  if (code == "level_need" || code == "already_in_party" || code == "already_in_cap_party" ||
      code == "already_in_league") {
    ShowAlert("unions.errors." + code);
  } else if (code == "invite_exists") {
    // The callback travels with the reload, so it is dropped without running if that load fails.
    LoadInvites(std::move(callback));
  } else if (code == "not_available") {
    LeagueController::ShowNotAvailableAlert("leagues.popups.notAvailable2", true);
  } else if (code == "exit_penalty") {
    ShowPenalty(result);
  } else {
    ShowAlert(kNetworkError);
  }
}

void FindUnionController::RemoveMe(const engine::Guid& inviteId, GlobalInviteTypes unionType, Callback callback) {
  // Only the kind is sent to the server. The id stays in the lambda and serves to find the entry
  // to drop once the answer is in.
  KVServerRequests::FindUnionCancel(
      unionType, WhileAlive(*this, [this, inviteId, callback = std::move(callback)](Result<std::optional<bool>> result) {
        if (!result.IsSuccess()) {
          ShowAlert(kNetworkError);
          return;
        }
        // The comparison covers an absent value as well as false; in both cases the entry stays
        // and nobody is called back.
        if (result.Data != true) return;
        Invites->erase(std::remove_if(Invites->begin(), Invites->end(),
                                      [&inviteId](const GlobalInvite& entry) { return entry.Id == inviteId; }),
                       Invites->end());
        if (callback) callback();
      }));
}

void FindUnionController::Invite(const engine::Guid& inviteId, bool sendPM, Callback callback) {
  KVServerRequests::FindUnionInvite(
      inviteId, sendPM,
      WhileAlive(*this, [this, inviteId, callback = std::move(callback)](Result<std::optional<bool>> result) {
        // The id is kept for the error path, where the wording of some alerts depends on the entry
        // it names.
        if (!result.IsSuccess()) {
          OnInviteError(result, inviteId);
          return;
        }
        if (result.Data == true && callback) callback();
      }));
}

void FindUnionController::OnInviteError(const BaseResult& result, const engine::Guid& inviteId) {
  const std::string code = FirstOf(result, "").value_or("");
  // The search runs when the refusal arrives, and a reload may have replaced the board since the
  // request was sent. The entry can therefore be gone, which is why the kind is optional.
  const auto entry = std::find_if(Invites->begin(), Invites->end(),
                                  [&inviteId](const GlobalInvite& invite) { return invite.Id == inviteId; });
  const std::optional<GlobalInviteTypes> kind =
      entry != Invites->end() ? std::optional(entry->UnionType) : std::nullopt;
  // These two codes use the party keys whatever the entry's kind, so "not_leader" gives
  // "party.errors.not_leader" even for a captain party entry.
  if (code == "no_party" || code == "not_leader") {
    ShowAlert("party.errors." + code);
  } else if (code == "level_need" || code == "already_invited") {
    // The key follows the kind of the entry; an entry no longer listed has none.
    if (!kind) {
      ShowAlert(kNetworkError);
    } else if (*kind == GlobalInviteTypes::CaptainParty) {
      ShowAlert("captain.party.errors." + code);
    } else if (*kind == GlobalInviteTypes::Party) {
      ShowAlert("party.errors." + code);
    } else {
      // For the remaining kinds "already_invited" becomes "league.errors.already_invited", while
      // "level_need" falls back to the network error.
      ShowAlert(code == "level_need" ? std::string(kNetworkError) : "league.errors." + code);
    }
  } else if (code == "you_not_staff") {
    LeagueController::ShowAlert("leagues.popups.invite.notStaff");
  } else if (code == "limit_seats") {
    LeagueController::ShowAlert("leagues.popups.limitSeats");
  } else if (code == "already_in_league") {
    // The league's name is another player's text.
    const std::string league = engine::EscapeRichText(FirstOf(result, "league").value_or(""));
    // The name has to be put into the sentence first, so this call passes finished text where the
    // other alerts pass a key.
    LeagueController::ShowAlert(
        LocaleManager::Instance().GetText("leagues.popups.invite.alreadyInLeague", {engine::FormatArg(league)}), false,
        false);
  } else if (code == "not_available") {
    LeagueController::ShowNotAvailableAlert("leagues.popups.notAvailable2", true);
  } else if (code == "exit_penalty") {
    ShowPenalty(result);
  } else {
    ShowAlert(kNetworkError);
  }
}

}  // namespace Tamvire::Game::Controllers
