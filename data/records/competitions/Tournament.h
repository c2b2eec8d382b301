#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "data/models/SignedInUser.h"
#include "data/records/CupRecords.h"
#include "data/records/MatchRecords.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace JQW::Application::Managers::DTOs::Tournaments {

// One pairing of a cup step and its score, naming both teams by user id.
struct BattleResult {
  int GoalsPlayer1 = 0;
  int GoalsPlayer2 = 0;
  std::optional<engine::Guid> NumberPlayer1;
  std::optional<engine::Guid> NumberPlayer2;
  // The pairing was decided by a shoot-out.
  bool IsBullites = false;

  // True when either team of the pairing is the given user; an absent team
  // matches nobody.
  bool IsOur(const engine::Guid& idUser) const {
    return (NumberPlayer1 && *NumberPlayer1 == idUser) || (NumberPlayer2 && *NumberPlayer2 == idUser);
  }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = BattleResult;
    return Fields(Field<&T::GoalsPlayer1>("GoalsPlayer1"), Field<&T::GoalsPlayer2>("GoalsPlayer2"),
                  Field<&T::NumberPlayer1>("NumberPlayer1"), Field<&T::NumberPlayer2>("NumberPlayer2"),
                  Field<&T::IsBullites>("IsBullites"));
  }
};

// The timeline of one match of a cup step.
struct BattlesInfo {
  // Running scores with the moment each is shown; the live view marks the
  // deciding shoot-out score of the own match in place.
  Network::Data::SharedList<std::shared_ptr<Battles::VisualGoals>> VisualGoals =
      std::make_shared<std::vector<std::shared_ptr<Battles::VisualGoals>>>();
  std::optional<engine::Guid> Player1;
  std::optional<engine::Guid> Player2;
  bool IsBullites = false;

  // Whether the signed-in user plays this match; an absent player is never the user.
  bool IsMe() const { return IsMyUser(Player1) || IsMyUser(Player2); }
  // Whether the signed-in user is the first team of this match.
  bool IsMePlayer1() const { return IsMyUser(Player1); }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = BattlesInfo;
    return Fields(Field<&T::VisualGoals>("VisualGoals"), Field<&T::Player1>("Player1"),
                  Field<&T::Player2>("Player2"), Field<&T::IsBullites>("IsBullites"));
  }

 private:
  static bool IsMyUser(const std::optional<engine::Guid>& id) {
    return id && ::Tamvire::Game::Models::SignedInUser::IsMyUserId(*id);
  }
};

// The match timelines of every step, keyed by the step index counted from 0.
struct BattlesResultsOtherInfo {
  std::map<int, std::vector<::JQW::Application::Managers::DTOs::Tournaments::BattlesInfo>> BattlesInfo;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&BattlesResultsOtherInfo::BattlesInfo>("BattlesInfo"));
  }
};

// The per-step timelines of a cup's matches; every dictionary is keyed by the
// step index counted from 0.
struct BattlesResults {
  // The period ends of the step's matches in Unix seconds of server time;
  // element 2 is the end of regular time.
  std::map<int, std::vector<std::int64_t>> EndPeriods;
  std::shared_ptr<BattlesResultsOtherInfo> OtherInfo = std::make_shared<BattlesResultsOtherInfo>();
  std::map<int, std::vector<std::shared_ptr<Battles::VisualArea>>> VisualAreaGoals;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = BattlesResults;
    return Fields(Field<&T::EndPeriods>("EndPeriods"), Field<&T::OtherInfo>("OtherInfo"),
                  Field<&T::VisualAreaGoals>("VisualAreaGoals"));
  }
};

// A live cup as the server sends it whole on every change. Steps counts from
// 1 while every per-step dictionary is keyed from 0, so the current step's
// entries are under Steps - 1. Participants are in the server's ranking
// order, the leader first. Times typed std::int64_t are Unix seconds of
// server time.
struct Tournament {
  engine::Guid Id = engine::Guid::NewGuid();
  std::optional<int> RoomNumber;
  std::optional<engine::DateTime> StartPreparing;
  std::optional<engine::DateTime> StartTournament;
  std::optional<engine::DateTime> EndTournament;
  Network::Data::SharedList<TournamentParticipant> Participants =
      std::make_shared<std::vector<TournamentParticipant>>();
  // No end-of-cup popup.
  bool Hidden = false;
  Network::Data::SharedList<engine::Guid> PlayersIds = std::make_shared<std::vector<engine::Guid>>();
  std::string Name;
  int MaxPlayers = 0;
  int ExpiryTimeSeconds = 0;
  int RoundTimeSeconds = 0;
  int PeriodTimeReal = 0;
  int PeriodTimeVisual = 0;
  std::int64_t EndExpiryTime = 0;
  BrelloqDraskel::Data::Enums::TournamentStateEnum State{};
  std::int64_t EndPlayTime = 0;
  // When the preparing stage ends and play starts.
  std::int64_t StartTime = 0;
  int TotalSteps = 0;
  // The current step from 1; 0 before the first step begins.
  int Steps = 0;
  std::int64_t EndStepTime = 0;
  int EnergyCost = 0;
  std::map<int, std::vector<BattleResult>> ResultsBattles;
  std::shared_ptr<BattlesResults> FullResultsBattles = std::make_shared<BattlesResults>();
  std::string Tactic;

  void Finish() { State = BrelloqDraskel::Data::Enums::TournamentStateEnum::Finished; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = Tournament;
    return Fields(
        Field<&T::Id>("Id"), Field<&T::RoomNumber>("RoomNumber"), Field<&T::StartPreparing>("StartPreparing"),
        Field<&T::StartTournament>("StartTournament"), Field<&T::EndTournament>("EndTournament"),
        Field<&T::Participants>("Participants"), Field<&T::Hidden>("Hidden"),
        Field<&T::PlayersIds>("PlayersIds"), Field<&T::Name>("Name"), Field<&T::MaxPlayers>("MaxPlayers"),
        Field<&T::ExpiryTimeSeconds>("ExpiryTimeSeconds"), Field<&T::RoundTimeSeconds>("RoundTimeSeconds"),
        Field<&T::PeriodTimeReal>("PeriodTimeReal"), Field<&T::PeriodTimeVisual>("PeriodTimeVisual"),
        Field<&T::EndExpiryTime>("EndExpiryTime"), Field<&T::State>("State"),
        Field<&T::EndPlayTime>("EndPlayTime"), Field<&T::StartTime>("StartTime"),
        Field<&T::TotalSteps>("TotalSteps"), Field<&T::Steps>("Steps"), Field<&T::EndStepTime>("EndStepTime"),
        Field<&T::EnergyCost>("EnergyCost"), Field<&T::ResultsBattles>("ResultsBattles"),
        Field<&T::FullResultsBattles>("FullResultsBattles"), Field<&T::Tactic>("Tactic"));
  }
};

}  // namespace JQW::Application::Managers::DTOs::Tournaments
