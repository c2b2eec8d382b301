/*
 * Turns election payloads into models, holds the current election state and announces "VOTING_MSG"
 * news as popups. CheckMessage filters by message code and open page, then lets Announcements
 * build the popup data, which relies on MyUserId to tell whether this player was elected. That id
 * comes from the team controller found in Initialize, so before Initialize nobody is recognised as
 * elected.
 */
#include "game/admin/RatingController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "game/team/TeamController.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"

namespace Tamvire::Game::Controllers {

// Parsing does not reject a payload: an absent or unreadable "_id" leaves userId at its default,
// and other absent fields become empty text or zero.
ElectionTeam ElectionTeam::Parse(const data::json::ValueRecord& team) {
  ElectionTeam parsed;
  if (const auto id = team.GetString("_id")) {
    if (const auto guid = engine::Guid::TryParse(*id)) parsed.userId = *guid;
  }
  parsed.name = team.GetString("name").value_or("");
  parsed.commonName = team.GetString("commonName").value_or("");
  parsed.logo = team.GetInt("logo").value_or(0);
  parsed.logoColor = static_cast<float>(team.GetDouble("logoColor").value_or(0));
  parsed.logoSaturation = static_cast<float>(team.GetDouble("logoSaturation").value_or(0));
  return parsed;
}

ModeratorVotingTeamModel ModeratorVotingTeamModel::Parse(const data::json::ValueRecord& payload,
                                                         const engine::Guid& myUserId, std::string_view myDeviceId) {
  ModeratorVotingTeamModel model;
  // The club may sit under "team" or be the payload itself; both shapes are accepted.
  model.team = ElectionTeam::Parse(payload.ContainsKey("team") ? payload.Get("team") : payload);
  if (const auto votes = payload.GetList("votes")) {
    for (const auto& vote : *votes) {
      // Counted before the ids are read, so a vote with missing or malformed ids still adds to the
      // total. Three entries, one of them without ids, give votes = 3.
      ++model.votes;
      const auto user = vote.GetString("userId");
      const auto userId = user ? engine::Guid::TryParse(*user) : std::nullopt;
      const auto device = vote.GetString("deviceId");
      // Either the user id or the device id is enough. The emptiness checks matter when this
      // player's id or device is unknown: without them, a vote carrying an empty id would count as
      // this player's own.
      if ((userId && *userId == myUserId && !myUserId.IsEmpty()) ||
          (device && !myDeviceId.empty() && *device == myDeviceId)) {
        model.votedByMe = true;
      }
    }
  }
  return model;
}

// The place comes from the caller, not from the payload, so the caller must number the entries.
ModeratorLeaderTeamModel ModeratorLeaderTeamModel::Parse(const data::json::ValueRecord& payload, int index) {
  ModeratorLeaderTeamModel model;
  model.team = ElectionTeam::Parse(payload.ContainsKey("team") ? payload.Get("team") : payload);
  model.index = index;
  model.authorityEndAt = payload.GetLong("authorityEndAt").value_or(0);
  model.likesCount = payload.GetInt("likesCount").value_or(0);
  return model;
}

void RatingController::Initialize(IGameRoot* root) {
  root_ = root;
  // The controller is looked up once and kept as a borrowed pointer; nothing here deletes it.
  if (root_ != nullptr) team_ = root_->GetController<TeamController>();
}

// Returns an empty id while the team controller or its data is absent. Callers must test for that
// before comparing, as Announcements does.
engine::Guid RatingController::MyUserId() const {
  if (team_ == nullptr || team_->TeamData() == nullptr) return engine::Guid();
  return team_->TeamData()->TeamInfo().UserId();
}

std::string RatingController::MyDeviceId() const { return root_ != nullptr ? root_->DeviceId() : std::string(); }

void RatingController::SetElection(ElectionsMode mode, std::int64_t beginAt, std::int64_t endAt,
                                   std::vector<ModeratorVotingTeamModel> candidates,
                                   std::vector<ModeratorLeaderTeamModel> teams, int totalVotes) {
  // Replaces the whole state at once and raises no event, so views reading it have to be refreshed
  // by the caller.
  mode_ = mode;
  votingBeginAt_ = beginAt;
  votingEndAt_ = endAt;
  candidates_ = std::move(candidates);
  teams_ = std::move(teams);
  totalVotes_ = totalVotes;
}

void RatingController::GetRating(RatingType, std::function<void(bool)> callback) {
  engine::Log::Warning("RatingController: the moderator rating has no server operation yet");
  if (!callback) return;
  // Deferred so that the callback does not run inside the caller's own call. The lambda captures
  // the callback alone, not this controller.
  engine::Timers::NextFrame(1, [callback = std::move(callback)] { callback(false); });
}

void RatingController::DoVote(const engine::Guid&, std::function<void(bool)> callback) {
  engine::Log::Warning("RatingController: the vote has no server operation yet; nothing was sent");
  if (!callback) return;
  engine::Timers::NextFrame(1, [callback = std::move(callback)] { callback(false); });
}

bool RatingController::CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) {
  return !data.IsNull() && msgType == "VOTING_MSG";
}

bool RatingController::AnnouncesOn(NavigationPageTypes page) {
  return page == NavigationPageTypes::Chat || page == NavigationPageTypes::ChatLeague ||
         page == NavigationPageTypes::Moderators || page == NavigationPageTypes::Rating;
}

std::vector<ElectionsPopupData> RatingController::Announcements(const data::json::ValueRecord& payload) const {
  std::vector<ElectionsPopupData> announcements;
  // Only the presence of the key counts, its value is not read. A payload with both keys yields
  // two announcements, begin before end.
  if (payload.ContainsKey("voting_begin")) announcements.push_back({ElectionsPopupData::Type::VotingBegin, {}});
  if (payload.ContainsKey("voting_end")) {
    ElectionsPopupData end{ElectionsPopupData::Type::VotingEnd, {}};
    const engine::Guid me = MyUserId();
    bool elected = false;
    // A missing "moderators" list counts as empty, so the end of the voting is still announced,
    // with no names.
    for (const auto& entry : payload.GetList("moderators").value_or(std::vector<data::json::ValueRecord>())) {
      const ElectionTeam team = ElectionTeam::Parse(entry.Get("team"));
      end.moderators.push_back(team.commonName.empty() ? team.name : team.commonName);
      if (!me.IsEmpty() && team.userId == me) elected = true;
    }
    // Being elected changes the type of the single end announcement instead of adding another. If
    // the list holds A and B and this player is B, the result is one YouElected entry naming both.
    if (elected) end.type = ElectionsPopupData::Type::YouElected;
    announcements.push_back(std::move(end));
  }
  return announcements;
}

void RatingController::CheckMessage(const data::json::ValueRecord& msgData, const std::string& msgCode) {
  if (msgCode != "VOTING_MSG") return;
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  // On any other page the news is dropped, not queued for later.
  if (navigator == nullptr || !AnnouncesOn(navigator->SelectedPage())) return;
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("RatingController: the election news is not shown: no popup manager");
    return;
  }
  // Iterates by non-const reference so each entry can be moved into its popup. When AddPopup
  // returns null, that entry is skipped and the next one is still tried.
  for (ElectionsPopupData& data : Announcements(msgData)) {
    if (auto* popup = manager->AddPopup(PopupType::ElectionsPopup, true, true, false)) {
      popup->SetData(std::move(data));
    }
  }
}

}  // namespace Tamvire::Game::Controllers
