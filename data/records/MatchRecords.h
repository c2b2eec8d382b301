#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/json/EnumTable.h"
#include "data/json/Fields.h"
#include "data/records/CupRecords.h"
#include "data/records/PlayerDto.h"
#include "data/records/RecordSupport.h"
#include "data/records/TacticDto.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace JQW::Application::Managers::DTOs::Battles {

enum class MatchState : std::int32_t { Preparing = 0, InProgress = 1, Finished = 2, Canceled = 3 };
inline constexpr data::json::EnumEntry<MatchState> kMatchStateNames[] = {
    {MatchState::Preparing, "Preparing"},
    {MatchState::InProgress, "InProgress"},
    {MatchState::Finished, "Finished"},
    {MatchState::Canceled, "Canceled"}};
constexpr std::span<const data::json::EnumEntry<MatchState>> EnumNames(MatchState) {
  return kMatchStateNames;
}

// One side of a match.
struct Participant {
  std::optional<engine::Guid> UserId;
  std::string TeamName;
  int LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;
  Network::Data::SharedList<std::shared_ptr<PlayerDto>> Players;
  std::shared_ptr<Network::Data::ResultModels::TacticDto> Tactic;
  double FootballPower = 0;
  bool IsReady = false;
  int Goals = 0;
  bool IsWin = false;
  bool IsBullites = false;

  Participant() = default;
  // A cup participant as a match side. A participant without its logo values
  // or goals is shown with logo 0, hue 0, saturation 0.5 and 0 goals, with a
  // warning.
  explicit Participant(const Tournaments::TournamentParticipant& participant);

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = Participant;
    return Fields(Field<&T::UserId>("UserId"), Field<&T::TeamName>("TeamName"), Field<&T::LogoId>("LogoId"),
                  Field<&T::LogoColor>("LogoColor"), Field<&T::LogoSaturation>("LogoSaturation"),
                  Field<&T::Players>("Players"), Field<&T::Tactic>("Tactic"),
                  Field<&T::FootballPower>("FootballPower"), Field<&T::IsReady>("IsReady"),
                  Field<&T::Goals>("Goals"), Field<&T::IsWin>("IsWin"), Field<&T::IsBullites>("IsBullites"));
  }
};

// Where a shot was taken.
struct AreaPosition {
  engine::Guid Id;
  // The rink zone: 0 easy, 1 normal, 2 hard.
  int Type = 0;
  double X = 0;
  double Y = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&AreaPosition::Id>("Id"), Field<&AreaPosition::Type>("Type"),
                  Field<&AreaPosition::X>("X"), Field<&AreaPosition::Y>("Y"));
  }
};

// A player involved in a rink event.
struct Assistance {
  int Number = 0;
  BrelloqDraskel::Data::Enums::VisualTypeEnum Type{};
  std::shared_ptr<AreaPosition> AreaInfo;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Assistance::Number>("Number"), Field<&Assistance::Type>("Type"),
                  Field<&Assistance::AreaInfo>("AreaInfo"));
  }
};

// One rink event.
struct VisualArea {
  BrelloqDraskel::Data::Enums::VisualTypeEnum Type{};
  std::optional<int> TypeEvent;
  std::optional<engine::Guid> TeamPlayerId;
  std::int64_t Time = 0;
  std::optional<engine::Guid> PlayerId;
  Network::Data::SharedList<Assistance> PlayersOp;
  std::optional<int> IndexThrow;

  // The visual minute label of the event, drawn anew by RegenerateTime.
  const std::string& GeneratedTime() const { return generatedTime_; }
  // Regular time is 180 real seconds shown as 3600 visual ones (the sizes are
  // accepted but these constants are used). The third period end is the end
  // of regular time; with fewer than three ends it counts as not positive.
  // A jitter of up to 10 visual seconds is drawn from the engine's random source.
  void RegenerateTime(std::span<const std::int64_t> endPeriods, std::int16_t sizeRealTime,
                      std::int16_t sizeVisual);

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = VisualArea;
    return Fields(Field<&T::Type>("Type"), Field<&T::TypeEvent>("TypeEvent"),
                  Field<&T::TeamPlayerId>("TeamPlayerId"), Field<&T::Time>("Time"),
                  Field<&T::PlayerId>("PlayerId"), Field<&T::PlayersOp>("PlayersOp"),
                  Field<&T::IndexThrow>("IndexThrow"), Computed<&T::GeneratedTime>("GeneratedTime"));
  }

 private:
  std::string generatedTime_;
};

// One step of the score.
struct VisualGoals {
  int Attacker = 0;
  int Attacked = 0;
  std::int64_t ShowTime = 0;
  // The step is the shoot-out's deciding score; set by the client.
  bool IsBullitesScore = false;

