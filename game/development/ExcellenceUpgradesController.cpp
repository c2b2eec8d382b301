/*
 * Sends each tree operation to the server and merges the accepted answer into the lists of the
 * squad controller and the career wallet. Every answer takes the same path: the lifetime watch
 * first, then Accepted, which alone decides between merging and an alert, then the merge, then the
 * caller's callback. The callback therefore sees the lists already updated. The lists belong to
 * EPSController and may not exist yet, so each merge checks for them.
 */
#include "game/development/ExcellenceUpgradesController.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/popups/PopupsManager.h"

namespace Tamvire::Game::Controllers {

namespace {

using Assets::Scripts::Network::KVServerRequests;

// A function-local static is built on its first use, so SetCareerWriter works however early in
// start-up it is called. The one writer serves every controller instance, which is why it is
// handed the root.
ExcellenceUpgradesController::CareerWriter& Writer() {
  static ExcellenceUpgradesController::CareerWriter writer;
  return writer;
}

// The codes every operation knows; a refusal with one of them is a network
// error to the user.
constexpr std::array<std::string_view, 3> kCommonCodes = {"user_not_found", "player_not_found",
                                                          "not_excellence_player"};
// The codes in this and the next two lists get a title of their own, made from ErrorTitlePrefix
// and the code. A code belongs here only if that title exists as a text key.
constexpr std::array<std::string_view, 2> kUpgradeCodes = {"max_level", "not_enough_currency"};
constexpr std::array<std::string_view, 4> kBranchCodes = {"not_all_players_available", "not_enough_currency",
                                                          "max_level", "need_level"};
constexpr std::array<std::string_view, 4> kGroupCodes = {"not_all_players_available", "not_enough_currency",
                                                         "branch_not_opened", "already_opened"};

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& codes, const std::string& code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool In(const std::vector<engine::Guid>& ids, const engine::Guid& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A missing popup manager costs only the alert: the caller has turned the answer down either way.
void ShowAlert(const std::string& title) {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("ExcellenceUpgradesController: alert \"{}\" not shown: no popup manager", title);
    return;
  }
  if (auto* popup = manager->AddPopup(PopupType::AlertPopup, true, true, true)) {
    popup->HideButtons(true, false)
        .SetTitle(title)
        .SetButtonLabels({}, std::string(ExcellenceUpgradesController::CloseButtonLabel));
  }
}

}  // namespace

void ExcellenceUpgradesController::SetCareerWriter(CareerWriter writer) { Writer() = std::move(writer); }

void ExcellenceUpgradesController::Initialize(IGameRoot* root) {
  root_ = root;
  // Null without a root or a squad controller. The list merges are then skipped, while the wallet
  // step and the callback still follow.
  eps_ = root_ != nullptr ? root_->GetController<EPSController>() : nullptr;
}

// True only for a successful answer that carries its record, so callers may dereference
// `result.Data` after it without a check of their own.
bool ExcellenceUpgradesController::Accepted(Operation operation, const Result& result) const {
  if (result.IsSuccess() && result.Data) return true;
  if (result.IsSuccess()) {
    engine::Log::Warning("ExcellenceUpgradesController: an answer without its record; nothing changes");
    return false;
  }
  const std::vector<std::string> codes = result.GetErrorMessages("");
  if (codes.empty()) return false;
  // Only the first code picks the alert; further ones are ignored.
  const std::string& code = codes.front();
  // Tested before the operation is looked at, so "player_not_found" gives the network error even
  // for Read and Reset, which have no code list.
  if (Holds(kCommonCodes, code)) {
    ShowAlert(std::string(NetworkErrorTitle));
    return false;
  }
  bool known = false;
  switch (operation) {
    case Operation::UpgradeRating: known = Holds(kUpgradeCodes, code); break;
    case Operation::OpenBranch: known = Holds(kBranchCodes, code); break;
    case Operation::OpenGroup: known = Holds(kGroupCodes, code); break;
    // Reset has a ready-made title for its one known code, so it returns here and does not reach
    // the prefixed alert below.
    case Operation::Reset:
      if (code == "not_enough_gold") ShowAlert(std::string(NotEnoughGoldTitle));
      return false;
    case Operation::Read: break;
  }
  // "max_level" on UpgradeRating shows "excUpgrd.err.max_level". A code that is not in the
  // operation's list, such as "need_level" there, is refused without an alert.
  if (known) ShowAlert(std::string(ErrorTitlePrefix) + code);
  return false;
}

// Needs a non-null `data`, which Accepted has ensured for its callers. A missing wallet or writer
// is only logged, so the other merges and the callback still count.
void ExcellenceUpgradesController::WriteCareer(const Data& data) {
  if (!data->CareerDto) {
    engine::Log::Warning("ExcellenceUpgradesController: an answer without the career wallet; the wallet stays");
    return;
  }
  if (!Writer()) {
    engine::Log::Warning("ExcellenceUpgradesController: no career writer; the wallet is not replaced");
    return;
  }
  Writer()(root_, data->CareerDto);
}

void ExcellenceUpgradesController::GetData(const engine::Guid& playerId, int staticId, Callback callback) {
  KVServerRequests::ExcGetPlayerData(playerId, staticId,
                                     [this, watch = LifetimeWatch(), callback = std::move(callback)](Result result) {
                                       // The watch comes first because Accepted is a member call:
                                       // the answer may arrive after the controller is gone, and
                                       // `this` would then dangle.
                                       if (watch.expired() || !Accepted(Operation::Read, result)) return;
                                       if (callback) callback(result.Data);
                                     });
}

void ExcellenceUpgradesController::UpgradeRating(const engine::Guid& playerId, bool inTeam, Callback callback) {
  KVServerRequests::ExcUpgradeRating(
      playerId, [this, watch = LifetimeWatch(), inTeam, callback = std::move(callback)](Result result) {
        if (watch.expired() || !Accepted(Operation::UpgradeRating, result)) return;
        // `inTeam` was fixed when the request was sent, so it names the list the player was in
        // then. If the player is not found there, nothing is re-parsed, but the wallet is still
        // written.
        UpdatePlayer(inTeam, result.Data->PlayerDto);
        WriteCareer(result.Data);
        if (callback) callback(result.Data);
      });
}

// The merge shared by OpenBranch and OpenGroup: the improved player is re-parsed, the consumed
// ones leave the lists, and the wallet comes last.
void ExcellenceUpgradesController::OnOpened(const ExcellenceOpenBranchRequest& request, bool inTeam,
                                            const Data& data) {
  UpdatePlayer(inTeam, data->PlayerDto);
  // The source may be any unplaced player or staff member, so it leaves
  // whichever list holds it.
  if (eps_ != nullptr) {
    const auto& ids = request.ListIds;
    if (eps_->CollectionList) {
      // Null entries are kept, since the test on the pointer guards the Id read. The squad list is
      // not searched.
      std::erase_if(*eps_->CollectionList, [&ids](const auto& model) { return model && In(ids, model->Id()); });
    }
    if (eps_->TrainersList) {
      std::erase_if(*eps_->TrainersList, [&ids](const auto& trainer) { return trainer && In(ids, trainer->Id); });
    }
    if (eps_->PresidentsList) {
      std::erase_if(*eps_->PresidentsList,
                    [&ids](const auto& president) { return president && In(ids, president->Id); });
    }
  }
  WriteCareer(data);
}

void ExcellenceUpgradesController::OpenBranch(const ExcellenceOpenBranchRequest& data, bool inTeam,
                                              Callback callback) {
  // The request is copied into the handler because OnOpened needs its ListIds when the answer
  // arrives, and the caller's object may be gone by then.
  KVServerRequests::ExcOpenBranch(
      data, [this, watch = LifetimeWatch(), request = data, inTeam, callback = std::move(callback)](Result result) {
        if (watch.expired() || !Accepted(Operation::OpenBranch, result)) return;
        OnOpened(request, inTeam, result.Data);
        if (callback) callback(result.Data);
      });
}

// Runs like OpenBranch and differs in the server call and the known codes: "already_opened" has an
// alert only here, "need_level" only there.
void ExcellenceUpgradesController::OpenGroup(const ExcellenceOpenBranchRequest& data, bool inTeam,
                                             Callback callback) {
  KVServerRequests::ExcOpenGroup(
      data, [this, watch = LifetimeWatch(), request = data, inTeam, callback = std::move(callback)](Result result) {
        if (watch.expired() || !Accepted(Operation::OpenGroup, result)) return;
        OnOpened(request, inTeam, result.Data);
        if (callback) callback(result.Data);
      });
}

void ExcellenceUpgradesController::ResetTree(const engine::Guid& playerId, Callback callback) {
  KVServerRequests::ExcReset(playerId, [this, watch = LifetimeWatch(), callback = std::move(callback)](Result result) {
    if (watch.expired() || !Accepted(Operation::Reset, result)) return;
    const Data& data = result.Data;
    // Contracts come back only together with the players they belonged to.
    if (!data->RestoredPlayers.empty() && eps_ != nullptr) {
      // The collection may not have been loaded yet; an empty list is made so that the restored
      // players have somewhere to go.
      if (!eps_->CollectionList) eps_->CollectionList = std::make_shared<std::vector<std::shared_ptr<EPSController::PlayerTeamModel>>>();
      for (const auto& player : data->RestoredPlayers) {
        if (player) eps_->CollectionList->push_back(std::make_shared<EPSController::PlayerTeamModel>(player));
      }
      if (!eps_->AllAvailableContracts) {
        eps_->AllAvailableContracts = std::make_shared<std::vector<std::shared_ptr<EPSController::ContractDto>>>();
      }
      for (const auto& contract : data->RestoredContracts) {
        if (contract) eps_->AllAvailableContracts->push_back(contract);
      }
    }
    // Runs even when no player came back, since the wallet in the answer replaces the old one
    // independently of the lists.
    WriteCareer(data);
    if (callback) callback(data);
  });
}

// A null record or a missing squad controller makes this a no-op, so callers pass the answer's
// PlayerDto unchecked.
void ExcellenceUpgradesController::UpdatePlayer(bool inTeam, const std::shared_ptr<PlayerDto>& playerDto) {
  if (!playerDto || eps_ == nullptr) return;
  const auto& list = inTeam ? eps_->PlayersList : eps_->CollectionList;
  // The model is re-parsed in place rather than replaced, so other holders of the same model see
  // the new values too.
  if (auto model = EPSController::FindPlayer(list, playerDto->Id)) model->Parse(playerDto);
}

}  // namespace Tamvire::Game::Controllers
