/*
 * Holds the data of cup teams and league list entries together with the JSON key of each field. A
 * TournamentParticipant gathers a team's totals, last battle, players and tactic, and points to a
 * CurrentViewResult that has the same seven counters. RegularCupParticipant keeps those counters
 * in a flat record with keys of one or two characters. It and LeagueLookUpDto are declared at
 * global scope, outside the Tournaments namespace.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/json/Fields.h"
#include "data/records/PlayerDto.h"
#include "data/records/RecordSupport.h"
#include "data/records/TacticDto.h"
#include "engine/types/Guid.h"

namespace Network::Data::DataModels {
// A declaration is enough here because LeagueDto is used only by reference; the code that defines
// the converting constructor needs the full type to read its fields.
struct LeagueDto;
}

namespace JQW::Application::Managers::DTOs::Tournaments {

// A team's last battle in a cup.
struct ParticipantBattle {
  int Goals = 0;
  bool IsWin = false;
  bool IsBullites = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    // The key is a string separate from the member name, so renaming a member leaves the JSON
    // unchanged, while editing a key changes it.
    return Fields(Field<&ParticipantBattle::Goals>("Goals"), Field<&ParticipantBattle::IsWin>("IsWin"),
                  Field<&ParticipantBattle::IsBullites>("IsBullites"));
  }
};

// The standings to show while the current round is played; all 0 at construction.
struct CurrentViewResult {
  // These optionals hold 0 from the start, so has_value() is true on a new object, unlike the same
  // counters in TournamentParticipant.
  std::optional<int> TotalGoals = 0;
  std::optional<int> PassedGoals = 0;
  std::optional<int> Wins = 0;
  std::optional<int> WinsBullites = 0;
  std::optional<int> Lost = 0;
  std::optional<int> LostBullites = 0;
  std::optional<int> Points = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CurrentViewResult;
    return Fields(Field<&T::TotalGoals>("TotalGoals"), Field<&T::PassedGoals>("PassedGoals"),
                  Field<&T::Wins>("Wins"), Field<&T::WinsBullites>("WinsBullites"), Field<&T::Lost>("Lost"),
                  Field<&T::LostBullites>("LostBullites"), Field<&T::Points>("Points"));
  }
};

// One team of a live cup.
struct TournamentParticipant {
  std::optional<engine::Guid> UserId;
  // Starts null, so test it before use. Copying the participant copies the pointer, and both
  // copies then refer to the same battle.
  std::shared_ptr<ParticipantBattle> BattleInfo;
  // The counters start empty, so no value and 0 are different things here, and a reader has to
  // decide what to show for an empty one.
  std::optional<int> TotalGoals;
  std::optional<int> PassedGoals;
  std::optional<int> Wins;
  std::optional<int> WinsBullites;
  std::optional<int> Lost;
  std::optional<int> LostBullites;
  std::optional<int> Points;
  std::optional<int> Number;
  // The opponents' user ids, one per round.
  Network::Data::SharedList<engine::Guid> Opponents;
  std::string TeamName;
  // The logo fields are optional here but plain in RegularCupParticipant, so code that draws both
  // kinds of team needs a fallback for this one.
  std::optional<int> LogoId;
  std::optional<float> LogoColor;
  std::optional<float> LogoSaturation;
  // The type is written out in full because the member has the same name and hides it inside this
  // struct.
  std::shared_ptr<JQW::Application::Managers::DTOs::Tournaments::CurrentViewResult> CurrentViewResult;
  // Each entry is itself a shared pointer, so it can be null, and a change made to a player
  // through one holder is seen by the others.
  Network::Data::SharedList<std::shared_ptr<PlayerDto>> Players;
  std::shared_ptr<Network::Data::ResultModels::TacticDto> Tactic;
  // Not optional, so an unset power cannot be told from a real 0.
  double FootballPower = 0;
  bool IsReady = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TournamentParticipant;
    return Fields(Field<&T::UserId>("UserId"), Field<&T::BattleInfo>("BattleInfo"),
                  Field<&T::TotalGoals>("TotalGoals"), Field<&T::PassedGoals>("PassedGoals"),
                  Field<&T::Wins>("Wins"), Field<&T::WinsBullites>("WinsBullites"), Field<&T::Lost>("Lost"),
                  Field<&T::LostBullites>("LostBullites"), Field<&T::Points>("Points"),
                  Field<&T::Number>("Number"), Field<&T::Opponents>("Opponents"),
                  Field<&T::TeamName>("TeamName"), Field<&T::LogoId>("LogoId"),
                  Field<&T::LogoColor>("LogoColor"), Field<&T::LogoSaturation>("LogoSaturation"),
                  Field<&T::CurrentViewResult>("CurrentViewResult"), Field<&T::Players>("Players"),
                  Field<&T::Tactic>("Tactic"), Field<&T::FootballPower>("FootballPower"),
                  Field<&T::IsReady>("IsReady"));
  }
};

}  // namespace JQW::Application::Managers::DTOs::Tournaments

// One team of the weekly regular cup (hub message "NewRegularCupParticipant").
struct RegularCupParticipant {
  std::optional<int> RoomN;
  std::optional<engine::Guid> UserId;
  std::optional<bool> IsBot;
  std::optional<int> TotalGoals;
  std::optional<int> PassedGoals;
  std::optional<int> Wins;
  std::optional<int> WinsBullites;
  std::optional<int> Lost;
  std::optional<int> LostBullites;
  std::optional<int> Points;
  // From here on the fields are plain and start at 0 or as empty text; only the ones above can say
  // that they have no value.
  double FootballPower = 0;
  double AverageCourage = 0;
  double CourageFactor = 0;
  double MediaPower = 0;
  int Number = 0;
  std::string TeamName;
  int LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RegularCupParticipant;
    // The keys do not run strictly in step with the fields: FootballPower is "j", AverageCourage
    // is "i", and "n" is not used. Keep each member with its key when reordering, and give a new
    // field a key that is still free.
    return Fields(Field<&T::RoomN>("__"), Field<&T::UserId>("_"), Field<&T::IsBot>("a"),
                  Field<&T::TotalGoals>("b"), Field<&T::PassedGoals>("c"), Field<&T::Wins>("d"),
                  Field<&T::WinsBullites>("e"), Field<&T::Lost>("f"), Field<&T::LostBullites>("g"),
                  Field<&T::Points>("h"), Field<&T::FootballPower>("j"), Field<&T::AverageCourage>("i"),
                  Field<&T::CourageFactor>("k"), Field<&T::MediaPower>("l"), Field<&T::Number>("m"),
                  Field<&T::TeamName>("o"), Field<&T::LogoId>("p"), Field<&T::LogoColor>("q"),
                  Field<&T::LogoSaturation>("r"));
  }
};

// One league in a league list.
struct LeagueLookUpDto {
  engine::Guid Id;
  std::string Name;
  double TotalFootballPower = 0;
  // Both counts start empty, so an unset count stays distinct from 0.
  std::optional<int> LastBotPassed;
  std::optional<int> BattleWins;

  // Declaring the converting constructor removes the implicit default one, so it is asked for
  // here; without it the struct could not be created empty and filled afterwards.
  LeagueLookUpDto() = default;
  // "[prefix] name" and the league's rating as its power (0 without one).
  LeagueLookUpDto(
      const Network::Data::DataModels::LeagueDto& league);  // NOLINT: an implicit conversion by design

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = LeagueLookUpDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::Name>("Name"),
                  Field<&T::TotalFootballPower>("TotalFootballPower"),
                  Field<&T::LastBotPassed>("LastBotPassed"), Field<&T::BattleWins>("BattleWins"));
  }
};