  bool IsEquals() const { return Attacker == Attacked; }
  // "{Attacker}:{Attacked} at {ShowTime}".
  std::string ToString() const;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = VisualGoals;
    return Fields(Field<&T::Attacker>("Attacker"), Field<&T::Attacked>("Attacked"),
                  Field<&T::ShowTime>("ShowTime"), Field<&T::IsBullitesScore>("IsBullitesScore"));
  }
};

// One match between two participants with its timeline, decided on the server.
struct Match {
  engine::Guid Id = engine::Guid::NewGuid();
  std::optional<MatchState> State;
  std::optional<engine::DateTime> StartPreparing;
  std::optional<engine::DateTime> StartMatch;
  std::optional<engine::DateTime> EndMatch;
  // The first entry is the attacking side.
  Network::Data::SharedList<std::shared_ptr<Participant>> Players =
      std::make_shared<std::vector<std::shared_ptr<Participant>>>();
  std::int64_t StartTime = 0;
  std::int16_t BattleTimeSeconds = 0;
  std::int64_t EndBattleTime = 0;
  std::int64_t EndBullits = 0;
  std::int16_t SizeRealtime = 0;
  std::int16_t SizeVisual = 0;
  std::uint8_t MaxPlayers = 0;
  std::string Tactic;
  Network::Data::SharedList<std::shared_ptr<VisualArea>> VisualAreaGoals =
      std::make_shared<std::vector<std::shared_ptr<VisualArea>>>();
  Network::Data::SharedList<std::shared_ptr<JQW::Application::Managers::DTOs::Battles::VisualGoals>>
      VisualGoals = std::make_shared<
          std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::Battles::VisualGoals>>>();
  // Three zero ends at construction; the reader appends the server's ends to
  // them, and the match page drops the entries that are not positive.
  std::vector<std::int64_t> EndPeriods{0, 0, 0};
  bool IsBullites = false;

  // For a shoot-out: marks the last score step as deciding unless it is level.
  void MarkBullitesScore();

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = Match;
    return Fields(Field<&T::Id>("Id"), Field<&T::State>("State"), Field<&T::StartPreparing>("StartPreparing"),
                  Field<&T::StartMatch>("StartMatch"), Field<&T::EndMatch>("EndMatch"),
                  Field<&T::Players>("Players"), Field<&T::StartTime>("StartTime"),
                  Field<&T::BattleTimeSeconds>("BattleTimeSeconds"),
                  Field<&T::EndBattleTime>("EndBattleTime"), Field<&T::EndBullits>("EndBullits"),
                  Field<&T::SizeRealtime>("SizeRealtime"), Field<&T::SizeVisual>("SizeVisual"),
                  Field<&T::MaxPlayers>("MaxPlayers"), Field<&T::Tactic>("Tactic"),
                  Field<&T::VisualAreaGoals>("VisualAreaGoals"), Field<&T::VisualGoals>("VisualGoals"),
                  Field<&T::EndPeriods>("EndPeriods"), Field<&T::IsBullites>("IsBullites"));
  }
};

}  // namespace JQW::Application::Managers::DTOs::Battles

namespace BrelloqDraskel::Data::ResultModels {

// The outcome of a match (hub messages "CompleteMatchMessage" and the like).
struct CompleteMatchResultModel {
  std::optional<engine::Guid> FirstPlayerId;
  std::optional<engine::Guid> SecondPlayerId;
  std::optional<bool> IsFirstPlayerWin;
  std::optional<bool> IsSecondPlayerWIn;
  std::optional<int> FirstPlayerGoals;
  std::optional<int> SecondPlayerGoals;
  std::optional<bool> IsBullites;
  // No result popup in the match room.
  std::optional<bool> Hidden;
  double Delta = 0;
  double DeltaOp = 0;
  std::optional<int> Rating;
  std::optional<int> RatingOp;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CompleteMatchResultModel;
    return Fields(
        Field<&T::FirstPlayerId>("FirstPlayerId"), Field<&T::SecondPlayerId>("SecondPlayerId"),
        Field<&T::IsFirstPlayerWin>("IsFirstPlayerWin"), Field<&T::IsSecondPlayerWIn>("IsSecondPlayerWIn"),
        Field<&T::FirstPlayerGoals>("FirstPlayerGoals"), Field<&T::SecondPlayerGoals>("SecondPlayerGoals"),
        Field<&T::IsBullites>("IsBullites"), Field<&T::Hidden>("Hidden"), Field<&T::Delta>("Delta"),
        Field<&T::DeltaOp>("DeltaOp"), Field<&T::Rating>("Rating"), Field<&T::RatingOp>("RatingOp"));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels
