#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/ValueRecord.h"
#include "engine/events/LifetimeToken.h"
#include "engine/types/Guid.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGameController.h"
#include "shell/navigation/NavigationPageTypes.h"

namespace Tamvire::Game::Controllers {

class TeamController;

// The club of an election payload: user id, names and logo.
struct ElectionTeam {
  engine::Guid userId;
  std::string name;
  std::string commonName;
  int logo = 0;
  float logoColor = 0;
  float logoSaturation = 0;

  // Reads "_id", "name", "commonName", "logo", "logoColor", "logoSaturation".
  static ElectionTeam Parse(const data::json::ValueRecord& team);
};

// A candidate of the voting. The payload names every voter ("votes" with
// "userId" / "deviceId"); only the count and whether this user or this
// device voted are kept, so no other player's device id stays in memory.
struct ModeratorVotingTeamModel {
  ElectionTeam team;
  int votes = 0;
  bool votedByMe = false;

  static ModeratorVotingTeamModel Parse(const data::json::ValueRecord& payload, const engine::Guid& myUserId,
                                        std::string_view myDeviceId);
};

// An elected moderator: place, end of authority (game-timer seconds), likes.
struct ModeratorLeaderTeamModel {
  ElectionTeam team;
  int index = 0;
  std::int64_t authorityEndAt = 0;
  int likesCount = 0;

  static ModeratorLeaderTeamModel Parse(const data::json::ValueRecord& payload, int index);
};

// What the elections popup announces.
struct ElectionsPopupData {
  enum class Type { VotingBegin = 0, YouElected = 1, VotingEnd = 2 };
  Type type = Type::VotingBegin;
  std::vector<std::string> moderators;
};

// The moderator elections: the mode and times of the voting, the candidates
// and the elected moderators, and the announcements of the older message
// "VOTING_MSG". The server has no operations for the rating, the vote and
// the like yet: they answer unavailable on the next frame, never success,
// and send nothing. Main thread only.
class RatingController final : public IGameController, public ICheckMessages, public engine::LifetimeToken {
 public:
  enum class ElectionsMode { Wait = 0, Voting = 1 };
  enum class RatingType { USER = 0, MODER = 1 };

  static constexpr std::string_view OnVoteListUpdatedEvent = "RatingController.OnVoteListUpdatedEvent";
  // A candidate or moderator row was tapped; the payload is its ElectionTeam.
  // The key is the leaderboard rows' one: the bus delivers to handlers of
  // exactly this payload type, so the rating page's handlers stay apart.
  static constexpr std::string_view OnLeaderItemSelectedEvent = "LeaderBoardItemRenderer.OnLeaderItemSelectedEvent";

  void Initialize(IGameRoot* root) override;
  void Reset() override {}

  // Calls back on the next frame with false: the rating has no source yet.
  void GetRating(RatingType type, std::function<void(bool loaded)> callback);
  // Calls back on the next frame with false (unavailable); nothing is sent.
  void DoVote(const engine::Guid& candidateId, std::function<void(bool success)> callback);

  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) override;
  // "VOTING_MSG": the begin and end announcements, begin first, opened only
  // on the chat, rating and moderators pages.
  void CheckMessage(const data::json::ValueRecord& msgData, const std::string& msgCode) override;

  // The announcements of a "VOTING_MSG" payload, in opening order.
  std::vector<ElectionsPopupData> Announcements(const data::json::ValueRecord& payload) const;
  static bool AnnouncesOn(NavigationPageTypes page);

  const std::vector<ModeratorVotingTeamModel>& Candidates() const { return candidates_; }
  const std::vector<ModeratorLeaderTeamModel>& Teams() const { return teams_; }
  int TotalVotes() const { return totalVotes_; }
  ElectionsMode Mode() const { return mode_; }
  std::int64_t VotingBeginAt() const { return votingBeginAt_; }
  std::int64_t VotingEndAt() const { return votingEndAt_; }
  bool ShowVotingImmidiate = false;

  // The election state (the rating answer's place; also for tests and the
  // screens' sample data).
  void SetElection(ElectionsMode mode, std::int64_t beginAt, std::int64_t endAt,
                   std::vector<ModeratorVotingTeamModel> candidates, std::vector<ModeratorLeaderTeamModel> teams,
                   int totalVotes);

  engine::Guid MyUserId() const;
  std::string MyDeviceId() const;

 private:
  IGameRoot* root_ = nullptr;
  TeamController* team_ = nullptr;
  ElectionsMode mode_ = ElectionsMode::Wait;
  std::int64_t votingBeginAt_ = 0;
  std::int64_t votingEndAt_ = 0;
  std::vector<ModeratorVotingTeamModel> candidates_;
  std::vector<ModeratorLeaderTeamModel> teams_;
  int totalVotes_ = 0;
};

}  // namespace Tamvire::Game::Controllers
